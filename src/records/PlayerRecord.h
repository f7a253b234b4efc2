// A player's month in the league: the 53-byte record of "hoplayer.dta".
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace ehoardy::records {

struct PlayerRecord {
    static constexpr size_t bytes = 53;
    static constexpr size_t nameWidth = 25;
    static constexpr size_t dateWidth = 10;

    std::string name = std::string(nameWidth, ' ');      // blank-padded full name
    std::string lastDate = std::string(dateWidth, ' ');  // mm-dd-yyyy of the last game start
    int32_t monthScore = 0;
    int32_t daysMask = 0;  // bit d-1 set: day d of the month counts as played
    int16_t daysPlayed = 0;
    int16_t gamesToday = 0;
    int16_t makeUpsToday = 0;
    int32_t wonLost = 0;  // games won * 512 + games lost

    int wins() const { return wonLost / 512; }
    int losses() const { return wonLost % 512; }

    std::array<uint8_t, bytes> encode() const;
    static PlayerRecord decode(const uint8_t* record);
};

}  // namespace ehoardy::records
