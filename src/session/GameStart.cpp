// The start of a game: the caller's record for today, the board, the day's allowance.
#include "session/GameStart.h"

#include "files/PlayerFile.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"

namespace ehoardy::session {

namespace {

// A new caller whom the full league cannot take: told so on the board, then the end of play,
// with nothing booked and no make-up days offered.
GameStartEnd leagueFull(Run& run) {
    message(run, "The league is full this month.");
    waitSeconds(run, 3);
    run.league.makeUpOffer = false;
    return GameStartEnd::endOfPlay;
}

}  // namespace

GameStartEnd startGame(Run& run) {
    run.keys.mouseOn = false;
    run.keys.mouseAvailable = false;
    if (run.pointer.reset()) {
        run.pointer.placeOnBoard();
        run.keys.mouseAvailable = true;
        run.keys.mouseOn = run.pointer.onAtStart();
    }
    run.playerFile.startToday(run.caller.info.fullName, run.platform.date(), run.league);
    run.league.ranking.resize(run.league.playerCount);

    openBoard(run);
    showPlayerName(run);
    showMinutes(run);
    showDelayIndicator(run);
    if (run.league.callerRecordNumber == 0) return leagueFull(run);
    ++run.league.callerRecord.gamesToday;
    run.playerFile.writeCaller(run.league, Section::gameStart);
    if (run.league.gamesAllowed < run.league.callerRecord.gamesToday)
        return GameStartEnd::endOfPlay;
    showDayCounters(run);
    showDaysPlayed(run);
    run.game.firstPlayer = -1;
    return GameStartEnd::play;
}

}  // namespace ehoardy::session
