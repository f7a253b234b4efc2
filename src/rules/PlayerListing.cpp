// The players' table and tab-separated lines.
#include "rules/PlayerListing.h"

#include <charconv>

#include "rules/CallerInfo.h"
#include "shared/CodePage437.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

void appendNumber(std::string& out, int64_t value) {
    char digits[24];
    auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out.append(digits, end);
}

// A field that is its bytes on every terminal: digits, commas, dates.
ShownField plain(std::string_view text) {
    return {std::string(text), text.size()};
}

// The table's columns: rank, name, score, won/lost, days, last played.
constexpr size_t rankWidth = 4;
constexpr size_t scoreWidth = 14;  // "-2,147,483,648"
constexpr size_t wonLostWidth = 10;
constexpr size_t daysWidth = 5;
constexpr const char* gap = "  ";

void appendRow(std::string& out, std::string_view rank, const ShownField& name,
               std::string_view score, std::string_view wonLost, std::string_view days,
               std::string_view lastPlayed) {
    appendPadded(out, plain(rank), rankWidth, true);
    out += gap;
    appendPadded(out, name, PlayerRecord::nameWidth, false);
    appendPadded(out, plain(score), scoreWidth, true);
    appendPadded(out, plain(wonLost), wonLostWidth, true);
    appendPadded(out, plain(days), daysWidth, true);
    out += gap;
    out += lastPlayed;
    out += '\n';
}

}  // namespace

std::string listedText(std::string_view stored) {
    return trimRight(withoutControlCharacters(stored));
}

ShownField shownName(std::string_view stored, ListingCharset charset) {
    std::string text = listedText(stored);
    // One character a byte either way.
    size_t columns = text.size();
    if (charset == ListingCharset::utf8) text = utf8FromCodePage437(text);
    return {text, columns};
}

ShownField shownSetting(std::string_view setting, ListingCharset charset) {
    std::string text = listedText(setting);
    if (charset == ListingCharset::utf8 && isCleanUtf8(text))
        return {text, utf8CharacterCount(text)};
    return shownName(text, charset);
}

void appendPadded(std::string& out, const ShownField& field, size_t width, bool right) {
    size_t pad = width > field.columns ? width - field.columns : 0;
    if (right) out.append(pad, ' ');
    out += field.text;
    if (!right) out.append(pad, ' ');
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

std::string playersTable(const Ranking& ranking, int players, ListingCharset charset) {
    if (players <= 0) return "Nobody has played this month.\n";
    std::string out;
    out.reserve(static_cast<size_t>(players + 1) * 80);
    appendRow(out, "Rank", plain("Name"), "Score", "Won/Lost", "Days", "Last played");
    for (int rank = 1; rank <= players; ++rank) {
        const Ranking::Entry& entry = ranking[rank];
        std::string wonLost = std::to_string(PlayerRecord::winsOf(entry.wonLost)) + "/" +
                              std::to_string(PlayerRecord::lossesOf(entry.wonLost));
        appendRow(out, std::to_string(rank), shownName(entry.name, charset),
                  formatThousands(entry.score), wonLost, std::to_string(entry.daysPlayed),
                  listedText(entry.date));
    }
    return out;
}

}  // namespace ehoardy::rules
