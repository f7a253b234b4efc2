// The league's files as `hoardy-league check` reads them: under the league's lock, so that no
// node's step is seen half done, and changing nothing, not even a month's change that a crash
// cut short (the check reports it; every other step on the league finishes it).
#pragma once

#include "files/Folder.h"
#include "rules/LeagueCheck.h"

namespace ehoardy::files {

// What stands at each league file's name, and the bytes of those that are files. A file that
// cannot be read is found so, with the system's reason; only the lock's failure goes to the
// error trap (section 530).
rules::InspectedLeague inspectLeague(Folder folder);

}  // namespace ehoardy::files
