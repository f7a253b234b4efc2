// Choosing the caller's line: the board's socket or standard input and output.
#include "platform/line/CallerLine.h"

#include <sys/socket.h>
#include <sys/stat.h>

#include "platform/line/SocketLine.h"
#include "platform/line/TerminalLine.h"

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

std::unique_ptr<CallerLine> openCallerLine(int socketHandle, int writeBoundMs) {
    if (isConnectedStreamSocket(socketHandle))
        return std::make_unique<SocketLine>(socketHandle, writeBoundMs);
    return std::make_unique<TerminalLine>(STDIN_FILENO, STDOUT_FILENO, writeBoundMs);
}

}  // namespace ehoardy::platform::line
