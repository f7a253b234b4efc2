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
    line(fixedWidth(c.connection, CallerInfo::connectionWidth));
    line(numberField(c.comPort));
    line(numberField(c.localDisplay));
    line(numberField(c.minutesLeft));
    line(numberField(c.emulation));
    line(numberField(switches.initFossil));
    line(numberField(switches.ctsFlow));
    line(switches.lockedBaud);
    return text;
}

}  // namespace ehoardy::rules
