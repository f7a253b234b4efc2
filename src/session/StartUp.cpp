// The start-up steps.
#include "session/StartUp.h"

#include "files/ConfigFile.h"
#include "files/HandOffFile.h"
#include "files/HandOffReading.h"
#include "platform/line/HandOffVariables.h"
#include "session/CallerIdentity.h"
#include "session/Run.h"

namespace ehoardy::session {

namespace {

// The random source and the minute clock, then the configuration.
void beginRun(Run& run) {
    run.game.random.seed(run.platform.secondsSinceMidnight());
    run.keys.minuteMark = run.platform.timeOfDay().substr(3, 2);
    run.config = files::readConfig(run.folder());
}

void countPlayers(Run& run) {
    run.playerFile.count(run.league);
    if (run.league.playerCount == 0) run.league.playerCount = 1;
    run.league.ranking.resize(run.league.playerCount);
}

// The screen and the front-end's pictures.
void setUpScreen(Run& run) {
    guarded(run, Section::graphicsMode, [&] { run.screens.setUp(); });
    run.graphicsMode = true;
    guarded(run, Section::startUp, [&] { run.screens.loadPictures(); });
}

}  // namespace

bool startUp(Run& run, const std::string& typedCommandLine) {
    files::removeHandOffLeftovers();
    beginRun(run);
    bool callerKnown = true;
    guarded(run, Section::configuration,
            [&] { callerKnown = identifyCaller(run, typedCommandLine); });
    if (!callerKnown) return false;
    countPlayers(run);
    if (run.caller.info.connection.find("LOC") != std::string::npos)
        run.caller.info.setConnection("LOCAL");
    // A telnet caller's socket (DOOR32.SYS, BBSDEV.DRP) and the terminal a BBSDEV.DRP
    // describes go with the caller to the remote edition.
    const rules::CallerInfo& info = run.caller.info;
    platform::line::passSocketToRemoteEdition(info.socketHandle);
    platform::line::passCallerTerminalToRemoteEdition(
        {std::string(rules::charsetName(info.charset)), info.screenColumns, info.screenRows});
    if (run.caller.info.connection != "LOCAL") {
        files::handOffCaller(run.folder(), run.platform, run.caller);
        return false;
    }
    run.caller.info.emulation = 5;
    setUpScreen(run);
    return true;
}

rules::Caller callerFromHandOff(Run& run) {
    files::readHandOff(run.folder(), run.caller);
    // The next caller's hand-off may go on once this one's file is read.
    platform::line::releaseHandOffLock();
    return run.caller;
}

void startUpRemote(Run& run) {
    beginRun(run);
    countPlayers(run);
    setUpScreen(run);
}

}  // namespace ehoardy::session
