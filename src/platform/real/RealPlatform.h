// The platform with the real clock: keys from the window, or from the terminal before the
// window is open (or when there is none).
#pragma once

#include <chrono>
#include <memory>

#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/real/TerminalInput.h"

namespace ehoardy::platform::real {

class RealPlatform : public Platform {
  public:
    explicit RealPlatform(std::unique_ptr<Display> display);
    ~RealPlatform() override;

    ClockReading readClock() override;
    std::string readKey() override;
    std::optional<std::string> readLine() override;

    bool keyboardClosed() override { return !display_->isOpen() && terminal_.closed(); }
    void waitForEvent(int maxMs) override;

    bool mouseDriverInstalled() override { return display_->isWindow() && display_->isOpen(); }
    MouseReading mouseRead() override;

    bool setGraphicsMode() override { return display_->open(); }
    bool leaveRequested() override { return display_->closeRequested(); }
    int startProgram(const std::string& path) override;
    void shutdown() override;

  private:
    // Every read is a poll: the window's events are handled without waiting, and the frame
    // is shown when it changed (at most every presentSpacing between waits).
    void poll();
    void show(bool beforeSleep);

    std::unique_ptr<Display> display_;
    TerminalInput terminal_;
    std::chrono::steady_clock::time_point lastPresent_{};
    bool releaseUnread_ = false;
};

}  // namespace ehoardy::platform::real
