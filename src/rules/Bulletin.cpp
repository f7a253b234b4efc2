// The bulletin's lines: title, champion, the standings' headings, rules and the top ten.
#include "rules/Bulletin.h"

#include <algorithm>

#include "rules/CallerInfo.h"
#include "rules/Standings.h"
#include "rules/TerminalCodes.h"

namespace ehoardy::rules {

namespace {
constexpr int listedPlayers = 10;
constexpr const char* ansiClear = "\x1b[2J";
}  // namespace

std::string bulletinText(const Ranking& ranking, int players, const HallOfFameEntry& champion,
                         int emulation) {
    std::string text;
    auto line = [&](const std::string& content) { text += content + "\r\n"; };
    // Every field copied in comes from a file outside programs may write (names and dates
    // from the player file, the champion and the score from the hall of fame): a control
    // character would send codes to every caller who reads the bulletin, so it is written as
    // a blank.
    auto safe = [](std::string_view field) { return withoutControlCharacters(field); };

    line(emulation == 1 ? std::string(ansiClear) : std::string(1, '\f'));
    line(cursorCodeOf(emulation, 1, 31) + colorCodeOf(emulation, 1, 7, 0, 0) +
         "--* H O A R D Y *--" + cursorCodeOf(emulation, 2, 37) +
         colorCodeOf(emulation, 0, 3, 0, 0) + "Top Ten");
    line(cursorCodeOf(emulation, 4, 30) + colorCodeOf(emulation, 0, 3, 0, 0) +
         "Last Month's Champion" +
         cursorCodeOf(emulation, 5, championColumn(champion.champion, champion.scoreText)) +
         colorCodeOf(emulation, 1, 3, 0, 0) + safe(champion.champion) + " - " +
         safe(champion.scoreText));
    line(cursorCodeOf(emulation, 8, 49) + colorCodeOf(emulation, 1, 7, 0, 0) + standingsHeader +
         cursorCodeOf(emulation, 9, 2) + standingsColumns);
    for (int row : {7, 10, 21})
        line(cursorCodeOf(emulation, row, 2) + colorCodeOf(emulation, 0, 3, 0, 0) +
             std::string(78, '\xC4'));
    int listed = std::min(players, listedPlayers);
    // Only the name and the date of a player line come from the file; the rank and the
    // numbers around them hold no control character, so the line is cleaned whole.
    for (int rank = 1; rank <= listed; ++rank)
        line(cursorCodeOf(emulation, 10 + rank, 2) + colorCodeOf(emulation, 1, 3, 0, 0) +
             safe(standingsFirstPiece(ranking, rank)) + cursorCodeOf(emulation, 10 + rank, 47) +
             safe(standingsSecondPiece(ranking, rank)));
    line(cursorCodeOf(emulation, 21, 1));
    return text;
}

}  // namespace ehoardy::rules
