// The standings pages from their facts alone: every player in rank order with the figures in
// their columns, the top ten apart from the rest, the hall of fame's last twelve champions,
// and every text of a file escaped and in UTF-8.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "rules/WebPages.h"

namespace ehoardy {
namespace {

using rules::BoardPageFacts;
using rules::BoardStanding;
using rules::LeaguePageFacts;

using Rows = std::vector<std::vector<std::string>>;

// The data rows from `marker` on to the end of that table body, each as its cells' page text
// (heading rows, which have no data cells, left out).
Rows rowsAfter(const std::string& page, const std::string& marker) {
    Rows rows;
    // A marker that is not on the page gives no rows, so a test that expects some fails at its
    // count.
    auto begin = page.find(marker);
    if (begin == std::string::npos) return rows;
    // Takes the text up to the first table body end after the marker. If there is none, the length
    // is so large that the text runs to the end of the page.
    std::string body = page.substr(begin, page.find("</tbody>", begin) - begin);
    // The shortest match keeps each row and cell apart from the next. A dot does not match a line
    // break, so a row has to stand on one line of the page to be found. Cells may carry
    // attributes, rows may not. Both patterns are static because building one is slow.
    static const std::regex row("<tr>(.*?)</tr>");
    static const std::regex cell("<td[^>]*>(.*?)</td>");
    // An iterator made without arguments is the end of both loops.
    for (std::sregex_iterator r(body.begin(), body.end(), row), none; r != none; ++r) {
        // A named copy, since the inner iterator keeps pointing into the text it was given.
        std::string cells = (*r)[1];
        std::vector<std::string> found;
        for (std::sregex_iterator c(cells.begin(), cells.end(), cell); c != none; ++c)
            found.push_back((*c)[1]);
        if (!found.empty()) rows.push_back(found);
    }
    return rows;
}

// The tag has to match in full; a further attribute on it would make the group look empty.
Rows groupRows(const std::string& page, const std::string& group) {
    return rowsAfter(page, "<tbody class=\"" + group + "\">");
}

// Starts at the heading, so the table's own heading row is in the text as well and is dropped for
// having no data cells.
Rows tableAfter(const std::string& page, const std::string& heading) {
    return rowsAfter(page, "<h2>" + heading + "</h2>");
}

// Every figure follows from the rank, so a test can work out a row: rank 10 has 100,000 - 10,000 =
// 90,000 points, 10 won, 20 - 10 = 10 lost and 10 % 7 + 1 = 4 days. The names carry blanks at the
// end, as padded ones do, and the page has to drop them. Beyond rank 20 the games lost would be
// negative.
std::vector<BoardStanding> players(int count) {
    std::vector<BoardStanding> standings;
    for (int rank = 1; rank <= count; ++rank)
        standings.push_back({rank, "Player " + std::to_string(rank) + std::string(10, ' '),
                             100000 - rank * 1000, rank, 20 - rank, rank % 7 + 1, "05-13-2026"});
    return standings;
}

rules::HallOfFameEntry champion(int month, const std::string& name, const std::string& score) {
    return {std::to_string(month), name, score};
}

TEST(WebPages, EveryPlayerInRankOrderTheTopTenApart) {
    BoardPageFacts facts;
    facts.boardName = "The Dice Pit";
    facts.standings = players(12);
    // Replaces the first player with one whose figures are long enough to need two separators in
    // the score.
    facts.standings[0] = {1, "Ann Smith", 12345678, 31, 2, 14, "05-14-2026"};
    facts.madeOn = {2026, 5, 14};
    std::string page = rules::boardPageText(facts);

    Rows top = groupRows(page, "top-ten");
    Rows rest = groupRows(page, "rest");
    ASSERT_EQ(top.size(), 10u);
    ASSERT_EQ(rest.size(), 2u);
    EXPECT_EQ(top[0], (std::vector<std::string>{"1", "Ann Smith", "12,345,678", "31/2", "14",
                                                "05-14-2026"}));
    // Ranks 10 and 11 are the two sides of the border between the groups.
    EXPECT_EQ(top[9],
              (std::vector<std::string>{"10", "Player 10", "90,000", "10/10", "4", "05-13-2026"}));
    EXPECT_EQ(rest[0][0], "11");
    EXPECT_EQ(rest[1],
              (std::vector<std::string>{"12", "Player 12", "88,000", "12/8", "6", "05-13-2026"}));
    EXPECT_NE(page.find("<p class=\"board\">The Dice Pit</p>"), std::string::npos);
    // The date is given twice, year first for programs and month first for readers.
    EXPECT_NE(page.find("<time datetime=\"2026-05-14\">05-14-2026</time>"), std::string::npos);
    EXPECT_NE(page.find("<link rel=\"stylesheet\" href=\"hoardy.css\">"), std::string::npos);
    EXPECT_EQ(page.find("<script"), std::string::npos);
    EXPECT_EQ(page.find("league.html"), std::string::npos) << "no league of boards set up";

    // The link to the league's page depends on this fact alone; the same facts without it gave
    // none above.
    facts.linksLeaguePage = true;
    EXPECT_NE(rules::boardPageText(facts).find("<a href=\"league.html\">"), std::string::npos);
}

TEST(WebPages, TenPlayersOrFewerHaveNoRest) {
    // Ten is the last count that fits the first group. With no eleventh player the second group is
    // left out altogether, not written empty.
    for (int count : {1, 9, 10}) {
        BoardPageFacts facts;
        facts.standings = players(count);
        std::string page = rules::boardPageText(facts);
        EXPECT_EQ(groupRows(page, "top-ten").size(), static_cast<size_t>(count));
        EXPECT_EQ(page.find("tbody class=\"rest\""), std::string::npos) << count;
    }
    // With neither players nor champions each part of the page shows a sentence in place of its
    // table.
    std::string empty = rules::boardPageText({});
    EXPECT_NE(empty.find("No one has played this month yet."), std::string::npos);
    EXPECT_NE(empty.find("No champion yet."), std::string::npos);
    EXPECT_EQ(empty.find("<table"), std::string::npos);
}

TEST(WebPages, TheLastTwelveChampionsNewestFirstWithoutTheSeed) {
    BoardPageFacts facts;
    facts.hallOfFame.push_back({" 3", "Nobody", "0"});
    // Fourteen champions, with the months starting again after December: number 13 is 13 % 12 + 1
    // = 2, February.
    for (int i = 0; i < 14; ++i)
        facts.hallOfFame.push_back(champion(i % 12 + 1, "Champ " + std::to_string(i), "1,000"));
    facts.hallOfFame.push_back({"99", "Odd Month", "5"});  // a field that names no month
    std::string page = rules::boardPageText(facts);

    Rows hall = tableAfter(page, "Hall of Fame");
    // Counted from the newest, the twelve are the odd month and then champions 13 down to 3.
    ASSERT_EQ(hall.size(), 12u);
    // A number that names no month is shown as it is stored, and the entry is not lost.
    EXPECT_EQ(hall[0], (std::vector<std::string>{"99", "Odd Month", "5"}));
    EXPECT_EQ(hall[1], (std::vector<std::string>{"February", "Champ 13", "1,000"}));
    EXPECT_EQ(hall[11][1], "Champ 3");
    EXPECT_EQ(page.find("Nobody"), std::string::npos);
    EXPECT_NE(page.find("<p class=\"champion\">Odd Month - 5</p>"), std::string::npos)
        << "last month's champion as the bulletin shows it";
}

// Names and the other texts of the league's files are the callers': whatever they hold shows
// as typed, and nothing of them becomes markup.
TEST(WebPages, TextsFromFilesAreEscapedAndInUtf8) {
    struct Case {
        std::string stored;
        std::string shown;  // page text
    };
    // The ampersand is escaped too, so a name that looks like an entity shows as it was typed. The
    // other bytes are read as code page 437, in which 0x81 is ü, 0x94 is ö and even the control
    // byte 0x01 has a picture, a smiling face.
    const Case cases[] = {
        {"<script>alert(1)</script>", "&lt;script&gt;alert(1)&lt;/script&gt;"},
        {"&amp;", "&amp;amp;"},
        {"\"Q\" O'Neil", "&quot;Q&quot; O&#39;Neil"},
        {"J\x81rgen M\x94ller", "J\xc3\xbcrgen M\xc3\xb6ller"},
        {"Sm\x01ley", "Sm\xe2\x98\xbaley"},
        {"<img src=x onerror=alert(2)>", "&lt;img src=x onerror=alert(2)&gt;"},
    };
    for (const Case& c : cases) {
        BoardPageFacts board;
        // The same text goes into every field of the page that holds text, the date included, so
        // that a field written without escaping shows up.
        board.standings = {{1, c.stored, 10, 1, 0, 1, c.stored}};
        board.hallOfFame = {{"4", c.stored, c.stored}};
        board.boardName = c.stored;
        std::string page = rules::boardPageText(board);
        Rows top = groupRows(page, "top-ten");
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0][1], c.shown);
        EXPECT_EQ(top[0][5], c.shown);
        EXPECT_EQ(tableAfter(page, "Hall of Fame")[0],
                  (std::vector<std::string>{"April", c.shown, c.shown}));
        EXPECT_NE(page.find("<p class=\"board\">" + c.shown + "</p>"), std::string::npos);

