// The keyboard of the remote edition: the caller's bytes decoded into keys and kept until the
// program reads them, as the PC's keyboard buffer kept them; the mouse's reports among them
// move the terminal's pointer as they are decoded.
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line/TerminalKeys.h"
#include "platform/line/TerminalMouse.h"

namespace ehoardy::platform::line {

class LineKeyboard {
  public:
    // Keys typed ahead beyond this many are dropped, as a full keyboard buffer dropped them,
    // so that a flood on the line cannot grow the program's memory.
    static constexpr size_t mostKeysHeld = 64;

    explicit LineKeyboard(int escapeWaitMs) : keys_(escapeWaitMs) {}

    void add(std::string_view bytes, int64_t nowMs);
    // The next key typed, or empty when none is whole yet.
    std::string take(int64_t nowMs);
    // No more bytes will come.
    void endOfInput();
    bool empty() const { return held_.empty(); }
    // How long a wait on the line may last before a held ESC is decided.
    std::optional<int> msUntilDecided(int64_t nowMs) const { return keys_.msUntilDecided(nowMs); }
    // The terminal's pointer, as the reports decoded so far left it.
    MouseReading readMouse() { return mouse_.read(); }

  private:
    void decode(int64_t nowMs);

    TerminalKeys keys_;
    std::deque<std::string> held_;
    TerminalMouse mouse_;
};

}  // namespace ehoardy::platform::line
