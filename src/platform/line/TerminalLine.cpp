// The size of the caller's terminal on standard output.
#include "platform/line/TerminalLine.h"

#include <sys/ioctl.h>

namespace ehoardy::platform::line {

std::optional<TerminalSize> TerminalLine::terminalSize() const {
    winsize window{};
    if (ioctl(outputFd(), TIOCGWINSZ, &window) != 0 || window.ws_col == 0 || window.ws_row == 0)
        return std::nullopt;
    return TerminalSize{window.ws_col, window.ws_row};
}

}  // namespace ehoardy::platform::line
