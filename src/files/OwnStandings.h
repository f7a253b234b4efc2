// This board's standings for the league: its month's players from the player file, in the
// order of its own ranking, and the month they are of by its hall of fame; both read under the
// league's lock, so that a month's rollover on a node is never seen half done.
#pragma once

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "rules/League.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueMonths.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::files {

// The standings without their sequence (section 630). Nothing is made or changed: a missing
// player file ranks nobody, a missing hall of fame archived nothing.
rules::BoardStandings readOwnStandings(Folder folder, PlayerFile& players, rules::League& league,
                                       const rules::LeagueConfig& config,
                                       const rules::CalendarDate& today);

}  // namespace ehoardy::files
