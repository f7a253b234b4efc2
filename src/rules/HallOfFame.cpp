// The hall of fame's fields and lines.
#include "rules/HallOfFame.h"

#include "rules/DayCounters.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

// Reads fields as the sequential input of a text file does: a quoted field up to its closing
// quote (commas inside kept), an unquoted one up to a comma or the line end.
class FieldReader {
  public:
    explicit FieldReader(std::string_view text) : text_(text) {}

    bool atEnd() {
        size_t at = at_;
        while (at < text_.size() && (text_[at] == ' ' || text_[at] == '\r' || text_[at] == '\n'))
            ++at;
        return at >= text_.size();
    }

    // False when the text ended before the field.
    bool next(std::string& field) {
        while (at_ < text_.size() &&
               (text_[at_] == ' ' || text_[at_] == '\r' || text_[at_] == '\n'))
            ++at_;
        if (at_ >= text_.size()) return false;
        field.clear();
        if (text_[at_] == '"') {
            size_t close = text_.find('"', at_ + 1);
            if (close == std::string_view::npos) close = text_.size();
            field = std::string(text_.substr(at_ + 1, close - at_ - 1));
            at_ = close + 1;
            while (at_ < text_.size() && text_[at_] != ',' && text_[at_] != '\n')
                ++at_;
        } else {
            size_t end = at_;
            while (end < text_.size() && text_[end] != ',' && text_[end] != '\r' &&
                   text_[end] != '\n')
                ++end;
            field = trimRight(text_.substr(at_, end - at_));
            at_ = end;
        }
        if (at_ < text_.size() && text_[at_] == ',') ++at_;
        return true;
    }

  private:
    std::string_view text_;
    size_t at_ = 0;
};

}  // namespace

std::string fieldText(std::string_view text) {
    std::string field(text);
    for (char& c : field) {
        if (c == '"') c = '\'';
        if (c == '\r' || c == '\n') c = ' ';
    }
    return field;
}

std::string entryLine(const HallOfFameEntry& entry) {
    return "\"" + fieldText(entry.month) + "\",\"" + fieldText(entry.champion) + "\",\"" +
           fieldText(entry.scoreText) + "\"\r\n";
}

HallOfFameEntries parseEntries(std::string_view text) {
    HallOfFameEntries parsed;
    FieldReader reader(text);
    while (!reader.atEnd()) {
        HallOfFameEntry entry;
        if (!reader.next(entry.month) || !reader.next(entry.champion) ||
            !reader.next(entry.scoreText)) {
            parsed.cutShort = true;
            break;
        }
        parsed.entries.push_back(entry);
    }
    return parsed;
}

int lastMonthOf(int month) {
    return month == 1 ? 12 : month - 1;
}

HallOfFameEntry seedEntry(int month) {
    return {month == 1 ? "12" : numberText(lastMonthOf(month)), "Nobody", "0"};
}

bool monthArchived(int month, const HallOfFameEntry& newest) {
    // Compared as numbers: a month field of any size or with a fraction is simply another month.
    return numericValue(newest.month) == lastMonthOf(month);
}

bool seedOnly(int entries, const HallOfFameEntry& newest) {
    return entries == 1 && newest.champion == "Nobody";
}

std::optional<std::string> entryMonthName(const HallOfFameEntry& entry) {
    double month = numericValue(entry.month);
    if (!(month >= 1 && month < 13)) return std::nullopt;
    return monthName(static_cast<int>(month));
}

HallOfFameEntry championEntry(int month, const Ranking& ranking) {
    // A quote in the name is an apostrophe in the file, a line end a blank.
    return {std::to_string(lastMonthOf(month)), trimRight(fieldText(ranking[1].name)),
            formatThousands(ranking[1].score)};
}

std::vector<HallOfFameEntry> historyAfterRollover(const std::vector<HallOfFameEntry>& entries,
                                                  const HallOfFameEntry& champion) {
    std::vector<HallOfFameEntry> history;
    if (entries.empty() || !seedOnly(static_cast<int>(entries.size()), entries.back()))
        history = entries;
    history.push_back(champion);
    if (history.size() > static_cast<size_t>(keptEntries))
        history.erase(history.begin(), history.end() - keptEntries);
    return history;
}

std::string historyText(const std::vector<HallOfFameEntry>& entries) {
    std::string text;
    for (const HallOfFameEntry& entry : entries)
        text += entryLine(entry);
    return text;
}

bool rolloverOf(const std::vector<HallOfFameEntry>& history,
                const std::vector<HallOfFameEntry>& entries) {
    return !history.empty() && historyAfterRollover(entries, history.back()) == history;
}

}  // namespace ehoardy::rules
