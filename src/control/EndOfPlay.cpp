// The farewell screen and the closing steps.
#include "control/EndOfPlay.h"

#include "control/Run.h"
#include "platform/RunEnd.h"
#include "shared/Text.h"

namespace ehoardy::control {

void thanksScreen(Run& run, bool afterMenuQuit) {
    run.surface.clear();
    std::string name = trimRight(run.caller.firstName);
    run.text.draw(5, 30, 11, 0, "Thanks for playing, ");
    run.text.draw(5, 51, 15, 0, name);
    run.text.draw(5, 51 + static_cast<int>(name.size()), 11, 0, "!");
    run.text.draw(6, 24, 11, 0, "Performing house-keeping, please wait...");
    if (afterMenuQuit) closeAndEnd(run);
    houseKeeping(run);
}

void houseKeeping(Run& run) {
    closeAndEnd(run);
}

void closeAndEnd(Run& /*run*/) {
    // Files are closed as they go out of scope while the run unwinds to the entry.
    throw platform::RunEnd{0};
}

}  // namespace ehoardy::control
