// The league's standings listed.
#include "rules/LeagueListing.h"

#include "rules/LeagueBulletin.h"
#include "rules/PlayerListing.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

// Lists the month's standings in two forms: tab-separated rows for other programs and an aligned
// table for people. Both number the players by their place in the standings and sort nothing, so
// the order must be right before they are called. The table sends its heading and its players
// through appendRow, which keeps the columns in line.
ShownField plain(std::string_view text) {
    return {std::string(text), text.size()};
}

void appendRow(std::string& out, std::string_view rank, const ShownField& name,
               const ShownField& board, std::string_view score, std::string_view wonLost,
               std::string_view days) {
    // plain gives the byte count as the width, which suits the headings and figures passed here;
    // names and boards arrive as ShownField because their bytes and columns may differ.
    appendPadded(out, plain(rank), 4, true);
    out += "  ";
    appendPadded(out, name, maxNameBytes, false);
    out += "  ";
    appendPadded(out, board, maxBoardNameBytes, false);
    appendPadded(out, plain(score), 14, true);
    appendPadded(out, plain(wonLost), 10, true);
    appendPadded(out, plain(days), 5, true);
    out += '\n';
}

}  // namespace

std::string leagueStandingsTsv(const LeagueStandings& standings) {
    std::string out;
    out.reserve(standings.players.size() * 64);
    for (size_t i = 0; i < standings.players.size(); ++i) {
        const LeagueEntry& entry = standings.players[i];
        // The rank is the index plus one, so equal scores still get different ranks. There is no
        // heading row, and empty standings give an empty text.
        out += std::to_string(i + 1) + '\t' + listedText(entry.player.name) + '\t' +
               listedText(boardNameOf(standings, entry)) + '\t' +
               std::to_string(entry.player.score) + '\t' + std::to_string(entry.player.won) + '\t' +
               std::to_string(entry.player.lost) + '\t' + std::to_string(entry.player.days) + '\n';
    }
    return out;
}

std::string leagueStandingsTable(const std::string& leagueName, const LeagueStandings& standings,
                                 ListingCharset charset) {
    std::string out =
        shownSetting(leagueName, charset).text + ", " + monthText(standings.header.month) + "\n";
    // Without players the title is followed by this sentence alone, with no column headings.
    if (standings.players.empty()) return out + "Nobody has played this month.\n";
    appendRow(out, "Rank", plain("Name"), plain("Board"), "Score", "Won/Lost", "Days");
    for (size_t i = 0; i < standings.players.size(); ++i) {
        const LeagueEntry& entry = standings.players[i];
        appendRow(out, std::to_string(i + 1), shownName(entry.player.name, charset),
                  shownSetting(boardNameOf(standings, entry), charset),
                  formatThousands(entry.player.score),
                  std::to_string(entry.player.won) + "/" + std::to_string(entry.player.lost),
                  std::to_string(entry.player.days));
    }
    return out;
}

}  // namespace ehoardy::rules
