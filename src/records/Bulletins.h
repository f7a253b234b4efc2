// Writing the two top-ten bulletins: one with ANSI codes, one with AVATAR.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

// Ranks the players and writes both files at the configured paths, the ANSI one first.
void writeBulletins(control::Run& run);

}  // namespace ehoardy::records
