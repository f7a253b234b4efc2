// The hand-off file and the start of the remote edition in place of this program.
#include "control/HandOff.h"

#include <cstring>

#include "control/EndOfPlay.h"
#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "rules/HandOff.h"

namespace ehoardy::control {

void writeHandOff(Run& run) {
    platform::File file = run.files.create(handOffFileName);
    file.write(rules::handOffText(run.caller.info, run.caller.switches));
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
