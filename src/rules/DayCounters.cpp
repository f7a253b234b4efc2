// The counting of days and games, and the rules of the make-up days.
#include "rules/DayCounters.h"

#include <algorithm>
#include <array>

#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

int32_t dayBit(int day) {
    return static_cast<int32_t>(uint32_t{1} << (day - 1));
}

}  // namespace

int dayOf(const std::string& date) {
    return static_cast<int>(numericValue(date.substr(3, 2)));
}

int monthOf(const std::string& date) {
    return static_cast<int>(numericValue(date.substr(0, 2)));
}

std::optional<std::string> monthName(int month) {
    static constexpr std::array<const char*, 12> names = {
        "January", "February", "March",     "April",   "May",      "June",
        "July",    "August",   "September", "October", "November", "December"};
    if (month < 1 || month > 12) return std::nullopt;
    return names[static_cast<size_t>(month - 1)];
}

void newDayReset(PlayerRecord& record, const std::string& today) {
    if (record.lastDate == today) return;
    ++record.daysPlayed;
    record.gamesToday = 0;
    record.lastDate = today;
    record.daysMask |= dayBit(dayOf(today));
    record.makeUpsToday = 0;
}

bool dayPlayed(const PlayerRecord& record, int day) {
    return (record.daysMask & dayBit(day)) != 0;
}

bool makeUpOffered(const PlayerRecord& record, const Config& config) {
    return record.makeUpsToday < roundHalfEven16(numericValue(config.makeUpAllowance()));
}

int calendarDays(const std::string& today) {
    return std::min(dayOf(today), 31);
}

bool anyDayMissed(const PlayerRecord& record, int days) {
    for (int d = 1; d <= days; ++d)
        if (!dayPlayed(record, d)) return true;
    return false;
}

MakeUpChoice judgeMakeUpDay(const PlayerRecord& record, std::string_view entry, int days) {
    double chosen = numericValue(entry);
    if (chosen < 1 || chosen > days) return {0, "Invalid entry. Try again."};
    int day = static_cast<int>(chosen);
    if (dayPlayed(record, day)) return {0, "You've played that day. Try again."};
    return {day, nullptr};
}

void bookMakeUpDay(PlayerRecord& record, int day) {
    record.daysMask |= dayBit(day);
    record.gamesToday = 1;
    ++record.daysPlayed;
    ++record.makeUpsToday;
}

}  // namespace ehoardy::rules
