// The bookings of a game's end as the board shows them: the caller's record booked, the day
// counters drawn again, the record written.
#pragma once

#include <cstdint>

#include "shared/ErrorNumbers.h"

namespace ehoardy::session {

class Run;

// Each writes the record in `section` of the error log; a forfeit without the penalty books
// one more game of the day and writes nothing.
void recordWin(Run& run, int32_t playerScore, Section section);
void recordLoss(Run& run, int32_t computerScore, Section section);
void recordForfeit(Run& run, bool penalised, Section section);

}  // namespace ehoardy::session
