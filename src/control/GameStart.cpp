// The start of a game: the caller's record for today, the board, the day's allowance.
#include "control/GameStart.h"

#include "control/EndOfPlay.h"
#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "game/GameFlow.h"
#include "records/PlayerFile.h"
#include "rules/DayCounters.h"

namespace ehoardy::control {

namespace {

// A new caller whom the full league cannot take: told so on the board, then the end of play,
// with nothing booked and no make-up days offered.
[[noreturn]] void leagueFull(Run& run) {
    game::message(run, "The league is full this month.");
    waitSeconds(run, 3);
    run.league.makeUpOffer = false;
    endOfPlay(run);
}

}  // namespace

void startGame(Run& run) {
    run.keys.mouseOn = false;
    run.keys.mouseAvailable = false;
    run.keys.mouseOn = run.pointer.reset();
    if (run.keys.mouseOn) {
        run.pointer.placeOnBoard();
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

    game::openBoard(run);
    game::showPlayerName(run);
    showMinutes(run);
    game::showDelayIndicator(run);
    if (run.league.callerRecordNumber == 0) leagueFull(run);
    ++run.league.callerRecord.gamesToday;
    records::writePlayer(run, 70);
    if (run.league.gamesAllowed < run.league.callerRecord.gamesToday) endOfPlay(run);
    game::showDayCounters(run);
    game::showDaysPlayed(run);
    run.game.firstPlayer = -1;
    game::playGame(run);
}

}  // namespace ehoardy::control
