// The league's calendar: which month a board's players are of, and which months' tables the
// coordinator still takes files into. A month's table stays open for a week after its end, for
// the boards whose players are still of it; then it is final and its leader is the champion.
#pragma once

#include <optional>
#include <string_view>

#include "rules/HallOfFame.h"
#include "rules/LeagueStandings.h"

namespace ehoardy::rules {

// A day of the calendar: today's, for the league's months and their days of grace, and the
// day a web page was made.
struct CalendarDate {
    int year = 0;
    int month = 0;
    int day = 0;
};
YearMonth monthOf(const CalendarDate& date);

// Days of grace after a month's end in which its table still takes a board's files.
constexpr int openDaysAfterMonth = 7;

// The month a board's player file is of, as the door's own month check sees it: this month
// once last month is archived (or while the hall of fame has no entry); else the league's
// month, the one after the newest entry's, in the year the newest date a player played
// (`newestPlayed`, mm-dd-yyyy, empty when none) puts it: a month past whose champion the
// board's next month check archives, or a month ahead of a clock that is behind the league.
YearMonth boardMonthOf(const CalendarDate& today, const std::optional<HallOfFameEntry>& newest,
                       std::string_view newestPlayed);

// Where a month stands for the coordinator on `today`.
enum class MonthStanding {
    toCome,   // after next month: no board can be there yet
    next,     // next month: a board ahead of the coordinator's clock; its file waits
    current,  // the league's month
    open,     // last month, within its week of grace
    closed,   // final
};
MonthStanding monthStanding(const YearMonth& month, const CalendarDate& today);

}  // namespace ehoardy::rules
