// The readers of the bulletin-board drop files, each filling the caller from its format.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::door {

// CALLINFO.BBS, DOOR.SYS, DORINFOx.DEF / RBSINFOx.DEF, LASTUSxx.DAT, PCBOARD.SYS. Each opens
// the drop file the command line names; failures go to the error trap in section 0.
void readCallInfo(control::Run& run);
void readDoorSys(control::Run& run);
void readDorInfo(control::Run& run);
void readLastUser(control::Run& run);
void readPcboardSys(control::Run& run);

struct SplitName {
    std::string firstName;
    std::string fullName;
};
// First and full name from the 25 characters of a full name, trailing blanks included.
SplitName splitCallerName(std::string_view fullName25);
// Stores a full name and splits it into the caller's two name fields.
void storeAndSplitName(control::Run& run, std::string_view name);

// DORINFO emulation numbers as the game counts them; RBSINFO files count one lower.
int16_t mapDorInfoEmulation(int16_t value, bool rbsFile);

// The first `count` lines of the drop file (section 0 of the error log); empty after a
// skipped failure.
std::vector<std::string> readDropFileLines(control::Run& run, int count);
// The first `count` bytes of a binary drop file, opened as text first so that a missing file
// is reported rather than created; empty after a skipped failure.
std::vector<uint8_t> readDropFileBytes(control::Run& run, size_t count);

// The text of a line up to its first comma, leading blanks skipped.
std::string itemOf(std::string_view line);
// The value of the port digit at the end of a port text such as COM2, COM2: or "COM2 ".
int portDigitValue(std::string_view portText);
// The drop file as the board named it, or the file in its folder whose name matches it
// case-insensitively; blanks at the end of the name (left by the switches cut off after it)
// count for nothing, as they never did for a file name.
std::string dropFileOnDisk(const control::Run& run);

}  // namespace ehoardy::door
