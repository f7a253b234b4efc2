// DOOR.SYS: a text file of at least 20 lines.
#include <vector>

#include "control/Run.h"
#include "door/DropFiles.h"
#include "shared/Text.h"

namespace ehoardy::door {

void readDoorSys(control::Run& run) {
    std::vector<std::string> lines = readDropFileLines(run, 20);
    if (lines.size() < 20) return;
    CallerInfo& caller = run.caller;
    const std::string& port = lines[0];
    caller.setConnection(lines[1]);
    if (port.find('0') != std::string::npos)
        caller.setConnection("LOCAL");
    else
        caller.comPort = static_cast<int16_t>(
            roundHalfEven16(numericValue(port.size() >= 4 ? port.substr(3, 1) : "")) - 1);
    caller.localDisplay = lines[5] == "Y" ? -1 : 0;
    storeAndSplitName(run, lines[9]);
    caller.minutesLeft = roundHalfEven16(numericValue(lines[18]));
    caller.emulation = lines[19] == "GR" ? 1 : 0;
}

}  // namespace ehoardy::door
