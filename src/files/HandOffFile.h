// Handing a caller to the remote edition: "horemote.dta" and the start of ./hoardy.
#pragma once

#include "files/Folder.h"
#include "rules/Caller.h"

namespace ehoardy::files {

constexpr const char* handOffFileName = "horemote.dta";
constexpr const char* remoteEditionPath = "./hoardy";

// Writes "horemote.dta", replacing an older one.
void writeHandOff(platform::Files& files, const rules::Caller& caller);
// Starts the remote edition from the current directory in place of this program. Returns
// only when it cannot be started, having said so in a plain line; gives the errno.
int startRemoteEdition(platform::Platform& platform, platform::Files& files);
// Start-up's hand-off of a caller who is not at the console (section 50): the file, then the
// remote edition. Returns only when the remote edition could not be started and the trap
// skipped that; the program then ends.
void handOffCaller(Folder folder, platform::Platform& platform, const rules::Caller& caller);

}  // namespace ehoardy::files
