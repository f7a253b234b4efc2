// The league's lock "hoardy.lck": every step on the player file and the hall of fame runs
// whole under it, so that the nodes of a board in one game folder take their turns, and a
// month's rollover that a crash or a failure cut short is finished before any step goes on.
#pragma once

#include "files/Folder.h"
#include "platform/FileLock.h"

namespace ehoardy::files {

// A file of its own that is never removed (a lock on the player file would be lost with the
// file at the rollover), beside the league's files.
constexpr const char* leagueLockName = "hoardy.lck";

// Takes the lock, waited for a few seconds and then failed as "Permission denied" (70), so
// that the error trap's retries apply; then finishes a rollover cut short. Only for
// `underLeagueLock`: the lock is never taken twice, never held across a wait for a key.
platform::FileLock lockLeague(Folder folder);

// Runs `step` whole under the league's lock: a failure anywhere in it lets the lock go before
// the error trap answers (in the section of the part that failed, or `section`), and a retry
// runs all of it again, reading the files anew.
template <class Step>
auto underLeagueLock(Folder folder, Section section, Step&& step) {
    return folder.guardedWhole(section, [&] {
        platform::FileLock lock = lockLeague(folder);
        return step();
    });
}

}  // namespace ehoardy::files
