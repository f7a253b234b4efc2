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
#include "control/TitleScreen.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/Instructions.h"
#include "records/PlayerFile.h"
#include "shared/Text.h"

namespace ehoardy::control {

namespace {

void setUpGraphics(Run& run) {
    guarded(run, 287, [&] { display::setUpScreen(run.platform, run.surface); });
    run.graphicsMode = true;
}

// Returns when the scores or the instructions were shown: the title comes again.
void menuLoop(Run& run) {
    for (;;) {
        std::string key = waitForKey(run, false);
        run.text.draw(22, 44, 15, 1, key);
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
        run.text.draw(22, 44, 15, 1, "1");
    }
}

[[noreturn]] void titleLoop(Run& run) {
    for (;;) {
        run.surface.clear();
        titleScreen(run);
        statusLine(run);
        run.text.setShadow(true);
        run.text.draw(5, 62, 14, 1, "EGA v1.2");
        waitSeconds(run, 2);
        records::monthCheck(run);
        run.gamesAllowed = run.config.gamesAllowed();
        mainMenu(run);
        menuLoop(run);
    }
}

}  // namespace

void runProgram(Run& run, const std::string& typedCommandLine) {
    run.game.random.seed(run.platform.secondsSinceMidnight());
    run.minuteMark = run.platform.timeOfDay().substr(3, 2);
    readConfig(run);
    guarded(run, 10, [&] { identifyCaller(run, typedCommandLine); });
    records::openPlayerFile(run).close();
    if (run.playerCount == 0) run.playerCount = 1;
    run.ranking.resize(run.playerCount);
    if (run.caller.connection.find("LOC") != std::string::npos) run.caller.setConnection("LOCAL");
    if (run.caller.connection != "LOCAL") handOffCaller(run);
    run.caller.emulation = 5;
    setUpGraphics(run);
    run.dice = guarded(run, 50, [&] { return display::loadDieImages(run.files); });
    titleLoop(run);
}

}  // namespace ehoardy::control
