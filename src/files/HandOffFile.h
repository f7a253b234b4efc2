// Handing a caller to the remote edition: "horemote.dta" and the start of ./hoardy.
#pragma once

#include "files/Folder.h"
#include "platform/FileLock.h"
#include "rules/Caller.h"

namespace ehoardy::files {

constexpr const char* handOffFileName = "horemote.dta";
constexpr const char* remoteEditionPath = "./hoardy";
// The hand-off lock: taken before "horemote.dta" is written and held through the start of
// the remote edition, which closes it once it has read the file, so that two callers
// starting at the same moment each reach the remote edition with their own hand-off. A file
// of its own, apart from the league's lock, which the remote edition takes for its own steps.
constexpr const char* handOffLockName = "horemote.lck";

// Writes "horemote.dta" whole, replacing an older one, after taking the hand-off lock into
// `lock` when it does not hold it yet.
void writeHandOff(platform::Files& files, const rules::Caller& caller, platform::FileLock& lock);
// Starts the remote edition from the current directory in place of this program, handing it
// `lock`. Returns only when it cannot be started, having said so in a plain line; gives the
// errno.
int startRemoteEdition(platform::Platform& platform, platform::Files& files,
                       platform::FileLock& lock);
// Start-up's hand-off of a caller who is not at the console (section 50): the lock, the file,
// then the remote edition, as one whole step. Returns only when the remote edition could not
// be started and the trap skipped that; the program then ends.
void handOffCaller(Folder folder, platform::Platform& platform, const rules::Caller& caller);
// Removes what hand-offs of runs that died before their rename left beside "horemote.dta".
void removeHandOffLeftovers();

}  // namespace ehoardy::files
