// The start of a game: the caller's record for today, the board, the day's allowance.
#include "control/GameStart.h"

#include "control/EndOfPlay.h"
#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"
#include "game/Board.h"
#include "game/GameFlow.h"
#include "game/MessageLine.h"
#include "records/DayCounters.h"
#include "records/PlayerFile.h"
#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::control {

namespace {

// A new caller whom the full league cannot take: told so on the board, then the end of play,
// with nothing booked and no make-up days offered.
[[noreturn]] void leagueFull(Run& run) {
    game::clearMessage(run);
    game::showMessage(run, "The league is full this month.");
    waitSeconds(run, 3);
    run.league.makeUpOffer = false;
    endOfPlay(run);
}

}  // namespace

void startGame(Run& run) {
    run.screen.text.setShadow(false);
    run.keys.mouseOn = false;
    run.keys.mouseAvailable = false;
    run.keys.mouseOn = run.screen.mouse.reset() == 1;
    if (run.keys.mouseOn) {
        run.screen.mouse.setHorizontalRange(0, 639);
        run.screen.mouse.setVerticalRange(0, 335);
        run.screen.mouse.setPosition(0, 0);
        run.keys.mouseAvailable = true;
    }
    {
        platform::File file = records::findOrAddPlayer(run);
        if (run.league.callerRecordNumber != 0) {
            rules::newDayReset(run.league.callerRecord, run.platform.date());
            guarded(run, 60, [&] { records::writePlayerInto(run, file); });
        }
    }
    run.league.ranking.resize(run.league.playerCount);

    run.screen.surface.clear();
    guarded(run, 0, [&] { display::loadScreenPlanes(run.files, run.screen.surface); });
    statusLine(run);
    game::showPlayerName(run);
    showMinutes(run);
    game::drawDelayIndicator(run);
    if (run.league.callerRecordNumber == 0) leagueFull(run);
    ++run.league.callerRecord.gamesToday;
    records::writePlayer(run, 70);
    if (run.league.gamesAllowed < run.league.callerRecord.gamesToday) endOfPlay(run);
    records::showDayCounters(run);
    run.screen.text.draw(10, 21, 0, 4, numberText(run.league.callerRecord.daysPlayed));
    run.game.firstPlayer = -1;
    game::playGame(run);
}

}  // namespace ehoardy::control
