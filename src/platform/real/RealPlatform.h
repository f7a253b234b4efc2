// The platform with the real clock: keys from the window, or from the terminal before the
// window is open (or when there is none). Started without a terminal (from a desktop menu), the
// plain text screen is drawn in the window too, which then becomes the graphics screen.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Signals.h"
#include "platform/real/TerminalInput.h"

namespace ehoardy::platform::real {

class RealPlatform : public Platform {
  public:
    // `textGlyphs`: the 8 by 14 glyphs of the plain text screen in the window; without them
    // the plain text screen is always standard output.
    explicit RealPlatform(std::unique_ptr<Display> display,
                          std::span<const uint8_t> textGlyphs = {});
    ~RealPlatform() override;

    ClockReading readClock() override;
    std::string readKey() override;
    std::optional<std::string> readLine() override;

    bool keyboardClosed() override { return !display_->isOpen() && terminal_.closed(); }
    void waitForEvent(int maxMs) override;

    bool mouseDriverInstalled() override { return display_->isWindow() && display_->isOpen(); }
    MouseReading mouseRead() override;

    bool setGraphicsMode() override;
    // The window closed, or the board hung up or ended the node (SIGHUP, SIGTERM).
    bool leaveRequested() override { return display_->closeRequested() || callerLeft(); }
    int startProgram(const std::string& path) override;
    void shutdown() override;

  private:
    // Every read is a poll: the window's events are handled without waiting, and the frame
    // is shown when it changed (at most every presentSpacing between waits).
    void poll();
    void show(bool beforeSleep);
    // At the first use of the plain text screen: the window's text screen, when there is no
    // terminal and no other input to read lines from, and a window opens.
    void chooseTextScreen();
    // Back to the terminal (the window closes, or shows graphics from now on).
    void leaveTextScreen();
    bool showsTextScreen() const { return console_.screen() == &textScreen_; }
    // A line typed in the window, echoed on its text screen; empty optional when the window
    // was closed.
    std::optional<std::string> readWindowLine();
    // Text the caller has not had a chance to read yet stays in the window until a key or the
    // window's closing.
    void holdUnreadText();

    std::unique_ptr<Display> display_;
    TerminalInput terminal_;
    std::span<const uint8_t> textGlyphs_;
    TextScreen textScreen_;
    Framebuffer textFrame_;
    uint64_t drawnText_ = ~uint64_t{0};
    uint64_t readText_ = 0;
    bool graphicsModeSet_ = false;
    std::chrono::steady_clock::time_point lastPresent_{};
    bool releaseUnread_ = false;
};

}  // namespace ehoardy::platform::real
