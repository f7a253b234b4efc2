// What both back-ends of the caller's line share.
#include "platform/line/LinePlatform.h"

#include "platform/line/MouseReports.h"

#include <cerrno>

namespace ehoardy::platform::line {

namespace {
// A line input has no time limit; the wait looks again this often.
constexpr int lineLookMs = 1000;
}  // namespace

std::optional<std::string> LinePlatform::readLine() {
    console_.beforeInput();
    std::string typed;
    for (;;) {
        if (keyboardClosed() || leaveRequested()) return std::nullopt;
        std::string key = readKey();
        if (key.empty()) {
            untimedWait();
            waitForEvent(lineLookMs);
            continue;
        }
        if (key == "\r") break;
        if (key == "\b") {
            if (!typed.empty()) typed.pop_back();
        } else if (key.size() == 1 && static_cast<unsigned char>(key[0]) >= 32) {
            typed += key;
        }
    }
    console_.echoInput(typed, false);
    return typed;
}

int LinePlatform::startProgram(const std::string& /*path*/) {
    return ENOSYS;
}

void LinePlatform::noteHangUp() {
    if (hangUpTraced_) return;
    hangUpTraced_ = true;
    trace_.hangup();
}

void LinePlatform::switchMouseReports(bool on) {
    if (on == mouseReportsOn_) return;
    mouseReportsOn_ = on;
    if (on) {
        line().write(mouseReportsOnBytes);
        noteMouseReports(line().outputDescriptor());
    } else if (line().dropped()) {
        // The line writes nothing more once it dropped; a terminal whose input ended may
        // still show what comes, so the switch-off gets one try.
        switchMouseReportsOffAtOnce();
    } else {
        noteMouseReports(-1);
        line().write(mouseReportsOffBytes);
    }
}

void LinePlatform::endOutput() {
    beforeWait();
    if (atEnd_) atEnd_();
    switchMouseReports(false);
    Platform::endOutput();
}

}  // namespace ehoardy::platform::line
