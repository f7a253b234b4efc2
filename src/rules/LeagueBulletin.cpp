// The league's bulletins.
#include "rules/LeagueBulletin.h"

#include <algorithm>

#include "rules/CallerInfo.h"
#include "rules/Standings.h"
#include "rules/TerminalCodes.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

// Lays the league's standings out as one screen text with CR LF line ends, in plain, ANSI or
// AVATAR form. The caller's form picks the clearing code and colours once, and each line is then
// its colour, its padded content and a line end, appended to one string. The table's rows and
// headings come from small functions that return bare text without colour, so another table can
// use them at the same columns.
constexpr int listedPlayers = 10;
constexpr int boardColumn = 47;
constexpr size_t boardWidth = 16;

// Pads `line` with blanks up to (1-based) `column`, then adds `text`.
void putAt(std::string& line, int column, std::string_view text) {
    // A line that already reaches the column is not cut: the text then follows directly and later
    // columns shift right.
    auto at = static_cast<size_t>(column - 1);
    if (line.size() < at) line.append(at - line.size(), ' ');
    line += text;
}

// The column that centres `width` characters on the 80 of a screen.
int centred(size_t width) {
    // The title's 19 characters leave 61 blanks, half of that is 30.5, which rounds to the even 30
    // and gives column 31. The lower bound of 1 matters for text wider than the screen, since
    // putAt subtracts 1 and turns the result into an unsigned size.
    return std::max(1,
                    static_cast<int>(roundHalfEven((80.0 - static_cast<double>(width)) / 2.0)) + 1);
}

// The codes of a form: the screen cleared, and the bulletin's three colours.
struct Codes {
    std::string clear;
    std::string white;
    std::string cyan;
    std::string brightCyan;
};

Codes codesOf(BulletinForm form) {
    // The enum's numbers are passed on as the emulation, so they must stay in step with what the
    // code functions expect.
    int emulation = static_cast<int>(form);
    Codes codes;
    if (form == BulletinForm::ansi) codes.clear = "\x1b[2J" + cursorCodeOf(emulation, 1, 1);
    if (form == BulletinForm::avatar) codes.clear = "\f";
    codes.white = colorCodeOf(emulation, 1, 7, 0, 0);
    codes.cyan = colorCodeOf(emulation, 0, 3, 0, 0);
    codes.brightCyan = colorCodeOf(emulation, 1, 3, 0, 0);
    return codes;
}

std::string championLine(const Champion& champion) {
    std::string line;
    putAt(line, 2, fixedWidth(monthText(champion.month), 16));
    // Month in columns 2 to 17, name in 18 to 42, score right-aligned to 55, board from 58. The
    // board comes last and needs no padding.
    line += fixedWidth(champion.name, 25) + padLeft(formatThousands(champion.score), 13) + "  " +
            champion.board;
    return line;
}

}  // namespace

const std::string& boardNameOf(const LeagueStandings& standings, const LeagueEntry& entry) {
    // A reference is returned, so the empty name has to outlive the call.
    static const std::string none;
    return entry.board < standings.boards.size() ? standings.boards[entry.board].name : none;
}

// The index counts from 0 and must lie within the players; the rank is the position plus one, so
// equal scores still get different ranks.
std::string leagueFirstPiece(const LeagueStandings& standings, size_t index) {
    const LeaguePlayer& player = standings.players[index].player;
    return rankField(static_cast<int64_t>(index + 1)) + "  " + fixedWidth(player.name, 25) + "  " +
           formatThousands(player.score);
}

std::string leagueSecondPiece(const LeagueStandings& standings, size_t index) {
    const LeagueEntry& entry = standings.players[index];
    // From column 47 the board fills 47 to 62, won ends at 66, lost at 70 and days at 76, under
    // the ends of "Won/Lost" and "Days".
    return fixedWidth(boardNameOf(standings, entry), boardWidth) +
           padLeft(numberText(entry.player.won), 4) + padLeft(numberText(entry.player.lost), 4) +
           padLeft(numberText(entry.player.days), 6);
}

std::string leagueHeadingAbove() {
    std::string line;
    putAt(line, 64, "Games");
    return line;
}

std::string leagueHeading() {
    std::string line;
    putAt(line, 2, "Rank  Name");
    putAt(line, 35, "Score");
    putAt(line, boardColumn, "Board");
    putAt(line, 63, "Won/Lost");
    putAt(line, 73, "Days");
    return line;
}

std::string leagueBulletinText(const std::string& leagueName, const LeagueStandings& standings,
                               BulletinForm form) {
    const Codes c = codesOf(form);
    // Every name comes from another board's file or a sysop's settings: a control character
    // would send codes to every caller who reads the bulletin, so it is written as a blank.
    auto safe = [](std::string_view text) { return withoutControlCharacters(text); };
    // Set at column 2, the rule ends at column 79 and leaves the last column free.
    const std::string rule(78, form == BulletinForm::plain ? '-' : '\xC4');
    std::string text = c.clear;
    auto line = [&](const std::string& colour, std::string_view content) {
        text += colour;
        text += content;
        text += "\r\n";
    };
    auto at = [](int column, std::string_view content) {
        std::string l;
        putAt(l, column, content);
        return l;
    };

    line(c.white, at(31, "--* H O A R D Y *--"));
    std::string name = safe(leagueName);
    line(c.cyan, at(centred(name.size()), name));
    line("", "");
    line(c.cyan, at(30, "Last Month's Champion"));
    std::string champion = "Nobody - 0";
    if (!standings.champions.empty()) {
        // Champions are stored oldest first, so the last one is the newest; the list below walks
        // backwards for the same reason.
        const Champion& last = standings.champions.back();
        champion =
            safe(last.name) + " - " + formatThousands(last.score) + " (" + safe(last.board) + ")";
    }
    line(c.brightCyan, at(centred(champion.size()), champion));
    line("", "");
    line(c.cyan, at(2, rule));
    line(c.white, leagueHeadingAbove());
    line(c.white, leagueHeading());
    line(c.cyan, at(2, rule));
    size_t listed = std::min(standings.players.size(), static_cast<size_t>(listedPlayers));
    for (size_t i = 0; i < static_cast<size_t>(listedPlayers); ++i) {
        if (i >= listed) {
            line("", "");
            continue;
        }
        std::string row = at(2, leagueFirstPiece(standings, i));
        putAt(row, boardColumn, leagueSecondPiece(standings, i));
        // Cleaning the finished row puts one blank for each control character, so the columns
        // hold.
        line(c.brightCyan, safe(row));
    }
    line(c.cyan, at(2, rule));
    line("", "");
    line(c.white, at(33, "League Champions"));
    if (standings.champions.empty()) line(c.cyan, at(37, "None yet"));
    for (auto it = standings.champions.rbegin(); it != standings.champions.rend(); ++it) {
        Champion shown = *it;
        shown.name = safe(shown.name);
        shown.board = safe(shown.board);
        line(c.brightCyan, championLine(shown));
    }
    return text;
}

}  // namespace ehoardy::rules
