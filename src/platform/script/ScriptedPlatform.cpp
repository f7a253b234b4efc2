// The scripted platform: every read of the keyboard, the mouse or the clock is one poll.
#include "platform/script/ScriptedPlatform.h"

#include <csignal>
#include <cstdlib>

#include "platform/ProgramStart.h"
#include "platform/RunEnd.h"
#include "platform/script/ScriptFile.h"

namespace ehoardy::platform::script {

ScriptedPlatform::ScriptedPlatform(std::vector<ScriptLine> lines, VirtualMs clockStart,
                                   std::string shotsFolder, std::unique_ptr<Display> display)
    : runner_(std::move(lines), clockStart, std::move(shotsFolder), framebuffer_, mouse_),
      display_(std::move(display)) {
    trace_.setShownListener([this](std::string_view text) { runner_.shown(text); });
}

ScriptedPlatform::~ScriptedPlatform() {
    trace_.setShownListener(nullptr);
    display_->close();
}

void ScriptedPlatform::poll() {
    runner_.poll();
    // A window, when there is one, is only for watching: shown now and then, never waited on.
    if (display_->isOpen() && display_->isWindow()) {
        auto now = std::chrono::steady_clock::now();
        if (now - lastShown_ > std::chrono::milliseconds(15)) {
            MouseReading m = mouse_.read();
            display_->present(framebuffer_,
                              PointerView{mouse_.pointerVisible(), m.horizontal, m.vertical});
            display_->pumpEvents(0);
            display_->takeKey();
            lastShown_ = now;
        }
    }
}

ClockReading ScriptedPlatform::readClock() {
    poll();
    return runner_.clock();
}

std::string ScriptedPlatform::readKey() {
    // The program waits on the keyboard: a line written without a line end is shown now.
    console_.beforeInput();
    poll();
    // The board hangs up: the program gets its SIGHUP, as from a board.
    if (runner_.takeHangUp()) std::raise(SIGHUP);
    std::string key = runner_.takeKey();
    return key;
}

std::optional<std::string> ScriptedPlatform::readLine() {
    console_.beforeInput();
    for (;;) {
        poll();
        // The board hangs up during the name entry: it ends as on a terminal.
        if (runner_.takeHangUp()) {
            std::raise(SIGHUP);
            return std::nullopt;
        }
        if (auto line = runner_.takeLine()) {
            console_.echoInput(*line, false);
            return line;
        }
        if (runner_.exhausted()) throw HarnessStop{"script exhausted"};
    }
}

void ScriptedPlatform::waitForEvent(int /*maxMs*/) {
    // A hang-up reaches a waiting program as well as a reading one.
    if (runner_.takeHangUp()) std::raise(SIGHUP);
}

void ScriptedPlatform::untimedWait() {
    if (runner_.exhausted()) throw HarnessStop{"script exhausted"};
}

MouseReading ScriptedPlatform::mouseRead() {
    poll();
    return runner_.readMouse();
}

std::optional<int> ScriptedPlatform::injectedFailure(FileOp op, std::string_view name) {
    return scriptedStep(runner_, trace_, op, name);
}

int ScriptedPlatform::startProgram(const std::string& path) {
    display_->close();
    // The remote edition goes on with the script where this run stopped, at its time.
    setenv("EHOARDY_SCRIPT_AT", std::to_string(runner_.resumeLine()).c_str(), 1);
    setenv("EHOARDY_CLOCK", clockStartText(runner_.now()).c_str(), 1);
    return replaceProcess(*this, path);
}

void ScriptedPlatform::shutdown() {
    Platform::shutdown();
    display_->close();
}

}  // namespace ehoardy::platform::script
