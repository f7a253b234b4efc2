// The standings pages' HTML and their stylesheet.
#include "rules/WebPages.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <initializer_list>
#include <iterator>
#include <optional>
#include <unordered_map>

#include "rules/LeagueBulletin.h"
#include "shared/CodePage437.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

// The board's green felt around a black panel in the bulletin's colours: its title bright
// white, its headings and rules cyan, its players bright cyan. One line of text a column
// group on a wide screen; on a phone each row of six columns takes two lines, so that the
// page never scrolls sideways.
constexpr std::string_view stylesheet = R"(/* The standings pages of Hoardy. */
* { box-sizing: border-box; }
html { background: #005500; color: #55ffff; font-size: 16px; line-height: 1.45;
  font-family: "DejaVu Sans Mono", "Liberation Mono", Menlo, Consolas, monospace; }
body { margin: 0 auto; padding: 0.75rem; max-width: 64rem; }
main { background: #000000; border: 3px double #55ff55; padding: 0.75rem; }
h1 { color: #ffffff; font-size: 1.5rem; text-align: center; margin: 0.25rem 0;
  letter-spacing: 0.05em; }
h2 { color: #00aaaa; font-size: 1.125rem; font-weight: normal; text-align: center;
  margin: 1.25rem 0 0.5rem; border-bottom: 1px solid #00aaaa; }
p { margin: 0.25rem 0; text-align: center; }
.board { color: #ffff55; }
.champion { color: #55ffff; font-weight: bold; }
table { width: 100%; border-collapse: collapse; }
th, td { padding: 0.1rem 0.4rem; text-align: left; vertical-align: top;
  overflow-wrap: anywhere; }
th { color: #ffffff; overflow-wrap: normal; }
.standings :is(th, td):is(:nth-child(1), :nth-child(n + 3)),
.league :is(th, td):is(:nth-child(1), :nth-child(n + 4)),
.champions :is(th, td):last-child { text-align: right; white-space: nowrap; }
tbody.top-ten td { color: #55ffff; font-weight: bold; }
tbody.rest td { color: #00aaaa; }
.six tr.group th { color: #00aaaa; text-align: center; font-weight: normal;
  border-top: 1px solid #00aaaa; }
footer p { color: #aaaaaa; margin-top: 0.75rem; }
a { color: #ffff55; }
@media (max-width: 40rem) {
  body { padding: 0.25rem; }
  main { padding: 0.4rem; }
  table.six tr { display: grid; grid-template-columns: 3.5rem 1fr 1fr 1fr;
    border-top: 1px solid #003300; }
  table.six tr.group, table.six tr.group th { display: block; }
  table.six th, table.six td { padding: 0.05rem 0.2rem; }
  table.six :is(th, td):nth-child(2) { grid-column: 2 / 4; }
  table.six :is(th, td):nth-child(n + 4) { grid-row: 2; }
  table.six :is(th, td):nth-child(4) { grid-column: 2; }
  table.six :is(th, td):nth-child(5) { grid-column: 3; }
  table.six :is(th, td):nth-child(6) { grid-column: 4; }
}
)";

void appendEscaped(std::string& out, std::string_view utf8) {
    for (char c : utf8) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
}

std::string dayText(const CalendarDate& day, bool machine) {
    char text[32];
    if (machine)
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", day.year, day.month, day.day);
    else
        std::snprintf(text, sizeof text, "%02d-%02d-%04d", day.month, day.day, day.year);
    return text;
}

// The page's opening up to the inside of its panel.
std::string pageOpening(const std::string& title) {
    std::string out =
        "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n<title>";
    out += title;
    out += "</title>\n<link rel=\"stylesheet\" href=\"";
    out += webStylesheetName;
    out += "\">\n</head>\n<body>\n<main>\n<h1>--* H O A R D Y *--</h1>\n";
    return out;
}

void appendClosing(std::string& out, const CalendarDate& madeOn, const std::string& link) {
    out += "</main>\n<footer><p>Made on <time datetime=\"";
    out += dayText(madeOn, true);
    out += "\">";
    out += dayText(madeOn, false);
    out += "</time>.";
    out += link;
    out += "</p></footer>\n</body>\n</html>\n";
}

// A table row of cells, each already page text. Which columns are figures the stylesheet
// knows by the table's class, so that a row of a long league carries no more than its texts.
void appendRow(std::string& out, std::initializer_list<std::string_view> cells) {
    out += "<tr>";
    for (std::string_view cell : cells) {
        out += "<td>";
        out += cell;
        out += "</td>";
    }
    out += "</tr>\n";
}

void appendHeadings(std::string& out, std::initializer_list<std::string_view> headings) {
    out += "<thead><tr>";
    for (std::string_view heading : headings) {
        out += "<th>";
        out += heading;
        out += "</th>";
    }
    out += "</tr></thead>\n";
}

// A table of six columns of standings: the top ten in a group of their own, as the bulletin
// lists them, then the rest; `appendRowOf` adds a standing's row.
template <class Standing, class AppendRow>
void appendStandingsTable(std::string& out, std::string_view tableClass,
                          std::initializer_list<std::string_view> headings,
                          const std::vector<Standing>& standings, std::string_view restHeading,
                          AppendRow appendRowOf) {
    out += "<table class=\"six ";
    out += tableClass;
    out += "\">\n";
    appendHeadings(out, headings);
    auto group = [&](std::string_view groupClass, std::string_view heading, size_t from,
                     size_t to) {
        out += "<tbody class=\"";
        out += groupClass;
        out += "\">\n<tr class=\"group\"><th colspan=\"6\">";
        out += heading;
        out += "</th></tr>\n";
        for (size_t i = from; i < to; ++i)
            appendRowOf(standings[i]);
        out += "</tbody>\n";
    };
    size_t topTen = std::min(standings.size(), static_cast<size_t>(webTopTen));
    group("top-ten", "Top Ten", 0, topTen);
    if (topTen < standings.size()) group("rest", restHeading, topTen, standings.size());
    out += "</table>\n";
}

std::string count(int value) {
    return std::to_string(value);
}

std::string wonLost(int won, int lost) {
    return std::to_string(won) + "/" + std::to_string(lost);
}

// The month of a hall-of-fame entry by its name; a field that names no month as it stands.
std::string hallOfFameMonthText(const HallOfFameEntry& entry) {
    if (auto name = entryMonthName(entry)) return *name;
    return htmlFromCodePage437(trimRight(entry.month));
}

}  // namespace

std::string htmlFromCodePage437(std::string_view bytes) {
    // Each code's page text worked out once: a league's page converts a name a row.
    static const std::array<std::string, 256> pageForms = [] {
        std::array<std::string, 256> forms;
        for (size_t code = 0; code < forms.size(); ++code)
            appendEscaped(forms[code],
                          utf8FromCodePage437(std::string(1, static_cast<char>(code))));
        return forms;
    }();
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char byte : bytes)
        out += pageForms[static_cast<uint8_t>(byte)];
    return out;
}

std::string htmlFromSetting(std::string_view text) {
    if (!isCleanUtf8(text)) return htmlFromCodePage437(text);
    std::string out;
    appendEscaped(out, text);
    return out;
}

CalendarDate calendarDayOf(std::string_view storedDate) {
    auto field = [&](size_t at, size_t length) {
        if (storedDate.size() < at + length) return 0;
        return wholeNumber(storedDate.substr(at, length)).value_or(0);
    };
    return {field(6, 4), field(0, 2), field(3, 2)};
}

LeaguePageFacts leaguePageFactsOf(const std::string& leagueName, const LeagueStandings& heard,
                                  CalendarDate today) {
    LeaguePageFacts facts;
    facts.leagueName = leagueName;
    if (heard.header.month.month >= 1 && heard.header.month.month <= 12)
        facts.month = monthText(heard.header.month);
    facts.standings.reserve(heard.players.size());
    for (size_t i = 0; i < heard.players.size(); ++i) {
        const LeagueEntry& entry = heard.players[i];
        const LeaguePlayer& p = entry.player;
        facts.standings.push_back({static_cast<int>(i + 1), p.name, boardNameOf(heard, entry),
                                   p.score, p.won, p.lost, p.days});
    }
    for (const Champion& champion : heard.champions)
        facts.champions.push_back({monthText(champion.month), champion.name, champion.board,
                                   formatThousands(champion.score)});
    facts.madeOn = today;
    return facts;
}

std::vector<BoardStanding> boardStandingsOf(const Ranking& ranking, int players) {
    std::vector<BoardStanding> standings;
    standings.reserve(static_cast<size_t>(std::max(players, 0)));
    for (int rank = 1; rank <= players && rank <= ranking.size(); ++rank) {
        const Ranking::Entry& entry = ranking[rank];
        standings.push_back({rank, std::string(entry.name.view()), entry.score,
                             PlayerRecord::winsOf(entry.wonLost),
                             PlayerRecord::lossesOf(entry.wonLost), entry.daysPlayed,
                             std::string(entry.date.view())});
    }
    return standings;
}

namespace {

// The tab-separated fields of each line of `text` (a CR before the line end dropped).
template <class Line>
void forEachLine(std::string_view text, Line&& line) {
    for (std::string_view current : textLines(text)) {
        if (current.empty()) continue;
        std::vector<std::string_view> fields;
        for (size_t at = 0;;) {
            size_t tab = current.find('\t', at);
            fields.push_back(current.substr(at, tab == std::string_view::npos ? tab : tab - at));
            if (tab == std::string_view::npos) break;
            at = tab + 1;
        }
        line(fields);
    }
}

}  // namespace

void readStandingsLines(std::string_view text, LeagueLines& into) {
    forEachLine(text, [&](const std::vector<std::string_view>& f) {
        std::optional<int> numbers[5];
        if (f.size() == 7) {
            numbers[0] = wholeNumber(f[0]);
            for (size_t i = 3; i < 7; ++i)
                numbers[i - 2] = wholeNumber(f[i]);
        }
        if (f.size() != 7 ||
            !std::all_of(std::begin(numbers), std::end(numbers),
                         [](const std::optional<int>& n) { return n.has_value(); })) {
            ++into.skipped;
            return;
        }
        into.standings.push_back({*numbers[0], std::string(f[1]), std::string(f[2]), *numbers[1],
                                  *numbers[2], *numbers[3], *numbers[4]});
    });
}

void readChampionLines(std::string_view text, LeagueLines& into) {
    forEachLine(text, [&](const std::vector<std::string_view>& f) {
        if (f.size() != 4) {
            ++into.skipped;
            return;
        }
        into.champions.push_back(
            {std::string(f[0]), std::string(f[1]), std::string(f[2]), std::string(f[3])});
    });
}

std::string_view webStylesheetText() {
    return stylesheet;
}

std::string boardPageText(const BoardPageFacts& facts) {
    std::string board = htmlFromSetting(facts.boardName);
    std::string out = pageOpening(board.empty() ? "Hoardy: the month's standings"
                                                : "Hoardy at " + board + ": the month's standings");
    if (!board.empty()) out += "<p class=\"board\">" + board + "</p>\n";

    if (!facts.hallOfFame.empty()) {
        const HallOfFameEntry& newest = facts.hallOfFame.back();
        out += "<h2>Last Month's Champion</h2>\n<p class=\"champion\">";
        out += htmlFromCodePage437(trimRight(newest.champion));
        out += " - ";
        out += htmlFromCodePage437(trimRight(newest.scoreText));
        out += "</p>\n";
    }

    out += "<h2>High Scores</h2>\n";
    if (facts.standings.empty()) {
        out += "<p>No one has played this month yet.</p>\n";
    } else {
        appendStandingsTable(
            out, "standings", {"Rank", "Name", "Score", "Won/Lost", "Days", "Last played"},
            facts.standings, "The rest of the month", [&](const BoardStanding& s) {
                appendRow(out, {count(s.rank), htmlFromCodePage437(trimRight(s.name)),
                                formatThousands(s.score), wonLost(s.won, s.lost), count(s.days),
                                htmlFromCodePage437(trimRight(s.lastDate))});
            });
    }

    // The champions as the hall-of-fame screen lists them: the newest first, the seed of a
    // league's first month left out.
    std::vector<const HallOfFameEntry*> champions;
    for (auto it = facts.hallOfFame.rbegin();
         it != facts.hallOfFame.rend() && champions.size() < static_cast<size_t>(webChampions);
         ++it)
        if (it->champion != "Nobody") champions.push_back(&*it);
    out += "<h2>Hall of Fame</h2>\n";
    if (champions.empty()) {
        out += "<p>No champion yet.</p>\n";
    } else {
        out += "<table class=\"champions\">\n";
        appendHeadings(out, {"Month", "Champion", "Score"});
        out += "<tbody>\n";
        for (const HallOfFameEntry* entry : champions)
            appendRow(out,
                      {hallOfFameMonthText(*entry), htmlFromCodePage437(trimRight(entry->champion)),
                       htmlFromCodePage437(trimRight(entry->scoreText))});
        out += "</tbody>\n</table>\n";
    }
    appendClosing(out, facts.madeOn,
                  facts.linksLeaguePage
                      ? std::string(" <a href=\"") + leaguePageName + "\">The league of boards</a>"
                      : std::string());
    return out;
}

std::string leaguePageText(const LeaguePageFacts& facts) {
    std::string league = htmlFromSetting(facts.leagueName);
    std::string out =
        pageOpening(league.empty() ? "Hoardy: the league of boards" : "Hoardy: " + league);
    out += "<p class=\"board\">" + (league.empty() ? std::string("The league of boards") : league);
    if (!facts.month.empty()) out += ", " + htmlFromSetting(facts.month);
    out += "</p>\n";

    out += "<h2>Standings</h2>\n";
    std::unordered_map<std::string, std::string> boards;
    if (facts.standings.empty()) {
        out += "<p>No standings have arrived yet.</p>\n";
    } else {
        appendStandingsTable(
            out, "league", {"Rank", "Name", "Board", "Score", "Won/Lost", "Days"}, facts.standings,
            "The rest of the league", [&](const LeagueStanding& s) {
                // A league has a few boards and many players: a board's text is made once.
                auto [known, added] = boards.try_emplace(s.board);
                if (added) known->second = htmlFromSetting(trimRight(s.board));
                appendRow(out,
                          {count(s.rank), htmlFromCodePage437(trimRight(s.name)), known->second,
                           formatThousands(s.score), wonLost(s.won, s.lost), count(s.days)});
            });
    }

    out += "<h2>Champions</h2>\n";
    if (facts.champions.empty()) {
        out += "<p>No champion yet.</p>\n";
    } else {
        out += "<table class=\"champions\">\n";
        appendHeadings(out, {"Month", "Champion", "Board", "Score"});
        out += "<tbody>\n";
        for (auto it = facts.champions.rbegin(); it != facts.champions.rend(); ++it)
            appendRow(
                out,
                {htmlFromSetting(trimRight(it->month)), htmlFromCodePage437(trimRight(it->name)),
                 htmlFromSetting(trimRight(it->board)), htmlFromSetting(trimRight(it->scoreText))});
        out += "</tbody>\n</table>\n";
    }
    appendClosing(out, facts.madeOn,
                  std::string(" <a href=\"") + boardPageName + "\">This board's standings</a>");
    return out;
}

}  // namespace ehoardy::rules
