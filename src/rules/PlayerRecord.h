// A player's month in the league: the 53-byte record of "hoplayer.dta".
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ehoardy::rules {

struct PlayerRecord {
    static constexpr size_t bytes = 53;
    static constexpr size_t nameWidth = 25;
    static constexpr size_t dateWidth = 10;
    // Where the fields lie in the record's bytes.
    static constexpr size_t nameAt = 0;
    static constexpr size_t dateAt = 25;
    static constexpr size_t scoreAt = 35;
    static constexpr size_t daysMaskAt = 39;
    static constexpr size_t daysPlayedAt = 43;
    static constexpr size_t gamesTodayAt = 45;
    static constexpr size_t makeUpsTodayAt = 47;
    static constexpr size_t wonLostAt = 49;

    std::string name = std::string(nameWidth, ' ');      // blank-padded full name
    std::string lastDate = std::string(dateWidth, ' ');  // mm-dd-yyyy of the last game start
    int32_t monthScore = 0;
    int32_t daysMask = 0;  // bit d-1 set: day d of the month counts as played
    int16_t daysPlayed = 0;
    int16_t gamesToday = 0;
    int16_t makeUpsToday = 0;
    int32_t wonLost = 0;  // games won * 512 + games lost

    bool operator==(const PlayerRecord&) const = default;

    // Divided by 512 rounded down, and what is left (0 to 511), whatever the sign.
    int wins() const { return winsOf(wonLost); }
    int losses() const { return lossesOf(wonLost); }
    static int winsOf(int32_t packed) { return static_cast<int>(packed >> 9); }
    static int lossesOf(int32_t packed) { return static_cast<int>(packed & 511); }

    std::array<uint8_t, bytes> encode() const;
    static PlayerRecord decode(const uint8_t* record);
    // A little-endian integer of the record's bytes at `at`.
    static int32_t int32At(const uint8_t* record, size_t at);
    static int16_t int16At(const uint8_t* record, size_t at);
};

// The whole file's records, as the steps see them.
//
// The players a file of `fileBytes` bytes numbers: its records, rounded halves to even.
int16_t playerCountOf(int64_t fileBytes);
// The index of the first of `count` records in a row whose 25 name bytes are `nameKey`'s (a
// name padded to the field); -1 when none is.
int findRecordByName(const uint8_t* records, int count, std::string_view nameKey);
// The record a new player starts from: the full name, no date, no score, no days and no
// games won or lost. The games and make-up games of today are left as they were.
void startNewRecord(PlayerRecord& record, std::string_view fullName);

}  // namespace ehoardy::rules
