// Real time and real input: a wait sleeps on the window's events (or the terminal) until its
// own deadline, so what an idle or a busy game waits on costs almost nothing.
#include "platform/real/RealPlatform.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "platform/ProgramStart.h"
#include "platform/Signals.h"

namespace ehoardy::platform::real {

namespace {
// Frames drawn in a stretch of work without a wait are shown at most this often; every wait
// shows the frame before it sleeps.
constexpr auto presentSpacing = std::chrono::milliseconds(15);

// A desktop menu starts a program with standard input on /dev/null (or none, which the entry
// opens on /dev/null): no terminal to type on, and no file or pipe that gives the lines.
bool standardInputGivesNothing() {
    struct stat input {};
    if (fstat(STDIN_FILENO, &input) != 0) return true;
    return S_ISCHR(input.st_mode) && isatty(STDIN_FILENO) == 0;
}
}  // namespace

RealPlatform::RealPlatform(std::unique_ptr<Display> display, std::span<const uint8_t> textGlyphs)
    : display_(std::move(display)), textGlyphs_(textGlyphs) {
    if (!textGlyphs_.empty() && display_->isWindow())
        console_.setFirstUse([this] { chooseTextScreen(); });
}

void RealPlatform::chooseTextScreen() {
    if (graphicsModeSet_ || !standardInputGivesNothing() || !display_->open()) return;
    console_.showOn(&textScreen_);
}

void RealPlatform::leaveTextScreen() {
    if (!showsTextScreen()) return;
    console_.showOn(nullptr);
    display_->redrawNext();
}

bool RealPlatform::setGraphicsMode() {
    graphicsModeSet_ = true;
    leaveTextScreen();
    return display_->open();
}

RealPlatform::~RealPlatform() {
    display_->close();
}

void RealPlatform::show(bool beforeSleep) {
    if (!display_->isOpen()) return;
    auto now = std::chrono::steady_clock::now();
    if (!beforeSleep && now - lastPresent_ < presentSpacing) return;
    if (showsTextScreen()) {
        if (drawnText_ != textScreen_.generation()) textScreen_.draw(textFrame_, textGlyphs_);
        drawnText_ = textScreen_.generation();
        display_->present(textFrame_, PointerView{});
    } else {
        MouseReading m = mouse_.read();
        display_->present(framebuffer_,
                          PointerView{mouse_.pointerVisible(), m.horizontal, m.vertical});
    }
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
    if (!key.empty()) readText_ = textScreen_.generation();
    return key;
}

std::optional<std::string> RealPlatform::readWindowLine() {
    std::string line;
    for (;;) {
        if (display_->closeRequested() || callerLeft()) return std::nullopt;
        std::string key = display_->takeKey();
        if (key.empty()) {
            // No time limit: the window's events wake the wait.
            waitForEvent(1000);
            poll();
            continue;
        }
        if (key == "\r") break;
        if (key == "\b") {
            if (!line.empty()) {
                line.pop_back();
                textScreen_.eraseBack();
            }
            continue;
        }
        auto c = static_cast<unsigned char>(key[0]);
        // The line stays on its row, the last column kept for the cursor.
        if (key.size() == 1 && c >= 32 && c < 127 &&
            textScreen_.cursorColumn() < TextScreen::columns - 1) {
            line += key;
            textScreen_.write(key);
        }
    }
    console_.echoInput(line, true);
    readText_ = textScreen_.generation();
    return line;
}

std::optional<std::string> RealPlatform::readLine() {
    console_.beforeInput();
    if (showsTextScreen()) return readWindowLine();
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
    leaveTextScreen();
    display_->close();
    return replaceProcess(*this, path);
}

void RealPlatform::holdUnreadText() {
    if (!showsTextScreen() || readText_ == textScreen_.generation()) return;
    show(true);
    while (!display_->closeRequested() && !callerLeft()) {
        display_->pumpEvents(1000);
        if (!display_->takeKey().empty()) break;
        show(false);
    }
}

void RealPlatform::shutdown() {
    holdUnreadText();
    Platform::shutdown();
    display_->close();
}

}  // namespace ehoardy::platform::real
