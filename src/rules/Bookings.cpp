// The month's score and the games won and lost.
#include "rules/Bookings.h"

namespace ehoardy::rules {

void recordWin(PlayerRecord& record, int32_t playerScore) {
    record.wonLost += 512;
    record.monthScore += 10 * playerScore - 95000;
}

void recordLoss(PlayerRecord& record, int32_t computerScore) {
    // A 512th loss would carry into the wins.
    if (record.losses() < 511) record.wonLost += 1;
    record.monthScore += 47500 - 5 * computerScore;
    if (record.monthScore < 0) record.monthScore = 0;
}

bool recordForfeit(PlayerRecord& record, bool penalised) {
    ++record.gamesToday;
    if (!penalised) return false;
    record.monthScore -= 10000;
    if (record.monthScore < 0) record.monthScore = 0;
    return true;
}

}  // namespace ehoardy::rules
