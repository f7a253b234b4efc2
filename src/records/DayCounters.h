// The daily allowance and the make-up days: the new-day reset of the caller's record, the day
// counters on the board, the calendar of missed days, and the names of the months.
#pragma once

#include <optional>
#include <string>

#include "rules/PlayerRecord.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

// Brings a record to `today` (mm-dd-yyyy): one more day played, no games and no make-ups
// yet, today's bit set. A record already on today is left as it is.
void newDayReset(rules::PlayerRecord& record, const std::string& today);
void showDayCounters(control::Run& run);
// "January" to "December"; nothing for any other number.
std::optional<std::string> monthName(int month);
// The make-up days screen. Returns when nothing can be made up or the player quits it;
// after a chosen day it plays that day's game and does not return.
void makeUpScreen(control::Run& run);

}  // namespace ehoardy::records
