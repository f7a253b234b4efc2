// The mouse driver's own state: pointer position within its ranges, buttons, pointer shown.
#pragma once

namespace ehoardy::platform {

struct MouseReading {
    int vertical = 0;
    int horizontal = 0;
    int buttons = 0;
};

// Behaves as the DOS driver did towards the game: the pointer is hidden after a reset and
// shown once show has been called as often as hide; positions stay inside the ranges set.
class MouseDriver {
  public:
    static constexpr int present = -1;  // the reset's answer when a driver is installed

    int reset();
    void show();
    void hide();
    bool pointerVisible() const { return hideCount_ == 0; }

    MouseReading read() const { return {vertical_, horizontal_, buttons_}; }
    void setPosition(int horizontal, int vertical);
    void setHorizontalRange(int minimum, int maximum);
    void setVerticalRange(int minimum, int maximum);

    // What the host pointer did, in pixels of the 640x350 screen.
    void hostMoved(int horizontal, int vertical) { setPosition(horizontal, vertical); }
    void hostButtons(int mask) { buttons_ = mask; }

  private:
    int hideCount_ = 1;
    int horizontal_ = 320;
    int vertical_ = 175;
    int buttons_ = 0;
    int minHorizontal_ = 0;
    int maxHorizontal_ = 639;
    int minVertical_ = 0;
    int maxVertical_ = 349;
};

}  // namespace ehoardy::platform
