// DOOR.SYS: a text file of at least 20 lines.
#include "rules/DropFileFormats.h"
#include "shared/Text.h"

namespace ehoardy::rules {

ParseResult parseDoorSys(std::span<const std::string> lines, CallerInfo& caller) {
    if (lines.size() < 20) return {};
    const std::string& port = lines[0];
    caller.setConnection(lines[1]);
    if (port.find('0') != std::string::npos)
        caller.setConnection("LOCAL");
    else
        caller.comPort = static_cast<int16_t>(
            roundHalfEven16(numericValue(port.size() >= 4 ? port.substr(3, 1) : "")) - 1);
    caller.localDisplay = lines[5] == "Y" ? -1 : 0;
    storeAndSplitName(caller, lines[9]);
    caller.minutesLeft = roundHalfEven16(numericValue(lines[18]));
    caller.emulation = lines[19] == "GR" ? 1 : 0;
    return {};
}

}  // namespace ehoardy::rules
