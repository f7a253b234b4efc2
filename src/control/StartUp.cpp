// Start-up, the title loop and the menu loop.
#include "control/StartUp.h"

#include "control/CallerIdentity.h"
#include "control/ConfigFile.h"
#include "control/EndOfPlay.h"
#include "control/ErrorTrap.h"
#include "control/GameStart.h"
#include "control/HandOff.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/Instructions.h"
#include "records/PlayerFile.h"
#include "shared/Text.h"

namespace ehoardy::control {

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
            records::showHighScores(run);
            return;
        }
        if (key == "3") {
            records::showInstructions(run);
            return;
        }
        if (key == "4") thanksScreen(run, true);
        run.screens.menuKey("1");
    }
}

[[noreturn]] void titleLoop(Run& run) {
    for (;;) {
        run.screens.title();
        game::showStatusLine(run);
        run.screens.version();
        waitSeconds(run, 2);
        records::monthCheck(run);
        run.league.gamesAllowed = run.config.gamesAllowed();
        run.screens.mainMenu();
        menuLoop(run);
    }
}

}  // namespace

void runProgram(Run& run, const std::string& typedCommandLine) {
    run.game.random.seed(run.platform.secondsSinceMidnight());
    run.keys.minuteMark = run.platform.timeOfDay().substr(3, 2);
    readConfig(run);
    guarded(run, 10, [&] { identifyCaller(run, typedCommandLine); });
    records::openPlayerFile(run).close();
    if (run.league.playerCount == 0) run.league.playerCount = 1;
    run.league.ranking.resize(run.league.playerCount);
    if (run.caller.info.connection.find("LOC") != std::string::npos)
        run.caller.info.setConnection("LOCAL");
    if (run.caller.info.connection != "LOCAL") handOffCaller(run);
    run.caller.info.emulation = 5;
    setUpGraphics(run);
    guarded(run, 50, [&] { run.screens.loadPictures(run.files); });
    titleLoop(run);
}

}  // namespace ehoardy::control
