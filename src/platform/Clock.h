// One reading of the time-of-day clock, in the forms the game uses.
#pragma once

#include <cstdint>
#include <string>

namespace ehoardy::platform {

struct ClockReading {
    int year = 2026;
    int month = 1;
    int day = 1;
    int hour = 0;
    int minute = 0;
    int second = 0;
    double secondsSinceMidnight = 0.0;

    std::string timeOfDay() const;  // hh:mm:ss
    std::string date() const;       // mm-dd-yyyy
};

// The local time of the system clock.
ClockReading readSystemClock();

// A reading of local time in seconds since 1970-01-01 00:00 UTC, by the system's time zone.
int64_t secondsSinceEpoch(const ClockReading& reading);

}  // namespace ehoardy::platform
