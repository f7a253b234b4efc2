// The scripted caller's line: every read of the keys or the clock is one poll.
#include "platform/script/ScriptedLinePlatform.h"

#include <unistd.h>

#include "platform/RunEnd.h"
#include "platform/Signals.h"
#include "platform/line/DescriptorLine.h"
#include "platform/script/ScriptFile.h"

namespace ehoardy::platform::script {

ScriptedLinePlatform::ScriptedLinePlatform(std::vector<ScriptLine> lines, VirtualMs clockStart,
                                           std::string shotsFolder, int startLine)
    : line::LinePlatform(std::make_unique<line::DescriptorLine>(STDIN_FILENO, STDOUT_FILENO, false,
                                                                line::defaultWriteBoundMs)),
      runner_(std::move(lines), clockStart, std::move(shotsFolder), framebuffer_, mouse_,
              startLine) {
    trace_.setShownListener([this](std::string_view text) { runner_.shown(text); });
}

ScriptedLinePlatform::~ScriptedLinePlatform() {
    trace_.setShownListener(nullptr);
}

ClockReading ScriptedLinePlatform::readClock() {
    runner_.poll();
    return runner_.clock();
}

std::string ScriptedLinePlatform::readKey() {
    console_.beforeInput();
    beforeWait();
    runner_.poll();
    if (keyboard_.empty() && !hungUp_) {
        if (auto arrival = runner_.takeArrival()) {
            if (arrival->hangup)
                hangUp();
            else
                keyboard_.add(arrival->bytes, runner_.now());
        }
    }
    return keyboard_.take(runner_.now());
}

MouseReading ScriptedLinePlatform::mouseRead() {
    runner_.poll();
    return keyboard_.readMouse();
}

void ScriptedLinePlatform::hangUp() {
    hungUp_ = true;
    keyboard_.endOfInput();
    noteHangUp();
}

void ScriptedLinePlatform::waitForEvent(int /*maxMs*/) {
    beforeWait();
    if (keyboard_.empty() && !hungUp_ && runner_.takeHangUp()) hangUp();
}

void ScriptedLinePlatform::untimedWait() {
    if (runner_.exhausted()) throw HarnessStop{"script exhausted"};
}

bool ScriptedLinePlatform::leaveRequested() {
    if (callerLeft()) noteHangUp();
    return hungUp_ || callerLeft();
}

std::optional<int> ScriptedLinePlatform::injectedFailure(FileOp op, std::string_view name) {
    return scriptedStep(runner_, trace_, op, name);
}

}  // namespace ehoardy::platform::script
