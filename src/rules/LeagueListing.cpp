// The league's standings listed.
#include "rules/LeagueListing.h"

#include "rules/LeagueBulletin.h"
#include "rules/PlayerListing.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

void appendPadded(std::string& out, std::string_view text, size_t width, bool right) {
    size_t pad = width > text.size() ? width - text.size() : 0;
    if (right) out.append(pad, ' ');
    out += text;
    if (!right) out.append(pad, ' ');
}

void appendRow(std::string& out, std::string_view rank, std::string_view name,
               std::string_view board, std::string_view score, std::string_view wonLost,
               std::string_view days) {
    appendPadded(out, rank, 4, true);
    out += "  ";
    appendPadded(out, name, maxNameBytes, false);
    out += "  ";
    appendPadded(out, board, maxBoardNameBytes, false);
    appendPadded(out, score, 14, true);
    appendPadded(out, wonLost, 10, true);
    appendPadded(out, days, 5, true);
    out += '\n';
}

}  // namespace

std::string leagueStandingsTsv(const LeagueStandings& standings) {
    std::string out;
    out.reserve(standings.players.size() * 64);
    for (size_t i = 0; i < standings.players.size(); ++i) {
        const LeagueEntry& entry = standings.players[i];
        out += std::to_string(i + 1) + '\t' + listedText(entry.player.name) + '\t' +
               listedText(boardNameOf(standings, entry)) + '\t' +
               std::to_string(entry.player.score) + '\t' + std::to_string(entry.player.won) + '\t' +
               std::to_string(entry.player.lost) + '\t' + std::to_string(entry.player.days) + '\n';
    }
    return out;
}

std::string leagueStandingsTable(const std::string& leagueName, const LeagueStandings& standings) {
    std::string out = listedText(leagueName) + ", " + monthText(standings.header.month) + "\n";
    if (standings.players.empty()) return out + "Nobody has played this month.\n";
    appendRow(out, "Rank", "Name", "Board", "Score", "Won/Lost", "Days");
    for (size_t i = 0; i < standings.players.size(); ++i) {
        const LeagueEntry& entry = standings.players[i];
        appendRow(out, std::to_string(i + 1), listedText(entry.player.name),
                  listedText(boardNameOf(standings, entry)), formatThousands(entry.player.score),
                  std::to_string(entry.player.won) + "/" + std::to_string(entry.player.lost),
                  std::to_string(entry.player.days));
    }
    return out;
}

}  // namespace ehoardy::rules
