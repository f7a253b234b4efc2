// The league's standings as the league tool lists them: a table for a person at a terminal,
// and tab-separated lines for programs.
#pragma once

#include <string>

#include "rules/LeagueStandings.h"
#include "rules/PlayerListing.h"

namespace ehoardy::rules {

// One line a player, no heading: RANK TAB NAME TAB BOARD TAB SCORE TAB WON TAB LOST TAB DAYS,
// the texts as `listedText` gives them.
std::string leagueStandingsTsv(const LeagueStandings& standings);

// The same as a table under the league's name and month: rank, name, board, score with
// thousands separators, won/lost and days played; a line that says so when nobody is listed.
std::string leagueStandingsTable(const std::string& leagueName, const LeagueStandings& standings,
                                 ListingCharset charset = ListingCharset::asStored);

}  // namespace ehoardy::rules
