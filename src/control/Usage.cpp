// The usage text and the credits.
#include "control/Usage.h"

#include "control/EndOfPlay.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "rules/Usage.h"

namespace ehoardy::control {

void printUsage(Run& run) {
    for (std::string_view line : rules::usageLines)
        run.platform.console().write(line, 7, 0, true);
}

void showCredits(Run& run) {
    platform::Console& console = run.platform.console();
    console.clear();
    console.write("", 7, 0, true);
    console.write("", 7, 0, true);
    console.write(rules::creditsText(), 7, 0, false);
    console.write("", 7, 0, true);
    console.write("", 7, 0, true);
    console.write("Press a key to continue...", 7, 0, false);
    waitAnyKey(run);
    closeAndEnd(run);
}

}  // namespace ehoardy::control
