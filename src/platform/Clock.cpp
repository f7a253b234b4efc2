// The system clock and the text forms of a clock reading.
#include "platform/Clock.h"

#include <cstdio>
#include <ctime>

namespace ehoardy::platform {

std::string ClockReading::timeOfDay() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hour % 100, minute % 100, second % 100);
    return text;
}

std::string ClockReading::date() const {
    char text[16];
    std::snprintf(text, sizeof text, "%02d-%02d-%04d", month % 100, day % 100, year % 10000);
    return text;
}

ClockReading readSystemClock() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    ClockReading reading;
    reading.year = local.tm_year + 1900;
    reading.month = local.tm_mon + 1;
    reading.day = local.tm_mday;
    reading.hour = local.tm_hour;
    reading.minute = local.tm_min;
    reading.second = local.tm_sec;
    reading.secondsSinceMidnight = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
                                   static_cast<double>(now.tv_nsec) / 1e9;
    return reading;
}

int64_t secondsSinceEpoch(const ClockReading& reading) {
    std::tm local{};
    local.tm_year = reading.year - 1900;
    local.tm_mon = reading.month - 1;
    local.tm_mday = reading.day;
    local.tm_hour = reading.hour;
    local.tm_min = reading.minute;
    local.tm_sec = reading.second;
    local.tm_isdst = -1;  // the zone's rule for that day decides
    return static_cast<int64_t>(mktime(&local));
}

}  // namespace ehoardy::platform
