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
    run.makeUpOffer = false;
    endOfPlay(run);
}

}  // namespace

void startGame(Run& run) {
    run.text.setShadow(false);
    run.mouseOn = false;
    run.mouseAvailable = false;
    run.mouseOn = run.mouse.reset() == 1;
    if (run.mouseOn) {
        run.mouse.setHorizontalRange(0, 639);
        run.mouse.setVerticalRange(0, 335);
        run.mouse.setPosition(0, 0);
        run.mouseAvailable = true;
    }
    {
        platform::File file = records::findOrAddPlayer(run);
        if (run.callerRecordNumber != 0) {
            rules::newDayReset(run.callerRecord, run.platform.date());
            guarded(run, 60, [&] { records::writePlayerInto(run, file); });
        }
    }
    run.ranking.resize(run.playerCount);

    run.surface.clear();
    guarded(run, 0, [&] { display::loadScreenPlanes(run.files, run.surface); });
    statusLine(run);
    game::showPlayerName(run);
    showMinutes(run);
    game::drawDelayIndicator(run);
    if (run.callerRecordNumber == 0) leagueFull(run);
    ++run.callerRecord.gamesToday;
    records::writePlayer(run, 70);
    if (run.gamesAllowed < run.callerRecord.gamesToday) endOfPlay(run);
    records::showDayCounters(run);
    run.text.draw(10, 21, 0, 4, numberText(run.callerRecord.daysPlayed));
    run.game.firstPlayer = -1;
    game::playGame(run);
}

}  // namespace ehoardy::control
