// The end of play, the farewell screen and the closing steps.
#include "session/EndOfPlay.h"

#include "files/BulletinFiles.h"
#include "files/HallOfFameFile.h"
#include "files/PlayerFile.h"
#include "platform/RunEnd.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/MakeUpDays.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"

namespace ehoardy::session {

void endOfPlay(Run& run) {
    if (run.league.makeUpOffer) makeUpScreen(run);
    if (run.keys.mouseOn) run.pointer.hide();
    message(run, "Game over. View High Scores? (Y/n)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            showHighScores(run);
            thanksScreen(run, false);
        }
        if (key == "N") break;
    }
    message(run, "View Hall of Fame? (y/N)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y") {
            showHallOfFame(run);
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
        run.playerFile.write(run.league, 110);
    }
    files::writeBulletins(run.folder(), run.playerFile, run.league, run.config);
    closeAndEnd(run);
}

void closeAndEnd(Run& /*run*/) {
    // Files are closed as they go out of scope while the run unwinds to the entry.
    throw platform::RunEnd{0};
}

}  // namespace ehoardy::session
