// The hand-off file and the start of the remote edition in place of this program.
#include "control/HandOff.h"

#include <cstring>

#include "control/EndOfPlay.h"
#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "shared/Text.h"

namespace ehoardy::control {

std::string handOffText(const Run& run) {
    const rules::CallerInfo& c = run.caller;
    std::string text;
    auto line = [&](std::string_view value) {
        text += value;
        text += "\r\n";
    };
    line(fixedWidth(c.dropFilePath, rules::CallerInfo::dropFilePathWidth));
    line(fixedWidth(c.firstName, rules::CallerInfo::firstNameWidth));
    line(fixedWidth(c.fullName, rules::CallerInfo::fullNameWidth));
    line(fixedWidth(c.connection, rules::CallerInfo::connectionWidth));
    line(numberField(c.comPort));
    line(numberField(c.localDisplay));
    line(numberField(c.minutesLeft));
    line(numberField(c.emulation));
    line(numberField(run.switches.initFossil));
    line(numberField(run.switches.ctsFlow));
    line(run.switches.lockedBaud);
    return text;
}

void writeHandOff(Run& run) {
    platform::File file = run.files.create(handOffFileName);
    file.write(handOffText(run));
}

int startRemoteEdition(Run& run) {
    run.files.setLastFileName("hoardy");
    int err = run.platform.startProgram(remoteEditionPath);
    run.platform.console().write(std::string("The remote edition ") + remoteEditionPath +
                                     " cannot be started: " + std::strerror(err),
                                 7, 0, true);
    return err;
}

void handOffCaller(Run& run) {
    guarded(run, 50, [&] { writeHandOff(run); });
    guarded(run, 50, [&] {
        int err = startRemoteEdition(run);
        throw platform::StepFailure{platform::errorNumberForErrno(err), "exec ./hoardy"};
    });
    closeAndEnd(run);
}

}  // namespace ehoardy::control
