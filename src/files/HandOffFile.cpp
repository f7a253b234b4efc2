// The hand-off file and the start of the remote edition in place of this program.
#include "files/HandOffFile.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/line/HandOffVariables.h"
#include "rules/HandOff.h"

namespace ehoardy::files {

void writeHandOff(platform::Files& files, const rules::Caller& caller, platform::FileLock& lock) {
    if (!lock.held()) lock = files.lock(handOffLockName);
    files.replace(handOffFileName, rules::handOffText(caller.info, caller.switches));
}

int startRemoteEdition(platform::Platform& platform, platform::Files& files,
                       platform::FileLock& lock) {
    files.setLastFileName("hoardy");
    int descriptor = lock.keepAcrossProgramStart();
    if (descriptor >= 0)
        setenv(platform::line::handOffLockVariable, std::to_string(descriptor).c_str(), 1);
    int err = platform.startProgram(remoteEditionPath);
    unsetenv(platform::line::handOffLockVariable);
    platform.console().write(std::string("The remote edition ") + remoteEditionPath +
                                 " cannot be started: " + std::strerror(err),
                             7, 0, true);
    return err;
}

void handOffCaller(Folder folder, platform::Platform& platform, const rules::Caller& caller) {
    folder.guardedWhole(Section::startUp, [&] {
        platform::FileLock lock;
        folder.guarded(Section::startUp, [&] { writeHandOff(folder.files, caller, lock); });
        int err = startRemoteEdition(platform, folder.files, lock);
        throw platform::StepFailure{platform::errorNumberForErrno(err), "exec ./hoardy"};
    });
}

void removeHandOffLeftovers() {
    platform::Files::removeLeftovers(handOffFileName);
}

}  // namespace ehoardy::files
