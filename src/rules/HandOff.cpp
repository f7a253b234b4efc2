// The hand-off file's lines.
#include "rules/HandOff.h"

#include "shared/Text.h"

namespace ehoardy::rules {

std::string handOffText(const CallerInfo& c, const SwitchSet& switches) {
    std::string text;
    auto line = [&](std::string_view value) {
        text += value;
        text += "\r\n";
    };
    line(fixedWidth(c.dropFilePath, CallerInfo::dropFilePathWidth));
    line(fixedWidth(c.firstName, CallerInfo::firstNameWidth));
    line(fixedWidth(c.fullName, CallerInfo::fullNameWidth));
    // Five characters, or a rate of more digits whole.
    line(c.connection.size() > CallerInfo::connectionWidth
             ? c.connection
             : fixedWidth(c.connection, CallerInfo::connectionWidth));
    line(numberField(c.comPort));
    line(numberField(c.localDisplay));
    line(numberField(c.minutesLeft));
    line(numberField(c.emulation));
    line(numberField(switches.initFossil));
    line(numberField(switches.ctsFlow));
    line(switches.lockedBaud);
    return text;
}

void parseHandOff(std::span<const std::string, handOffLineCount> lines, Caller& caller) {
    CallerInfo& c = caller.info;
    auto number = [&](size_t line) { return roundHalfEven16(numericValue(lines[line - 1])); };
    c.setDropFilePath(lines[0]);
    c.setFirstName(lines[1]);
    c.setFullName(lines[2]);
    c.setConnection(lines[3]);
    c.comPort = number(5);
    c.localDisplay = number(6);
    c.minutesLeft = number(7);
    c.emulation = number(8);
    caller.switches.initFossil = number(9);
    caller.switches.ctsFlow = number(10);
    caller.switches.lockedBaud = lines[10].substr(0, 5);
    caller.dropFileTyped = trimRight(lines[0]);
}

}  // namespace ehoardy::rules
