// The scripted platform without a screen.
#include "platform/script/ScriptedScreenlessPlatform.h"

#include "platform/script/ScriptFile.h"

namespace ehoardy::platform::script {

// Gives a screenless program the virtual clock: each clock read polls the runner, and each file
// step asks it whether to fail.
ScriptedScreenlessPlatform::ScriptedScreenlessPlatform(std::vector<ScriptLine> lines,
                                                       VirtualMs clockStart)
    : runner_(std::move(lines), clockStart, ".", framebuffer_, mouse_) {}

ClockReading ScriptedScreenlessPlatform::readClock() {
    // Polling first makes the returned reading include this poll's advance.
    runner_.poll();
    return runner_.clock();
}

std::optional<int> ScriptedScreenlessPlatform::injectedFailure(FileOp op, std::string_view name) {
    return scriptedStep(runner_, trace_, op, name);
}

}  // namespace ehoardy::platform::script
