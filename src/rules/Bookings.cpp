// The month's score and the games won and lost.
#include "rules/Bookings.h"

#include <algorithm>
#include <limits>

namespace ehoardy::rules {

namespace {

// A month score moved by `points`, held at the 32-bit limits: the record may come from an
// outside program with a score at the edge.
int32_t scorePlus(int32_t score, int64_t points) {
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(int64_t{score} + points, lowest, highest));
}

}  // namespace

void recordWin(PlayerRecord& record, int32_t playerScore) {
    // The wins fill the high bits: at their most they stay there.
    if (record.wonLost <= std::numeric_limits<int32_t>::max() - 512) record.wonLost += 512;
    record.monthScore = scorePlus(record.monthScore, 10 * int64_t{playerScore} - 95000);
}

void recordLoss(PlayerRecord& record, int32_t computerScore) {
    // A 512th loss would carry into the wins.
    if (record.losses() < 511) record.wonLost += 1;
    record.monthScore = scorePlus(record.monthScore, 47500 - 5 * int64_t{computerScore});
    if (record.monthScore < 0) record.monthScore = 0;
}

bool recordForfeit(PlayerRecord& record, bool penalised) {
    ++record.gamesToday;
    if (!penalised) return false;
    record.monthScore = scorePlus(record.monthScore, -10000);
    if (record.monthScore < 0) record.monthScore = 0;
    return true;
}

namespace {

template <class Int>
Int clamped(int64_t value) {
    return static_cast<Int>(std::clamp<int64_t>(value, std::numeric_limits<Int>::min(),
                                                std::numeric_limits<Int>::max()));
}

template <class Int>
Int moved(Int now, Int before, Int mine) {
    return clamped<Int>(int64_t{now} + (int64_t{mine} - int64_t{before}));
}

}  // namespace

PlayerRecord mergeBookings(const PlayerRecord& now, const PlayerRecord& before,
                           const PlayerRecord& mine) {
    if (now == before) return mine;
    PlayerRecord merged = now;
    int64_t score = int64_t{now.monthScore} + (int64_t{mine.monthScore} - before.monthScore);
    // A loss or a forfeit never takes the score below 0.
    if (mine.monthScore < before.monthScore && score < 0) score = 0;
    merged.monthScore = clamped<int32_t>(score);
    int64_t wins = int64_t{now.wins()} + (mine.wins() - before.wins());
    int64_t losses =
        std::clamp<int64_t>(int64_t{now.losses()} + (mine.losses() - before.losses()), 0, 511);
    merged.wonLost = clamped<int32_t>(wins * 512 + losses);
    merged.daysMask = now.daysMask | (mine.daysMask & ~before.daysMask);
    merged.daysPlayed = moved(now.daysPlayed, before.daysPlayed, mine.daysPlayed);
    merged.gamesToday = moved(now.gamesToday, before.gamesToday, mine.gamesToday);
    merged.makeUpsToday = moved(now.makeUpsToday, before.makeUpsToday, mine.makeUpsToday);
    if (mine.lastDate != before.lastDate) merged.lastDate = mine.lastDate;
    return merged;
}

}  // namespace ehoardy::rules
