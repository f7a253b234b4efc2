// The league's months.
#include "rules/LeagueMonths.h"

#include <array>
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

YearMonth boardMonthOf(const CalendarDate& today, const std::optional<HallOfFameEntry>& newest) {
    YearMonth thisMonth = monthOf(today);
    if (!newest || monthArchived(today.month, *newest)) return thisMonth;
    return thisMonth.previous();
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
