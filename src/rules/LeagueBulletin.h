// The league's bulletins, as the board's own top ten is made: the title, last month's
// champion of the league, the columns, the rules and the league's top ten with each
// player's board; then the league's champions, newest first. Written line by line from the
// top of a cleared screen, so that the first 21 lines stand where the top ten's rows stand and
// the champions follow below, for the board to page; in ANSI, AVATAR or plain text.
#pragma once

#include <string>

#include "rules/LeagueStandings.h"

namespace ehoardy::rules {

enum class BulletinForm { plain = 0, ansi = 1, avatar = 2 };

std::string leagueBulletinText(const std::string& leagueName, const LeagueStandings& standings,
                               BulletinForm form);

// A table line's pieces: rank, name and score (at column 2); the board, won, lost and days
// (at column 47). Shared with the sysop's table of the standings.
std::string leagueFirstPiece(const LeagueStandings& standings, size_t index);
std::string leagueSecondPiece(const LeagueStandings& standings, size_t index);
// The board's name of a table entry, or nothing for an entry of no board.
const std::string& boardNameOf(const LeagueStandings& standings, const LeagueEntry& entry);
// The two heading lines of the table, from column 1.
std::string leagueHeadingAbove();
std::string leagueHeading();

}  // namespace ehoardy::rules
