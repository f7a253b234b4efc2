// The bookings of a game's end on the caller's record: a win, a loss, a forfeit.
#pragma once

#include <cstdint>

#include "rules/PlayerRecord.h"

namespace ehoardy::rules {

// The month's score is held at the 32-bit limits, and the wins stop at their most (4,194,303):
// a record an outside program left at the edge takes its bookings without overflowing.
//
// A win counts 10 points a point of the final score, less 95,000.
void recordWin(PlayerRecord& record, int32_t playerScore);
// A loss counts 47,500 less 5 points a point of the computer's score, never below 0 in all;
// the losses stop at 511 (they fill the low 9 bits).
void recordLoss(PlayerRecord& record, int32_t computerScore);
// A forfeit uses up one more game of the day; with the penalty it costs 10,000 points (never
// below 0). Whether the month's score was booked (and the record is to be written).
bool recordForfeit(PlayerRecord& record, bool penalised);

// What a run changed on its player's record since `before` (the record as the run last read
// or wrote it), put onto the record `now` as the file holds it at the next write: another
// node's games of the same player stay booked, and a game that outlasted the month's rollover
// books onto the player's record in the new month's file (a new record there) without
// carrying last month's totals over. Scores, wins, losses, days played and the day's games
// move by what the run added; days played this month and a new last date come from the run.
// A run that changed nothing gives `now`; a record that nobody else changed (`now` equal to
// `before`) gives `mine`.
PlayerRecord mergeBookings(const PlayerRecord& now, const PlayerRecord& before,
                           const PlayerRecord& mine);

}  // namespace ehoardy::rules
