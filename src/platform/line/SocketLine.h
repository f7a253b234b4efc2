// The caller's line on a DOOR32.SYS telnet socket.
#pragma once

#include "platform/line/DescriptorLine.h"
#include "platform/line/TelnetFilter.h"

namespace ehoardy::platform::line {

// Sends the telnet opening at once; the caller's telnet commands are taken out of what is
// read and answered; what is written goes out in the telnet form.
class SocketLine : public DescriptorLine {
  public:
    explicit SocketLine(int socketFd, int writeBoundMs = defaultWriteBoundMs);

    std::string readAvailable() override;
    void write(std::string_view bytes) override;
    std::optional<TerminalSize> terminalSize() const override { return telnet_.windowSize(); }

    const TelnetFilter& telnet() const { return telnet_; }

  private:
    TelnetFilter telnet_;
};

}  // namespace ehoardy::platform::line
