// Writing the two top-ten bulletins: one with ANSI codes, one with AVATAR.
#pragma once

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "rules/Config.h"
#include "rules/League.h"

namespace ehoardy::files {

// Ranks the players and writes both files at the configured paths, the ANSI one first
// (section 400), each replaced whole (a temporary file beside it, flushed, renamed over it),
// all under the league's lock.
void writeBulletins(Folder folder, PlayerFile& players, rules::League& league,
                    const rules::Config& config);

}  // namespace ehoardy::files