        LeaguePageFacts league;
        league.leagueName = c.stored;
        // On the league's page the board is a text as well and follows the name.
        league.standings = {{1, c.stored, c.stored, 10, 1, 0, 1}};
        league.champions = {{c.stored, c.stored, c.stored, c.stored}};
        std::string leaguePage = rules::leaguePageText(league);
        Rows standings = groupRows(leaguePage, "top-ten");
        ASSERT_EQ(standings.size(), 1u);
        EXPECT_EQ(standings[0][1], c.shown);
        EXPECT_EQ(standings[0][2], c.shown);
        // Four copies of the shown text, one for each column of the champions' table.
        EXPECT_EQ(tableAfter(leaguePage, "Champions")[0], (std::vector<std::string>(4, c.shown)));

        // The checks above look at known places; these search the whole page for markup or a raw
        // control byte anywhere else.
        for (const std::string* text : {&page, &leaguePage}) {
            EXPECT_EQ(text->find("<script"), std::string::npos) << c.stored;
            EXPECT_EQ(text->find("<img"), std::string::npos) << c.stored;
            EXPECT_EQ(text->find('\x01'), std::string::npos);
        }
    }
}

TEST(WebPages, SettingsInUtf8AreKeptAndOthersReadAsCodePage437) {
    struct Case {
        std::string setting;
        std::string shown;
    };
    // The text is taken as UTF-8 if it is valid and as code page 437 otherwise. C0 AF is a slash
    // in too many bytes, which UTF-8 forbids, so it becomes the two characters of those bytes. The
    // escape byte would pass as UTF-8, yet it is shown as its picture, an arrow to the left.
    const Case cases[] = {
        {"Caf\xc3\xa9 Dice", "Caf\xc3\xa9 Dice"},  // UTF-8 as the sysop typed it
        {"Caf\x82 Dice", "Caf\xc3\xa9 Dice"},      // the same name in code page 437
        {"\xc0\xaf", "\xe2\x94\x94\xc2\xbb"},      // an overlong form is no UTF-8
        {"Tab\x1b[31m", "Tab\xe2\x86\x90[31m"},    // a terminal code is no page text
        {"R&D <Board>", "R&amp;D &lt;Board&gt;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::htmlFromSetting(c.setting), c.shown) << c.setting;
}

TEST(WebPages, TheLeagueOfBoardsWithEachPlayersBoard) {
    LeaguePageFacts facts;
    facts.leagueName = "Dice Net League";
    // Eleven players put one in the second group. Odd ranks play on one board and even ranks on
    // the other, so a row with the wrong board is noticed.
    for (int rank = 1; rank <= 11; ++rank)
        facts.standings.push_back({rank, "Player " + std::to_string(rank),
                                   rank % 2 ? "The Dice Pit" : "Boxcar BBS", 50000 - rank * 100,
                                   rank, 1, 3});
    // Given oldest first; the page has to turn them round.
    facts.champions = {{"2026-03", "Old Champ", "Boxcar BBS", "9,000"},
                       {"2026-04", "New Champ", "The Dice Pit", "12,500"}};
    facts.madeOn = {2026, 5, 2};
    std::string page = rules::leaguePageText(facts);

    Rows top = groupRows(page, "top-ten");
    ASSERT_EQ(top.size(), 10u);
    EXPECT_EQ(top[0],
              (std::vector<std::string>{"1", "Player 1", "The Dice Pit", "49,900", "1/1", "3"}));
    EXPECT_EQ(top[1][2], "Boxcar BBS");
    EXPECT_EQ(groupRows(page, "rest").size(), 1u);
    Rows champions = tableAfter(page, "Champions");
    ASSERT_EQ(champions.size(), 2u);
    EXPECT_EQ(champions[0],
              (std::vector<std::string>{"2026-04", "New Champ", "The Dice Pit", "12,500"}));
    EXPECT_NE(page.find("<p class=\"board\">Dice Net League</p>"), std::string::npos);
    EXPECT_NE(page.find("<a href=\"index.html\">"), std::string::npos);
    EXPECT_NE(page.find("05-02-2026"), std::string::npos);
}

// The league's lines as `hoardy-league standings --tsv` gives them, and the champions': a
// line that is not one of them is left out, never half read.
TEST(WebPages, TheLeaguesLinesReadForItsPage) {
    struct Case {
        std::string text;
        size_t standings;
        int skipped;
    };
    // A line needs exactly seven fields, with plain numbers where numbers belong. A minus sign is
    // allowed, a thousands comma is not, and a tab at the end makes an eighth field. The last line
    // may lack its newline. Blank lines are passed over without being counted as skipped.
    const Case cases[] = {
        {"1\tAnn Lee\tThe Dice Pit\t25000\t5\t1\t3\n", 1, 0},
        {"1\tAnn Lee\tThe Dice Pit\t25000\t5\t1\t3\r\n2\tBo\tBoxcar\t-50\t0\t1\t1", 2, 0},
        {"1\tAnn Lee\tThe Dice Pit\t25000\t5\t1\n", 0, 1},       // a field short
        {"1\tAnn Lee\tThe Dice Pit\t25,000\t5\t1\t3\n", 0, 1},   // a score for a person
        {"x\tAnn Lee\tThe Dice Pit\t25000\t5\t1\t3\t\n", 0, 1},  // a field too many
        {"\n\r\n", 0, 0},
        {"", 0, 0},
    };
    for (const Case& c : cases) {
        rules::LeagueLines lines;
        rules::readStandingsLines(c.text, lines);
        EXPECT_EQ(lines.standings.size(), c.standings) << c.text;
        EXPECT_EQ(lines.skipped, c.skipped) << c.text;
    }
    rules::LeagueLines lines;
    // Reading changes no byte: the name stays in code page 437 and the board in UTF-8, and turning
    // them into page text is left to the page.
    rules::readStandingsLines("7\tJ\x81rgen\tCaf\xc3\xa9\t-50\t0\t1\t2\r\n", lines);
    ASSERT_EQ(lines.standings.size(), 1u);
    const rules::LeagueStanding& s = lines.standings[0];
    EXPECT_EQ(s.rank, 7);
    EXPECT_EQ(s.name, "J\x81rgen");
    EXPECT_EQ(s.board, "Caf\xc3\xa9");
    EXPECT_EQ(s.score, -50);
    EXPECT_EQ(s.won, 0);
    EXPECT_EQ(s.lost, 1);
    EXPECT_EQ(s.days, 2);

    // Adds to the same lines, so the one skipped line counted below is the bad one here. A
    // champion's score is kept as text, and its comma is no fault.
    rules::readChampionLines("2026-04\tAnn Lee\tThe Dice Pit\t28,500\r\nbad line\n", lines);
    ASSERT_EQ(lines.champions.size(), 1u);
    EXPECT_EQ(lines.champions[0].scoreText, "28,500");
    EXPECT_EQ(lines.skipped, 1);
}

}  // namespace
}  // namespace ehoardy
