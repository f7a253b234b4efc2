// Start-up, the title loop and the menu loop.
#include "session/StartUp.h"

#include "files/ConfigFile.h"
#include "files/HallOfFameFile.h"
#include "files/HandOffFile.h"
#include "files/PlayerFile.h"
#include "session/CallerIdentity.h"
#include "session/EndOfPlay.h"
#include "session/GameBoard.h"
#include "session/GameStart.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"
#include "shared/Text.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::session {

namespace {

void setUpGraphics(Run& run) {
    guarded(run, 287, [&] { run.screens.setUp(); });
    run.graphicsMode = true;
}

// Returns when the scores or the instructions were shown: the title comes again.
void menuLoop(Run& run) {
    for (;;) {
        std::string key = waitForKey(run, false);
        run.screens.menuKey(key);
        if (key == "1" || key == "\r") startGame(run);
        if (key == "2") {
            showHighScores(run);
            return;
        }
        if (key == "3") {
            showInstructions(run);
            return;
        }
        if (key == "4") thanksScreen(run, true);
        run.screens.menuKey("1");
    }
}

[[noreturn]] void titleLoop(Run& run) {
    for (;;) {
        run.screens.title();
        showStatusLine(run);
        run.screens.version();
        waitSeconds(run, 2);
        files::monthCheck(run.folder(), run.platform, run.playerFile, run.league);
        run.league.gamesAllowed = run.config.gamesAllowed();
        run.screens.mainMenu();
        menuLoop(run);
    }
}

}  // namespace

void runProgram(Run& run, const std::string& typedCommandLine) {
    run.game.random.seed(run.platform.secondsSinceMidnight());
    run.keys.minuteMark = run.platform.timeOfDay().substr(3, 2);
    run.config = files::readConfig(run.folder());
    guarded(run, 10, [&] { identifyCaller(run, typedCommandLine); });
    run.playerFile.open(run.league).close();
    if (run.league.playerCount == 0) run.league.playerCount = 1;
    run.league.ranking.resize(run.league.playerCount);
    if (run.caller.info.connection.find("LOC") != std::string::npos)
        run.caller.info.setConnection("LOCAL");
    if (run.caller.info.connection != "LOCAL") {
        files::handOffCaller(run.folder(), run.platform, run.caller);
        closeAndEnd(run);
    }
    run.caller.info.emulation = 5;
    setUpGraphics(run);
    guarded(run, 50, [&] { run.screens.loadPictures(run.files); });
    titleLoop(run);
}

}  // namespace ehoardy::session
