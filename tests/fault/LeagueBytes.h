// The league's files as bytes, written and read by the fault tests with their own code (not
// the program's), so that a fault of the program's readers cannot hide a damaged file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ehoardy::fault {

// One 53-byte record of "hoplayer.dta": little-endian numbers after the name and the date.
struct PlayerBytes {
    static constexpr size_t size = 53;

    std::string name;  // without the blanks that pad it to 25
    std::string date = std::string(10, ' ');
    int32_t monthScore = 0;
    uint32_t daysMask = 0;
    int16_t daysPlayed = 0;
    int16_t gamesToday = 0;
    int16_t makeUpsToday = 0;
    int32_t wonLost = 0;

    std::string bytes() const;
    static PlayerBytes from(const std::string& record);
};

std::string playerFile(const std::vector<PlayerBytes>& players);

// What a player file holds, record by record; `partial` is the length of a last record cut
// short (0 when the file is whole).
struct PlayerFileContent {
    std::vector<std::string> records;  // 53 bytes each
    size_t partial = 0;
};
PlayerFileContent splitRecords(const std::string& bytes);
bool allNul(const std::string& record);
// The name of a record without its padding blanks.
std::string recordName(const std::string& record);

struct FameEntry {
    std::string month;
    std::string champion;
    std::string score;

    std::string line() const;  // "month","champion","score" CR LF
    bool operator==(const FameEntry&) const = default;
};

std::string hallOfFame(const std::vector<FameEntry>& entries);
// Empty optional when the bytes are not whole lines of three quoted fields.
std::optional<std::vector<FameEntry>> parseHallOfFame(const std::string& bytes);

// The end of a top-ten bulletin: the cursor to row 21, column 1, and the line end; and its
// start, the clear of the screen. 1 is ANSI, 2 AVATAR.
std::string bulletinStart(int emulation);
std::string bulletinEnd(int emulation);
// A bulletin of whole lines from its clear to its last cursor line, with at most ten players.
bool bulletinIsWhole(const std::string& bytes, int emulation);

}  // namespace ehoardy::fault
