// Keeping the terminal mouse's reports as the pointer's state.
#include "platform/line/TerminalMouse.h"

#include <algorithm>

namespace ehoardy::platform::line {

namespace {

// The driver's button bits, by the report's button number: left, middle, right.
constexpr int buttonBits[3] = {1, 4, 2};

int bitOf(int button) {
    return button >= 0 && button < 3 ? buttonBits[button] : 0;
}

}  // namespace

void TerminalMouse::apply(const MouseReport& report) {
    if (report.kind == MouseReport::Kind::wheel) return;
    column_ = std::max(report.column, 1);
    row_ = std::max(report.row, 1);
    switch (report.kind) {
        case MouseReport::Kind::press:
            held_ |= bitOf(report.button);
            pressedSinceRead_ |= bitOf(report.button);
            break;
        case MouseReport::Kind::release:
            held_ = report.button < 0 ? 0 : held_ & ~bitOf(report.button);
            break;
        case MouseReport::Kind::motion:
        case MouseReport::Kind::wheel:
            break;
    }
}

MouseReading TerminalMouse::read() {
    MouseReading reading{row_, column_, held_ | pressedSinceRead_};
    pressedSinceRead_ = 0;
    return reading;
}

}  // namespace ehoardy::platform::line
