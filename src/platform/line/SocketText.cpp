// Writing plain text on a caller's telnet socket.
#include "platform/line/SocketText.h"

#include <string>

#include "platform/line/CallerLine.h"
#include "platform/line/TelnetFilter.h"

namespace ehoardy::platform::line {

void SocketText::write(std::string_view text) {
    int handle = handle_ ? handle_() : -1;
    // The socket is examined only when the handle changes; one that was not accepted stays without
    // a line, and its text is dropped, until another handle comes.
    if (handle != socket_) {
        line_.reset();
        socket_ = handle;
        if (callerOnSocket(handle, lineChoiceFromProcess()))
            line_ = std::make_unique<DescriptorLine>(handle, handle, true, defaultWriteBoundMs);
    }
    if (!line_ || line_->dropped()) return;
    std::string bytes;
    for (char c : text) {
        bytes += c;
        // A single 255 would be read as the start of a telnet command.
        if (static_cast<unsigned char>(c) == telnet::iac) bytes += c;
    }
    line_->write(bytes);
}

}  // namespace ehoardy::platform::line
