// Writing the two top-ten bulletins: one with ANSI codes, one with AVATAR.
#pragma once

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "rules/Config.h"
#include "rules/League.h"

namespace ehoardy::files {

// Ranks the players and writes both files at the configured paths, the ANSI one first
// (section 400).
void writeBulletins(Folder folder, PlayerFile& players, rules::League& league,
                    const rules::Config& config);

}  // namespace ehoardy::files
