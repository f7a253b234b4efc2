// The end of play, the farewell screen and the closing steps.
#include "control/EndOfPlay.h"

#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "platform/RunEnd.h"
#include "records/Bulletins.h"
#include "records/HallOfFame.h"
#include "records/HighScores.h"
#include "records/MakeUpDays.h"
#include "records/PlayerFile.h"

namespace ehoardy::control {

void endOfPlay(Run& run) {
    if (run.league.makeUpOffer) records::makeUpScreen(run);
    if (run.keys.mouseOn) run.pointer.hide();
    game::message(run, "Game over. View High Scores? (Y/n)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            records::showHighScores(run);
            thanksScreen(run, false);
        }
        if (key == "N") break;
    }
    game::message(run, "View Hall of Fame? (y/N)");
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
    run.screens.farewell(run.caller.info.firstName);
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
