// The league's months.
#include "rules/LeagueMonths.h"

#include <array>
#include <cstdio>
#include <string>

namespace ehoardy::rules {

std::string monthText(const YearMonth& month) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    if (month.month < 1 || month.month > 12) return std::to_string(month.year);
    return std::string(names[static_cast<size_t>(month.month - 1)]) + " " +
           std::to_string(month.year);
}

YearMonth monthOf(const CalendarDate& date) {
    return {date.year, date.month};
}

YearMonth boardMonthOf(const CalendarDate& today, const std::optional<HallOfFameEntry>& newest,
                       std::string_view newestPlayed) {
    YearMonth thisMonth = monthOf(today);
    if (!newest || monthArchived(today.month, *newest)) return thisMonth;
    char todayText[16];
    std::snprintf(todayText, sizeof todayText, "%02d-%02d-%04d", today.month, today.day,
                  today.year);
    LeagueMonth league = leagueMonthAgainst(todayText, *newest, newestPlayed);
    // mm-yyyy; a month field that names no month leaves last month, as the month check's
    // rollover takes it for a past one.
    const std::string& known = league.monthAndYear;
    if (known.size() < 7 || known[2] != '-') return thisMonth.previous();
    return {std::stoi(known.substr(3)), std::stoi(known.substr(0, 2))};
}

MonthStanding monthStanding(const YearMonth& month, const CalendarDate& today) {
    YearMonth current = monthOf(today);
    if (month == current) return MonthStanding::current;
    if (month == current.next()) return MonthStanding::next;
    if (month > current) return MonthStanding::toCome;
    if (month == current.previous() && today.day <= openDaysAfterMonth) return MonthStanding::open;
    return MonthStanding::closed;
}

}  // namespace ehoardy::rules
