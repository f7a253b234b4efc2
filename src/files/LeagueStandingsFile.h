// The league's standings as this board last heard them: the coordinator's latest file taken
// (at the coordinator, its latest made), with the month's table of every board's players and
// the league's champions. The one reader for every program that shows them (the league tool's
// listing, the bulletins, web pages).
#pragma once

#include <optional>

#include "files/Folder.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::files {

// The standings, ranked, each player with its board (`rules::boardNameOf`), the champions
// oldest first; nothing when none were heard yet. Read in section 680.
std::optional<rules::LeagueStandings> readLeagueStandings(Folder folder);

}  // namespace ehoardy::files
