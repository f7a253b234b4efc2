// Choosing the caller's line: the board's socket or standard input and output.
#include "platform/line/CallerLine.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include "platform/EnvironmentVariable.h"
#include "platform/line/SocketLine.h"
#include "platform/line/TerminalLine.h"
#include "shared/Text.h"

namespace ehoardy::platform::line {

bool isConnectedStreamSocket(int handle) {
    if (handle < 0) return false;
    struct stat status {};
    if (fstat(handle, &status) != 0 || !S_ISSOCK(status.st_mode)) return false;
    int type = 0;
    socklen_t length = sizeof type;
    if (getsockopt(handle, SOL_SOCKET, SO_TYPE, &type, &length) != 0 || type != SOCK_STREAM)
        return false;
    int listening = 0;
    length = sizeof listening;
    if (getsockopt(handle, SOL_SOCKET, SO_ACCEPTCONN, &listening, &length) != 0 || listening != 0)
        return false;
    sockaddr_storage peer{};
    length = sizeof peer;
    return getpeername(handle, reinterpret_cast<sockaddr*>(&peer), &length) == 0;
}

std::optional<LineChoice> lineChoiceNamed(std::string_view setting) {
    std::string name = lowerAscii(setting);
    if (name.empty()) return LineChoice::byHandle;
    if (name == "stdio") return LineChoice::standardIo;
    if (name == "socket") return LineChoice::socket;
    return std::nullopt;
}

LineChoice lineChoiceFromProcess() {
    return lineChoiceNamed(environmentVariable(lineChoiceVariable)).value_or(LineChoice::byHandle);
}

bool callerOnSocket(int handle, LineChoice choice) {
    return choice != LineChoice::standardIo && isConnectedStreamSocket(handle);
}

std::unique_ptr<CallerLine> openCallerLine(int socketHandle, LineChoice choice, int writeBoundMs) {
    if (callerOnSocket(socketHandle, choice))
        return std::make_unique<SocketLine>(socketHandle, writeBoundMs);
    if (choice == LineChoice::socket) return nullptr;
    return std::make_unique<TerminalLine>(STDIN_FILENO, STDOUT_FILENO, writeBoundMs);
}

}  // namespace ehoardy::platform::line
