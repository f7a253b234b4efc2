// The league's file names.
#include "rules/LeagueFileName.h"

#include <cctype>

namespace ehoardy::rules {

namespace {

// Builds the names league files travel under and recognises them in a folder. leagueFileName
// writes league, sender and sequence as base 36 digits; isLeagueFileName checks the league's two
// digits and only the form of the rest, since the hashed sender cannot be read back from a name.
constexpr std::string_view digits36 = "0123456789abcdefghijklmnopqrstuvwxyz";

std::string base36(uint64_t value, int width) {
    std::string text(static_cast<size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i) {
        // Filled from the right, so 7 in two places is "07"; digits beyond the width are dropped.
        text[static_cast<size_t>(i)] = digits36[value % 36];
        value /= 36;
    }
    return text;
}

bool isDigit36(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) ||
           (std::tolower(static_cast<unsigned char>(c)) >= 'a' &&
            std::tolower(static_cast<unsigned char>(c)) <= 'z');
}

// FNV-1a of the address's text: the same on every board.
uint32_t addressHash(const FtnAddress& address) {
    uint32_t hash = 2166136261u;
    for (char c : addressText(address)) {
        hash ^= static_cast<uint8_t>(c);
        hash *= 16777619u;
    }
    return hash;
}

constexpr uint64_t fourDigits = 36ull * 36 * 36 * 36;

}  // namespace

std::string leagueFileName(uint16_t league, const FtnAddress& sender, uint32_t sequence) {
    // 480972 gives "ab4c", so the name ends in "ab.h4c". After 1679615 the digits start again at
    // "0000".
    std::string sequenceDigits = base36(sequence % fourDigits, 4);
    return base36(league, 2) + base36(addressHash(sender) % fourDigits, 4) +
           sequenceDigits.substr(0, 2) + ".h" + sequenceDigits.substr(2);
}

bool isLeagueFileName(std::string_view name, uint16_t league) {
    // NAME.EXT, then binkd's ".N" when the name was taken.
    if (name.size() < 12 || name[8] != '.') return false;
    std::string prefix = base36(league, 2);
    for (size_t i = 0; i < 8; ++i) {
        if (!isDigit36(name[i])) return false;
        // The prefix is already lower case, so only the name's letter is folded.
        if (i < 2 && std::tolower(static_cast<unsigned char>(name[i])) != prefix[i]) return false;
    }
    if (std::tolower(static_cast<unsigned char>(name[9])) != 'h' || !isDigit36(name[10]) ||
        !isDigit36(name[11]))
        return false;
    std::string_view rest = name.substr(12);
    if (rest.empty()) return true;
    // ".1" passes; a lone "." does not.
    if (rest.size() < 2 || rest[0] != '.') return false;
    for (char c : rest.substr(1))
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace ehoardy::rules
