// The mouse layer over the driver: reset with its presence check, pointer, reads, ranges.
#pragma once

#include "platform/Platform.h"

namespace ehoardy::display {

class Mouse {
  public:
    explicit Mouse(platform::Platform& platform) : platform_(platform) {}

    // 1 when a driver answered, else 0. Without an installed driver it is not called.
    int reset();
    void show() { platform_.mouseShowPointer(); }
    void hide() { platform_.mouseHidePointer(); }
    // Vertical position, horizontal position, button mask.
    platform::MouseReading read() { return platform_.mouseRead(); }
    void setPosition(int horizontal, int vertical) {
        platform_.mouseSetPosition(horizontal, vertical);
    }
    void setHorizontalRange(int minimum, int maximum) {
        platform_.mouseSetHorizontalRange(minimum, maximum);
    }
    void setVerticalRange(int minimum, int maximum) {
        platform_.mouseSetVerticalRange(minimum, maximum);
    }

  private:
    platform::Platform& platform_;
};

}  // namespace ehoardy::display
