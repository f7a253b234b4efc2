// The players' table and tab-separated lines.
#include "rules/PlayerListing.h"

#include <charconv>

#include "rules/CallerInfo.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

void appendNumber(std::string& out, int64_t value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

void appendPadded(std::string& out, std::string_view text, size_t width, bool right) {
    size_t pad = width > text.size() ? width - text.size() : 0;
    if (right) out.append(pad, ' ');
    out += text;
    if (!right) out.append(pad, ' ');
}

// The table's columns: rank, name, score, won/lost, days, last played.
constexpr size_t rankWidth = 4;
constexpr size_t scoreWidth = 14;  // "-2,147,483,648"
constexpr size_t wonLostWidth = 10;
constexpr size_t daysWidth = 5;
constexpr const char* gap = "  ";

void appendRow(std::string& out, std::string_view rank, std::string_view name,
               std::string_view score, std::string_view wonLost, std::string_view days,
               std::string_view lastPlayed) {
    appendPadded(out, rank, rankWidth, true);
    out += gap;
    appendPadded(out, name, PlayerRecord::nameWidth, false);
    appendPadded(out, score, scoreWidth, true);
    appendPadded(out, wonLost, wonLostWidth, true);
    appendPadded(out, days, daysWidth, true);
    out += gap;
    out += lastPlayed;
    out += '\n';
}

}  // namespace

std::string listedText(std::string_view stored) {
    return trimRight(withoutControlCharacters(stored));
}

std::string playersTsv(const Ranking& ranking, int players) {
    std::string out;
    out.reserve(static_cast<size_t>(players) * 64);
    for (int rank = 1; rank <= players; ++rank) {
        const Ranking::Entry& entry = ranking[rank];
        appendNumber(out, rank);
        out += '\t';
        out += listedText(entry.name);
        out += '\t';
        appendNumber(out, entry.score);
        out += '\t';
        appendNumber(out, PlayerRecord::winsOf(entry.wonLost));
        out += '\t';
        appendNumber(out, PlayerRecord::lossesOf(entry.wonLost));
        out += '\t';
        appendNumber(out, entry.daysPlayed);
        out += '\t';
        out += withoutControlCharacters(entry.date);
        out += '\n';
    }
    return out;
}

std::string playersTable(const Ranking& ranking, int players) {
    if (players <= 0) return "Nobody has played this month.\n";
    std::string out;
    out.reserve(static_cast<size_t>(players + 1) * 80);
    appendRow(out, "Rank", "Name", "Score", "Won/Lost", "Days", "Last played");
    for (int rank = 1; rank <= players; ++rank) {
        const Ranking::Entry& entry = ranking[rank];
        std::string wonLost = std::to_string(PlayerRecord::winsOf(entry.wonLost)) + "/" +
                              std::to_string(PlayerRecord::lossesOf(entry.wonLost));
        appendRow(out, std::to_string(rank), listedText(entry.name), formatThousands(entry.score),
                  wonLost, std::to_string(entry.daysPlayed), listedText(entry.date));
    }
    return out;
}

}  // namespace ehoardy::rules
