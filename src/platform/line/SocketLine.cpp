// Talking telnet on the caller's socket.
#include "platform/line/SocketLine.h"

namespace ehoardy::platform::line {

SocketLine::SocketLine(int socketFd, int writeBoundMs)
    : DescriptorLine(socketFd, socketFd, true, writeBoundMs) {
    writeBytes(telnet_.opening());
}

std::string SocketLine::readAvailable() {
    std::string data, answers;
    telnet_.receive(readBytes(), data, answers);
    if (!answers.empty()) writeBytes(answers);
    return data;
}

void SocketLine::write(std::string_view bytes) {
    writeBytes(telnet_.encode(bytes));
}

}  // namespace ehoardy::platform::line
