// The size of a caller's terminal, as the caller's side reports it.
#pragma once

namespace ehoardy::platform::line {

struct TerminalSize {
    int columns = 0;
    int rows = 0;
    bool operator==(const TerminalSize&) const = default;
};

}  // namespace ehoardy::platform::line
