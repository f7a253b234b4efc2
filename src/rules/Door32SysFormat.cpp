// DOOR32.SYS: a text file of 11 lines, the drop file of today's boards (telnet and serial).
#include <limits>

#include "rules/DropFileFormats.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

constexpr int commLocal = 0;
constexpr int commTelnet = 2;

// The connection text of a caller who is not at the console: the rate's digits. Telnet boards
// have no modem and often write 0, which must not read as local (a rate of 0 is the console
// in other drop files), so a missing rate names the kind of line instead.
std::string connectionText(int commType, double rate) {
    if (rate >= 1) return std::to_string(roundHalfEven(rate));
    return commType == commTelnet ? "TCP" : "COM";
}

// 0 plain, 2 AVATAR; every other value (1 ANSI, 3 RIP and 4 MaxGfx, whose terminals show
// ANSI, anything unknown) ANSI.
int16_t emulationOf(double value) {
    int16_t emulation = roundHalfEven16(value);
    return emulation == 0 || emulation == 2 ? emulation : int16_t{1};
}

// The socket's number as the board wrote it; -1 for a number no descriptor can have.
int32_t handleOf(double value) {
    if (value < 0 || value > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(roundHalfEven(value));
}

}  // namespace

ParseResult parseDoor32Sys(std::span<const std::string> lines, CallerInfo& caller) {
    if (lines.size() < 11) return {};
    int commType = roundHalfEven16(numericValue(lines[0]));
    caller.socketHandle = commType == commTelnet ? handleOf(numericValue(lines[1])) : -1;
    if (commType == commLocal)
        caller.setConnection("LOCAL");
    else
        caller.setConnection(connectionText(commType, numericValue(lines[2])));
    caller.localDisplay = 0;
    // Boards that collect no real name leave line 6 empty and put the handle on line 7.
    storeAndSplitName(caller, blankName(lines[5]) ? lines[6] : lines[5]);
    caller.minutesLeft = roundHalfEven16(numericValue(lines[8]));
    caller.emulation = emulationOf(numericValue(lines[9]));
    // The node stands for the port in the error log: node 1 is port 0, as COM1 is.
    int node = roundHalfEven16(numericValue(lines[10]));
    caller.comPort = static_cast<int16_t>(node > 0 ? node - 1 : 0);
    return {};
}

}  // namespace ehoardy::rules
