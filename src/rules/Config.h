// The sysop's settings: the seven lines of "hoconfig.dta".
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ehoardy::rules {

struct Config {
    static constexpr size_t lineCount = 7;
    // Lines 1 to 7 as read; lines 1, 2 and 7 are reserved.
    std::array<std::string, lineCount> lines;

    const std::string& ansiBulletinPath() const { return lines[2]; }
    const std::string& avatarBulletinPath() const { return lines[3]; }
    const std::string& gamesPerDay() const { return lines[4]; }
    const std::string& makeUpAllowance() const { return lines[5]; }

    // Games a player may play a day: gamesPerDay rounded, halves to even.
    int16_t gamesAllowed() const;
    // The bounds, applied to the texts: games a day below 0 become "1", above 10 "10";
    // make-up games below 0 become "0", above 10 "10".
    void applyBounds();
};

// The settings from the file's seven lines, with the bounds applied.
Config parseConfig(std::span<const std::string, Config::lineCount> lines);

// The file's bytes with line `number` (from 1) holding `text` and every other byte kept, line
// ends included; nothing when the file has fewer than the seven lines the door reads.
std::optional<std::string> withConfigLine(std::string_view bytes, size_t number,
                                          std::string_view text);

}  // namespace ehoardy::rules
