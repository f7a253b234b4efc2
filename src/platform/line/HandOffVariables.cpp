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
    if (!callerOnSocket(handle, lineChoiceFromProcess())) {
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

void passCallerTerminalToRemoteEdition(const HandedTerminal& terminal) {
    if (terminal.charset.empty())
        unsetenv(callerCharsetVariable);
    else
        setenv(callerCharsetVariable, terminal.charset.c_str(), 1);
    if (terminal.columns < 1 || terminal.rows < 1)
        unsetenv(callerSizeVariable);
    else
        setenv(callerSizeVariable,
               (std::to_string(terminal.columns) + "x" + std::to_string(terminal.rows)).c_str(), 1);
}

HandedTerminal callerTerminalFromHandOff() {
    HandedTerminal terminal;
    terminal.charset = environmentVariable(callerCharsetVariable);
    std::string size = environmentVariable(callerSizeVariable);
    size_t x = size.find('x');
    if (x == std::string::npos) return terminal;
    auto columns = wholeNumber(std::string_view(size).substr(0, x));
    auto rows = wholeNumber(std::string_view(size).substr(x + 1));
    if (columns && rows && *columns >= 1 && *rows >= 1) {
        terminal.columns = *columns;
        terminal.rows = *rows;
    }
    return terminal;
}

void releaseHandOffLock() {
    int fd = descriptorIn(handOffLockVariable);
    unsetenv(handOffLockVariable);
    if (fd > STDERR_FILENO && fd != socketFromHandOff()) close(fd);
}

}  // namespace ehoardy::platform::line
