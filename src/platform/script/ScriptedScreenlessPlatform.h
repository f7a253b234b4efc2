// A program without a screen in the scripted mode: the virtual clock, and the script's lines
// that take effect without input (`fail`, `failstep`, `killstep`, `stopstep`, `tracesteps`), so
// that its file steps are listed, failed and killed as the game's are.
#pragma once

#include <vector>

#include "platform/ScreenlessPlatform.h"
#include "platform/script/ScriptRunner.h"

namespace ehoardy::platform::script {

class ScriptedScreenlessPlatform : public ScreenlessPlatform {
  public:
    ScriptedScreenlessPlatform(std::vector<ScriptLine> lines, VirtualMs clockStart);

    // Every read of the clock is one poll, as in the game's scripted mode.
    ClockReading readClock() override;
    // The virtual clock moves only with reads: there is nothing to sleep on.
    void waitForEvent(int /*maxMs*/) override {}
    std::optional<int> injectedFailure(FileOp op, std::string_view name) override;

  private:
    ScriptRunner runner_;
};

}  // namespace ehoardy::platform::script
