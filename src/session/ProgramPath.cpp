// The program's path as one loop over its states: title, menu, game start, game, after a
// game, end of play, farewell and closing steps. Each state's step returns the next state.
// The key input's ends (the caller idle, out of time or gone) leave from inside any wait and
// are answered here with the closing steps.
#include "session/ProgramPath.h"

#include <string>

#include "files/BulletinFiles.h"
#include "files/HallOfFameFile.h"
#include "look/ScreenTexts.h"
#include "session/CallerNotices.h"
#include "session/GameBoard.h"
#include "session/GameFlow.h"
#include "session/GameStart.h"
#include "session/KeyInput.h"
#include "session/MakeUpDays.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"
#include "session/StartUp.h"

namespace ehoardy::session {

namespace {

enum class State {
    title,         // the title screen and the month check
    menu,          // the main menu
    gameStart,     // the caller's record for today and the board
    game,          // one game
    afterGame,     // play again, while the day allows
    endOfPlay,     // the make-up days, then the high scores and the hall of fame
    farewell,      // the farewell, then the closing steps
    quitFarewell,  // the farewell after the menu's quit entry, with no closing steps
    closingSteps,  // the caller's record and the bulletins brought up to date
    end,
};

// The farewell to the caller by first name, on a screen of its own.
void farewell(Run& run) {
    run.screens.clear();
    run.screens.texts(look::farewell(run.caller.info.firstName));
}

State title(Run& run) {
    run.screens.title();
    showStatusLine(run);
    run.screens.version();
    waitSeconds(run, 2);
    files::monthCheck(run.folder(), run.platform, run.playerFile, run.league);
    run.league.gamesAllowed = run.config.gamesAllowed();
    run.screens.mainMenu();
    return State::menu;
}

// The scores and the instructions return to the title; other keys are answered again.
State menu(Run& run) {
    for (;;) {
        std::string key = waitForKey(run, false);
        run.screens.texts(look::menuKey(key));
        if (key == "1" || key == "\r") return State::gameStart;
        if (key == "2") {
            showHighScores(run);
            return State::title;
        }
        if (key == "3") {
            showInstructions(run);
            return State::title;
        }
        if (key == "4") return State::quitFarewell;
        run.screens.texts(look::menuKey("1"));
    }
}

State game(Run& run) {
    switch (playGame(run)) {
        case GameEnd::playerWon:
        case GameEnd::computerWon:
            return State::afterGame;
        case GameEnd::forfeited:
            break;
    }
    return State::endOfPlay;
}

State afterGame(Run& run) {
    clearMessage(run);
    ++run.league.callerRecord.gamesToday;
    if (run.league.gamesAllowed < run.league.callerRecord.gamesToday) return State::endOfPlay;
    showMessage(run, "Play again? (Y/n)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            showDayCounters(run);
            return State::game;
        }
        if (key == "N") {
            run.league.makeUpOffer = false;
            return State::endOfPlay;
        }
    }
}

// A make-up day chosen plays its game; then the two questions, each leading to the farewell.
State endOfPlay(Run& run) {
    if (run.league.makeUpOffer && makeUpScreen(run)) return State::game;
    if (run.keys.mouseOn) run.pointer.hide();
    message(run, "Game over. View High Scores? (Y/n)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y" || key == "\r") {
            showHighScores(run);
            return State::farewell;
        }
        if (key == "N") break;
    }
    message(run, "View Hall of Fame? (y/N)");
    for (;;) {
        std::string key = waitForKey(run, true);
        if (key == "Y") {
            showHallOfFame(run);
            return State::farewell;
        }
        if (key == "N" || key == "\r") return State::farewell;
    }
}

// A make-up day's game counts all three games of the day.
void closingSteps(Run& run) {
    if (run.league.makeUpGameActive) {
        run.league.callerRecord.gamesToday = 3;
        run.playerFile.writeCaller(run.league, Section::closingSteps);
    }
    files::writeBulletins(run.folder(), run.playerFile, run.league, run.config);
}

State step(Run& run, State state) {
    switch (state) {
        case State::title:
            return title(run);
        case State::menu:
            return menu(run);
        case State::gameStart:
            return startGame(run) == GameStartEnd::play ? State::game : State::endOfPlay;
        case State::game:
            return game(run);
        case State::afterGame:
            return afterGame(run);
        case State::endOfPlay:
            return endOfPlay(run);
        case State::farewell:
            farewell(run);
            return State::closingSteps;
        case State::quitFarewell:
            farewell(run);
            return State::end;
        case State::closingSteps:
            closingSteps(run);
            return State::end;
        case State::end:
            break;
    }
    return State::end;
}

void fromTitle(Run& run) {
    try {
        for (State state = State::title; state != State::end;)
            state = step(run, state);
    } catch (const CallerLeaves&) {
        closingSteps(run);
    }
}

}  // namespace

void runProgram(Run& run, const std::string& typedCommandLine) {
    CallerNotices notices(run);
    if (startUp(run, typedCommandLine)) fromTitle(run);
}

void runRemoteProgram(Run& run) {
    startUpRemote(run);
    fromTitle(run);
}

}  // namespace ehoardy::session
