// The remote edition's platform in the scripted mode: the caller's input from the script as
// the bytes a terminal sends, the virtual clock, and everything sent to the caller on
// standard output.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/line/LineKeyboard.h"
#include "platform/line/LinePlatform.h"
#include "platform/script/ScriptRunner.h"

namespace ehoardy::platform::script {

class ScriptedLinePlatform : public line::LinePlatform {
  public:
    // `startLine`: the script's line where the run goes on (EHOARDY_SCRIPT_AT).
    ScriptedLinePlatform(std::vector<ScriptLine> lines, VirtualMs clockStart,
                         std::string shotsFolder, int startLine);
    ~ScriptedLinePlatform() override;

    ClockReading readClock() override;
    // One arrival of the script (a key's bytes, a typed line, a bytes line, the hangup) is
    // taken when the keys of the one before are used up.
    std::string readKey() override;
    // The pointer as the script's mouse reports (in `bytes` lines) left it; one poll.
    MouseReading mouseRead() override;
    void untimedWait() override;
    // The virtual clock moves only with reads: nothing to sleep on, only the screen to send.
    // A hangup that is next drops the line here, as a real line is found dropped in a wait.
    void waitForEvent(int maxMs) override;
    bool leaveRequested() override;
    bool keyboardClosed() override { return hungUp_ && keyboard_.empty(); }

    void setShotWriter(const std::function<bool(const std::string& path)>& writer) override {
        runner_.setShotWriter(writer);
    }
    std::optional<double> scriptedDraw() override { return runner_.nextDraw(); }
    std::optional<int> injectedFailure(FileOp op, std::string_view name) override;

  private:
    void hangUp();

    ScriptRunner runner_;
    // Every arrival is whole: a sequence is never split over two.
    line::LineKeyboard keyboard_{0};
    bool hungUp_ = false;
};

}  // namespace ehoardy::platform::script
