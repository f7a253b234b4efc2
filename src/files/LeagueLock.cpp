// Taking the league's lock.
#include "files/LeagueLock.h"

#include "files/HallOfFameFile.h"

namespace ehoardy::files {

platform::FileLock lockLeague(Folder folder) {
    platform::FileLock lock = folder.files.lock(leagueLockName);
    finishCutShortRollover(folder);
    return lock;
}

}  // namespace ehoardy::files
