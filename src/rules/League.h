// The league part of a run: the month's players, the caller's record and its number, the
// ranking, last month's champion, and what the day allows.
#pragma once

#include <cstdint>

#include "rules/HallOfFame.h"
#include "rules/PlayerRecord.h"
#include "rules/Ranking.h"

namespace ehoardy::rules {

struct League {
    int16_t playerCount = 0;
    PlayerRecord callerRecord;
    int16_t callerRecordNumber = 0;  // from 1; 0 when the full league could not take the caller
    Ranking ranking;
    // The newest entry of the hall of fame read or written in this run: last month's champion.
    HallOfFameEntry newestEntry;
    int16_t gamesAllowed = 0;
    bool makeUpOffer = true;        // the end of play offers the make-up days
    bool makeUpGameActive = false;  // a make-up day's game was chosen: the day counts 3 games
    bool clockBehindNoted = false;  // the log has this run's record of a clock behind the league
};

}  // namespace ehoardy::rules
