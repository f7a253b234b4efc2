// The remote edition's platform on the real line: the caller's terminal or socket, the real
// clock, and waits that sleep on the line.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/line/LineKeyboard.h"
#include "platform/line/LinePlatform.h"

namespace ehoardy::platform::line {

class RealLinePlatform : public LinePlatform {
  public:
    explicit RealLinePlatform(std::unique_ptr<CallerLine> line);

    ClockReading readClock() override;
    std::string readKey() override;
    // The pointer as the reports that have arrived leave it: the line is read first, so that a
    // release that came right after its press is seen before the press is taken again.
    MouseReading mouseRead() override;
    // Sleeps on the line until bytes arrive, the line drops, a signal comes or `maxMs` pass
    // (less while a lone ESC waits to be decided). Bytes that arrive are taken into the
    // keyboard at once, so that keys typed ahead do not cut later sleeps short.
    void waitForEvent(int maxMs) override;
    // The line dropped (end of input, EIO, a closed socket, a failed write), or the board
    // hung up (SIGHUP, SIGTERM).
    bool leaveRequested() override;
    bool keyboardClosed() override;

  private:
    // What arrived on the line, into the keyboard.
    void drain();

    LineKeyboard keyboard_{TerminalKeys::defaultEscapeWaitMs};
};

}  // namespace ehoardy::platform::line
