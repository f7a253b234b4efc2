// The two top-ten bulletins a board shows its callers: one with ANSI codes, one with AVATAR.
#pragma once

#include <string>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

// The bulletin's bytes for an emulation (1 ANSI, 2 AVATAR) from the ranking loaded and the
// newest hall-of-fame entry.
std::string bulletinText(const control::Run& run, int emulation);
// Writes both files at the configured paths, the ANSI one first.
void writeBulletins(control::Run& run);

}  // namespace ehoardy::records
