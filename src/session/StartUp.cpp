// The start-up steps.
#include "session/StartUp.h"

#include "files/ConfigFile.h"
#include "files/HandOffFile.h"
#include "session/CallerIdentity.h"
#include "session/Run.h"

namespace ehoardy::session {

bool startUp(Run& run, const std::string& typedCommandLine) {
    files::removeHandOffLeftovers();
    run.game.random.seed(run.platform.secondsSinceMidnight());
    run.keys.minuteMark = run.platform.timeOfDay().substr(3, 2);
    run.config = files::readConfig(run.folder());
    bool callerKnown = true;
    guarded(run, Section::configuration,
            [&] { callerKnown = identifyCaller(run, typedCommandLine); });
    if (!callerKnown) return false;
    run.playerFile.count(run.league);
    if (run.league.playerCount == 0) run.league.playerCount = 1;
    run.league.ranking.resize(run.league.playerCount);
    if (run.caller.info.connection.find("LOC") != std::string::npos)
        run.caller.info.setConnection("LOCAL");
    if (run.caller.info.connection != "LOCAL") {
        files::handOffCaller(run.folder(), run.platform, run.caller);
        return false;
    }
    run.caller.info.emulation = 5;
    guarded(run, Section::graphicsMode, [&] { run.screens.setUp(); });
    run.graphicsMode = true;
    guarded(run, Section::startUp, [&] { run.screens.loadPictures(run.files); });
    return true;
}

}  // namespace ehoardy::session
