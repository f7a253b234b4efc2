// The configuration's lines, their bounds and the games a day.
#include "rules/Config.h"

#include <algorithm>

#include "shared/Text.h"

namespace ehoardy::rules {

int16_t Config::gamesAllowed() const {
    return roundHalfEven16(numericValue(gamesPerDay()));
}

void Config::applyBounds() {
    if (numericValue(lines[4]) < 0) lines[4] = "1";
    if (numericValue(lines[4]) > 10) lines[4] = "10";
    if (numericValue(lines[5]) < 0) lines[5] = "0";
    if (numericValue(lines[5]) > 10) lines[5] = "10";
}

Config parseConfig(std::span<const std::string, Config::lineCount> lines) {
    Config config;
    std::copy(lines.begin(), lines.end(), config.lines.begin());
    config.applyBounds();
    return config;
}

std::optional<std::string> withConfigLine(std::string_view bytes, size_t number,
                                          std::string_view text) {
    auto lines = textLines(bytes);
    if (lines.size() < Config::lineCount || number < 1 || number > lines.size())
        return std::nullopt;
    std::string_view line = lines[number - 1];
    auto at = static_cast<size_t>(line.data() - bytes.data());
    std::string changed(bytes);
    changed.replace(at, line.size(), text);
    return changed;
}

}  // namespace ehoardy::rules
