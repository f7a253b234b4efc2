// The platform of the scripted mode: keyboard, line input and mouse from the script, the
// virtual clock, and the frame in memory (or also in a window, to watch).
#pragma once

#include <chrono>
#include <memory>

#include "platform/Display.h"
#include "platform/Platform.h"
#include "platform/Signals.h"
#include "platform/script/ScriptRunner.h"

namespace ehoardy::platform::script {

class ScriptedPlatform : public Platform {
  public:
    ScriptedPlatform(std::vector<ScriptLine> lines, VirtualMs clockStart, std::string shotsFolder,
                     std::unique_ptr<Display> display);
    ~ScriptedPlatform() override;

    ClockReading readClock() override;
    std::string readKey() override;
    std::optional<std::string> readLine() override;
    void untimedWait() override;
    // Returns at once (the clock moves with reads); a hangup line that is next is delivered.
    void waitForEvent(int maxMs) override;

    bool mouseDriverInstalled() override { return runner_.mousePresent(); }
    MouseReading mouseRead() override;

    bool setGraphicsMode() override { return display_->open(); }
    bool leaveRequested() override { return display_->closeRequested() || callerLeft(); }
    int startProgram(const std::string& path) override;
    std::optional<double> scriptedDraw() override { return runner_.nextDraw(); }
    std::optional<int> injectedFailure(FileOp op, std::string_view name) override;
    void shutdown() override;

  private:
    void poll();

    ScriptRunner runner_;
    std::unique_ptr<Display> display_;
    std::chrono::steady_clock::time_point lastShown_{};
};

}  // namespace ehoardy::platform::script
