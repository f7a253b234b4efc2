// The real line: reads that never wait, sleeps on the line between them.
#include "platform/line/RealLinePlatform.h"

#include <algorithm>
#include <chrono>

#include "platform/Signals.h"

namespace ehoardy::platform::line {

namespace {

int64_t steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

RealLinePlatform::RealLinePlatform(std::unique_ptr<CallerLine> line)
    : LinePlatform(std::move(line)) {}

ClockReading RealLinePlatform::readClock() {
    return readSystemClock();
}

void RealLinePlatform::drain() {
    std::string bytes = callerLine().readAvailable();
    if (!bytes.empty()) keyboard_.add(bytes, steadyMs());
    if (callerLine().dropped()) {
        keyboard_.endOfInput();
        noteHangUp();
    }
}

std::string RealLinePlatform::readKey() {
    console_.beforeInput();
    beforeWait();
    drain();
    return keyboard_.take(steadyMs());
}

MouseReading RealLinePlatform::mouseRead() {
    drain();
    return keyboard_.readMouse();
}

void RealLinePlatform::waitForEvent(int maxMs) {
    beforeWait();
    drain();
    if (leaveRequested() || maxMs <= 0) return;
    int waitMs = maxMs;
    if (auto undecided = keyboard_.msUntilDecided(steadyMs()))
        waitMs = std::min(waitMs, *undecided);
    if (waitMs <= 0) return;
    callerLine().waitForInput(waitMs);
    drain();
}

bool RealLinePlatform::leaveRequested() {
    bool hungUp = callerLeft();
    if (hungUp) noteHangUp();
    return hungUp || callerLine().dropped();
}

bool RealLinePlatform::keyboardClosed() {
    return callerLine().dropped() && keyboard_.empty();
}

}  // namespace ehoardy::platform::line
