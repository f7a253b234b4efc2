// Real time and real input: a wait sleeps on the window's events (or the terminal) until its
// own deadline, so what an idle or a busy game waits on costs almost nothing.
#include "platform/real/RealPlatform.h"

#include <utility>

#include "platform/ProgramStart.h"

namespace ehoardy::platform::real {

namespace {
// Frames drawn in a stretch of work without a wait are shown at most this often; every wait
// shows the frame before it sleeps.
constexpr auto presentSpacing = std::chrono::milliseconds(15);
}  // namespace

RealPlatform::RealPlatform(std::unique_ptr<Display> display) : display_(std::move(display)) {}

RealPlatform::~RealPlatform() {
    display_->close();
}

void RealPlatform::show(bool beforeSleep) {
    if (!display_->isOpen()) return;
    auto now = std::chrono::steady_clock::now();
    if (!beforeSleep && now - lastPresent_ < presentSpacing) return;
    MouseReading m = mouse_.read();
    display_->present(framebuffer_, PointerView{mouse_.pointerVisible(), m.horizontal, m.vertical});
    lastPresent_ = now;
}

void RealPlatform::poll() {
    show(false);
    if (display_->isOpen()) display_->pumpEvents(0);
}

void RealPlatform::waitForEvent(int maxMs) {
    // A click shorter than one poll was reported held; its release is already in and must be
    // read now, not after the next event.
    if (std::exchange(releaseUnread_, false)) return;
    if (maxMs <= 0) return;
    show(true);
    if (display_->isOpen())
        display_->pumpEvents(maxMs);
    else
        terminal_.waitForInput(maxMs);
}

ClockReading RealPlatform::readClock() {
    poll();
    return readSystemClock();
}

std::string RealPlatform::readKey() {
    // The program waits on the keyboard: a line written without a line end is shown now.
    console_.beforeInput();
    poll();
    std::string key = display_->isOpen() ? display_->takeKey() : terminal_.readKey();
    return key;
}

std::optional<std::string> RealPlatform::readLine() {
    console_.beforeInput();
    auto line = terminal_.readLine();
    if (line) console_.echoInput(*line, terminal_.echoesLines());
    return line;
}

MouseReading RealPlatform::mouseRead() {
    poll();
    if (auto host = display_->takePointerChange()) {
        mouse_.hostMoved(host->horizontal, host->vertical);
        mouse_.hostButtons(host->buttons);
        releaseUnread_ = display_->pointerChangePending();
    }
    return mouse_.read();
}

int RealPlatform::startProgram(const std::string& path) {
    display_->close();
    return replaceProcess(*this, path);
}

void RealPlatform::shutdown() {
    Platform::shutdown();
    display_->close();
}

}  // namespace ehoardy::platform::real
