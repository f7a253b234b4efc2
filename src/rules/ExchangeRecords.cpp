// The exchange's key file and its record of what was listed.
#include "rules/ExchangeRecords.h"

#include <algorithm>
#include <charconv>

#include "rules/Base64.h"

namespace ehoardy::rules {

namespace {

constexpr std::string_view keyHeading = "hoardy-league secret key 1\n";

}  // namespace

std::string keyFileText(const KeySeed& seed) {
    return std::string(keyHeading) + base64Text(seed) + "\n";
}

std::optional<KeySeed> keySeedOf(std::string_view text) {
    if (text.substr(0, keyHeading.size()) != keyHeading) return std::nullopt;
    text.remove_prefix(keyHeading.size());
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    auto bytes = base64Bytes(text);
    if (!bytes || bytes->size() != KeySeed{}.size()) return std::nullopt;
    KeySeed seed{};
    std::copy(bytes->begin(), bytes->end(), seed.begin());
    std::fill(bytes->begin(), bytes->end(), uint8_t{0});
    return seed;
}

std::string listedSequencesText(const ListedSequences& listed) {
    std::string text;
    for (const auto& [address, sequence] : listed)
        text += addressText(address) + " " + std::to_string(sequence) + "\n";
    return text;
}

ListedSequences parseListedSequences(std::string_view text) {
    ListedSequences listed;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        size_t blank = line.find(' ');
        if (blank == std::string_view::npos) continue;
        auto address = parseFtnAddress(line.substr(0, blank));
        std::string_view digits = line.substr(blank + 1);
        uint32_t sequence = 0;
        auto [at, error] = std::from_chars(digits.data(), digits.data() + digits.size(), sequence);
        if (address && error == std::errc() && at == digits.data() + digits.size())
            listed[*address] = sequence;
    }
    return listed;
}

}  // namespace ehoardy::rules
