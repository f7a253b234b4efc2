// Handing a caller to the remote edition: "horemote.dta" and the start of ./hoardy.
#pragma once

#include <string>

namespace ehoardy::control {

struct Run;

constexpr const char* handOffFileName = "horemote.dta";
constexpr const char* remoteEditionPath = "./hoardy";

// Writes "horemote.dta", replacing an older one.
void writeHandOff(Run& run);
// Starts the remote edition from the current directory in place of this program. Returns
// only when it cannot be started, having said so in a plain line; gives the errno.
int startRemoteEdition(Run& run);
// Start-up's hand-off of a caller who is not at the console (section 50). Does not return.
[[noreturn]] void handOffCaller(Run& run);

}  // namespace ehoardy::control
