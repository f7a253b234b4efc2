// The run's plain text screen, waits and hand-off, as the error trap uses them.
#include "session/Run.h"

#include "files/HandOffFile.h"

namespace ehoardy::session {

void Run::clearPlain() {
    if (graphicsMode)
        screens.clearPlain();
    else
        platform.console().clear();
}

void Run::printPlain(std::string_view text) {
    if (graphicsMode)
        screens.printPlain(text);
    else
        platform.console().write(text, 7, 0, true);
}

void Run::waitSeconds(int seconds) {
    session::waitSeconds(*this, seconds);
}

void Run::writeHandOff() {
    files::writeHandOff(files, caller, handOffLock);
}

void Run::startRemoteEdition() {
    files::startRemoteEdition(platform, files, handOffLock);
    handOffLock.release();
}

}  // namespace ehoardy::session
