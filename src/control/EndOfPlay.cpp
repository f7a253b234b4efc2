// The end of play, the farewell screen and the closing steps.
#include "control/EndOfPlay.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/MessageLine.h"
#include "platform/RunEnd.h"
#include "records/Bulletins.h"
#include "records/DayCounters.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/PlayerFile.h"
#include "shared/Text.h"

namespace ehoardy::control {

void endOfPlay(Run& run) {
    if (run.league.makeUpOffer) records::makeUpScreen(run);
    if (run.keys.mouseOn) run.screen.mouse.hide();
    game::clearMessage(run);
    game::showMessage(run, "Game over. View High Scores? (Y/n)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            records::showHighScores(run);
            thanksScreen(run, false);
        }
        if (key == "N") break;
    }
    game::clearMessage(run);
    game::showMessage(run, "View Hall of Fame? (y/N)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y") {
            records::showHallOfFame(run);
            thanksScreen(run, false);
        }
        if (key == "N" || key == "\r") thanksScreen(run, false);
    }
}

void thanksScreen(Run& run, bool afterMenuQuit) {
    run.screen.surface.clear();
    std::string name = trimRight(run.caller.info.firstName);
    run.screen.text.draw(5, 30, 11, 0, "Thanks for playing, ");
    run.screen.text.draw(5, 51, 15, 0, name);
    run.screen.text.draw(5, 51 + static_cast<int>(name.size()), 11, 0, "!");
    run.screen.text.draw(6, 24, 11, 0, "Performing house-keeping, please wait...");
    if (afterMenuQuit) closeAndEnd(run);
    houseKeeping(run);
}

void houseKeeping(Run& run) {
    if (run.league.makeUpGameActive) {
        run.league.callerRecord.gamesToday = 3;
        records::writePlayer(run, 110);
    }
    records::writeBulletins(run);
    closeAndEnd(run);
}

void closeAndEnd(Run& /*run*/) {
    // Files are closed as they go out of scope while the run unwinds to the entry.
    throw platform::RunEnd{0};
}

}  // namespace ehoardy::control
