// The month's players as the league tool lists them, in the order of the high scores: a table
// for a person at a terminal, and tab-separated lines for programs.
#pragma once

#include <string>
#include <string_view>

#include "rules/Ranking.h"

namespace ehoardy::rules {

// One line a player, no heading: RANK TAB NAME TAB SCORE TAB WON TAB LOST TAB DAYS TAB
// LASTDATE, the name without its trailing blanks and the date as stored. `players` is how many
// of the ranking's entries are players.
std::string playersTsv(const Ranking& ranking, int players);

// The same as a table with a heading: rank, name, score with thousands separators, won/lost,
// days played and the last day played; a line that says so when nobody has played.
std::string playersTable(const Ranking& ranking, int players);

// A stored text as a field of a listing: each control character as a blank (a tab or a line
// end would split the line; outside programs may write anything), trailing blanks removed.
std::string listedText(std::string_view stored);

}  // namespace ehoardy::rules
