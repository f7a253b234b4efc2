// Reading the league of boards' settings "hoardy-league.ini" from the game folder.
#pragma once

#include "files/Folder.h"
#include "rules/LeagueConfig.h"

namespace ehoardy::files {

constexpr const char* leagueSettingsName = "hoardy-league.ini";

// The settings, or why there are none, naming the file ("hoardy-league.ini line 4: ...";
// a missing file says the league of boards is not set up). Read in section 600.
rules::Parsed<rules::LeagueConfig> readLeagueSettings(Folder folder);

}  // namespace ehoardy::files
