// CALLINFO.BBS: a text file of at least 29 lines.
#include "rules/DropFileFormats.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

std::string connectionForBaudCode(int code) {
    switch (code) {
        case 0:
            return "2400";
        case 1:
            return "300";
        case 2:
            return "1200";
        case 3:
            return "9600";
        case 5:
            return "LOCAL";
        default:
            return "";
    }
}

}  // namespace

ParseResult parseCallInfo(std::span<const std::string> lines, CallerInfo& caller) {
    if (lines.size() < 29) return {};
    storeAndSplitName(caller, lines[0]);
    caller.setConnection(connectionForBaudCode(roundHalfEven16(numericValue(itemOf(lines[1])))));
    caller.minutesLeft = roundHalfEven16(numericValue(itemOf(lines[4])));
    caller.emulation = itemOf(lines[5]) == "COLOR" ? 1 : 0;
    if (lines[27] == "LOCAL")
        caller.setConnection("LOCAL");
    else
        caller.comPort = static_cast<int16_t>(portDigitValue(lines[28]) - 1);
    caller.localDisplay = -1;
    return {};
}

}  // namespace ehoardy::rules
