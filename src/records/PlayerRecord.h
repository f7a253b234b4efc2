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

    // Divided by 512 rounded down, and what is left (0 to 511), whatever the sign.
    int wins() const { return winsOf(wonLost); }
    int losses() const { return lossesOf(wonLost); }
    static int winsOf(int32_t packed) { return static_cast<int>(packed >> 9); }
    static int lossesOf(int32_t packed) { return static_cast<int>(packed & 511); }

    std::array<uint8_t, bytes> encode() const;
    static PlayerRecord decode(const uint8_t* record);
};

}  // namespace ehoardy::records
