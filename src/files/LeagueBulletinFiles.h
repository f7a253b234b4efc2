// Writing the league's bulletins set in hoardy-league.ini's [bulletins]: ANSI, AVATAR and
// plain text, from the league's standings as this board last heard them.
#pragma once

#include "files/Folder.h"
#include "rules/LeagueConfig.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::files {

// Each bulletin set is replaced whole where its text is new (section 670); none heard yet
// shows an empty table.
void writeLeagueBulletins(Folder folder, const rules::LeagueConfig& config,
                          const rules::LeagueStandings& standings);

}  // namespace ehoardy::files
