// Plain text on a DOOR32.SYS telnet caller's socket before the remote edition talks telnet on
// it: what the local edition's plain text screen says (a wait for another node, a fatal end)
// reaches that caller too, who sees nothing of the door's own output.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/line/DescriptorLine.h"

namespace ehoardy::platform::line {

class SocketText {
  public:
    // `handle` gives the caller's socket as it is known at each write (-1 until the drop file
    // names one); text goes there only while it is a connected stream socket.
    explicit SocketText(std::function<int()> handle) : handle_(std::move(handle)) {}

    // Writes the text as it is, 255 doubled as telnet wants; never waits longer than the
    // line's write bound.
    void write(std::string_view text);

  private:
    std::function<int()> handle_;
    int socket_ = -1;
    std::unique_ptr<DescriptorLine> line_;
};

}  // namespace ehoardy::platform::line
