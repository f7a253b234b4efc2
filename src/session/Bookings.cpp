// Booking a game's end on the record, the board and the player file.
#include "session/Bookings.h"

#include "rules/Bookings.h"
#include "session/GameBoard.h"
#include "session/Run.h"

namespace ehoardy::session {

void recordWin(Run& run, int32_t playerScore, Section section) {
    rules::recordWin(run.league.callerRecord, playerScore);
    showDayCounters(run);
    run.playerFile.writeCaller(run.league, section);
}

void recordLoss(Run& run, int32_t computerScore, Section section) {
    rules::recordLoss(run.league.callerRecord, computerScore);
    showDayCounters(run);
    run.playerFile.writeCaller(run.league, section);
}

void recordForfeit(Run& run, bool penalised, Section section) {
    if (!rules::recordForfeit(run.league.callerRecord, penalised)) return;
    showDayCounters(run);
    run.playerFile.writeCaller(run.league, section);
}

}  // namespace ehoardy::session
