// The caller's line on standard input and output, the way Linux boards run native doors.
#pragma once

#include <unistd.h>

#include "platform/line/DescriptorLine.h"
#include "platform/line/RawTerminal.h"

namespace ehoardy::platform::line {

// Standard input in raw mode while the line is open, when it is a terminal.
class TerminalLine : public DescriptorLine {
  public:
    explicit TerminalLine(int inputFd = STDIN_FILENO, int outputFd = STDOUT_FILENO,
                          int writeBoundMs = defaultWriteBoundMs)
        : DescriptorLine(inputFd, outputFd, false, writeBoundMs), raw_(inputFd) {}

    bool inRawMode() const { return raw_.active(); }
    // The window of the terminal standard output is, as the terminal has it now (a resize
    // shows at the next look); nothing for a pipe, a file or a window of no size.
    std::optional<TerminalSize> terminalSize() const override;

  private:
    RawTerminal raw_;
};

}  // namespace ehoardy::platform::line
