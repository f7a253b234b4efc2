// The driver state shared by the window and the scripted back-ends.
#include "platform/MouseDriver.h"

#include <algorithm>
#include <utility>

namespace ehoardy::platform {

int MouseDriver::reset() {
    hideCount_ = 1;
    minHorizontal_ = 0;
    maxHorizontal_ = 639;
    minVertical_ = 0;
    maxVertical_ = 349;
    setPosition(320, 175);
    return present;
}

void MouseDriver::show() {
    if (hideCount_ > 0) --hideCount_;
}

void MouseDriver::hide() {
    ++hideCount_;
}

void MouseDriver::setPosition(int horizontal, int vertical) {
    horizontal_ = std::clamp(horizontal, minHorizontal_, maxHorizontal_);
    vertical_ = std::clamp(vertical, minVertical_, maxVertical_);
}

void MouseDriver::setHorizontalRange(int minimum, int maximum) {
    if (minimum > maximum) std::swap(minimum, maximum);
    minHorizontal_ = minimum;
    maxHorizontal_ = maximum;
    setPosition(horizontal_, vertical_);
}

void MouseDriver::setVerticalRange(int minimum, int maximum) {
    if (minimum > maximum) std::swap(minimum, maximum);
    minVertical_ = minimum;
    maxVertical_ = maximum;
    setPosition(horizontal_, vertical_);
}

}  // namespace ehoardy::platform
