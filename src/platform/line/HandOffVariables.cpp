// The variables of the hand-off to the remote edition.
#include "platform/line/HandOffVariables.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/EnvironmentVariable.h"
#include "platform/line/CallerLine.h"
#include "shared/Text.h"

namespace ehoardy::platform::line {

namespace {

// The descriptor a variable names; -1 when it is not set or not a number.
int descriptorIn(const char* variable) {
    auto fd = wholeNumber(environmentVariable(variable));
    return fd && *fd >= 0 ? *fd : -1;
}

}  // namespace

void passSocketToRemoteEdition(int handle) {
    if (!isConnectedStreamSocket(handle)) {
        unsetenv(socketVariable);
        return;
    }
    // A board may have opened it close-on-exec: it must outlive the start.
    int flags = fcntl(handle, F_GETFD);
    if (flags >= 0 && (flags & FD_CLOEXEC) != 0) fcntl(handle, F_SETFD, flags & ~FD_CLOEXEC);
    setenv(socketVariable, std::to_string(handle).c_str(), 1);
}

int socketFromHandOff() {
    return descriptorIn(socketVariable);
}

void releaseHandOffLock() {
    int fd = descriptorIn(handOffLockVariable);
    unsetenv(handOffLockVariable);
    if (fd > STDERR_FILENO && fd != socketFromHandOff()) close(fd);
}

}  // namespace ehoardy::platform::line
