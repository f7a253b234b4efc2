// The caller's mouse on a terminal: the reports it sends kept as the pointer's place and
// buttons, as the mouse driver keeps them at the console.
#pragma once

#include "platform/MouseDriver.h"
#include "platform/line/TerminalKeys.h"

namespace ehoardy::platform::line {

class TerminalMouse {
  public:
    void apply(const MouseReport& report);
    // The place (the terminal's row as `vertical`, its column as `horizontal`, from 1) and
    // the buttons held (1 left, 2 right, 4 middle). A button pressed since the last read is
    // held for this one even when its release has come too, so that no click is missed
    // between two reads.
    MouseReading read();

  private:
    int column_ = 1;
    int row_ = 1;
    int held_ = 0;
    int pressedSinceRead_ = 0;
};

}  // namespace ehoardy::platform::line
