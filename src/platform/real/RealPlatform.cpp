// Real time and real input: what an idle game waits on costs almost nothing.
#include "platform/real/RealPlatform.h"

#include "platform/ProgramStart.h"

namespace ehoardy::platform::real {

namespace {
constexpr auto pollSpacing = std::chrono::milliseconds(20);
}

RealPlatform::RealPlatform(std::unique_ptr<Display> display) : display_(std::move(display)) {}

RealPlatform::~RealPlatform() {
    display_->close();
}

void RealPlatform::poll() {
    if (display_->isOpen()) {
        MouseReading m = mouse_.read();
        display_->present(framebuffer_,
                          PointerView{mouse_.pointerVisible(), m.horizontal, m.vertical});
    }
    auto now = std::chrono::steady_clock::now();
    auto since = now - lastPoll_;
    int waitMs = 0;
    if (since < pollSpacing)
        waitMs = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(pollSpacing - since).count());
    if (display_->isOpen())
        display_->pumpEvents(waitMs);
    else if (waitMs > 0)
        terminal_.waitForInput(waitMs);
    lastPoll_ = std::chrono::steady_clock::now();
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
