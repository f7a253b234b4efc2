// The days of the month: the new-day reset of the caller's record, the days played, and the
// make-up days (whether they are offered, which day an entry names, the booking of one).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Config.h"
#include "rules/PlayerRecord.h"

namespace ehoardy::rules {

// The day and the month of a date mm-dd-yyyy.
int dayOf(const std::string& date);
int monthOf(const std::string& date);
// "January" to "December"; nothing for any other number.
std::optional<std::string> monthName(int month);

// Brings a record to `today` (mm-dd-yyyy): one more day played, no games and no make-ups
// yet, today's bit set. A record already on today is left as it is.
void newDayReset(PlayerRecord& record, const std::string& today);
// Day d of the month counts as played.
bool dayPlayed(const PlayerRecord& record, int day);

// The make-up screen is offered below the day's allowance of make-up games: at or above it
// (a sysop who lowers it during a day, 3 taken and 2 allowed, still has it apply) it is not.
// The allowance counts as its value rounded halves to even ("1.5" is 2).
bool makeUpOffered(const PlayerRecord& record, const Config& config);
// The calendar's days: 1 to today (31 at most).
int calendarDays(const std::string& today);
// Some day of the calendar was not played.
bool anyDayMissed(const PlayerRecord& record, int days);

// What an entered day gives: a day to make up, or why not.
struct MakeUpChoice {
    int day = 0;
    const char* refusal = nullptr;  // "Invalid entry. Try again." or "You've played that day..."
};
MakeUpChoice judgeMakeUpDay(const PlayerRecord& record, std::string_view entry, int days);
// The chosen day counts as played, with its one game and one more make-up game today.
void bookMakeUpDay(PlayerRecord& record, int day);

}  // namespace ehoardy::rules
