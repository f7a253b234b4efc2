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

// A date mm-dd-yyyy as a count of months (year * 12 + month - 1) and its day; nothing for a
// text of another form or a month or day out of the calendar's range.
struct MonthAndDay {
    int months = 0;
    int day = 0;
    auto operator<=>(const MonthAndDay&) const = default;
};

std::optional<MonthAndDay> dateOf(std::string_view date) {
    if (date.size() < 10 || date[2] != '-' || date[5] != '-') return std::nullopt;
    auto number = [&](size_t at, size_t width) -> std::optional<int> {
        int value = 0;
        for (size_t i = at; i < at + width; ++i) {
            if (date[i] < '0' || date[i] > '9') return std::nullopt;
            value = value * 10 + (date[i] - '0');
        }
        return value;
    };
    auto month = number(0, 2), day = number(3, 2), year = number(6, 4);
    if (!month || !day || !year || *month < 1 || *month > 12 || *day < 1 || *day > 31)
        return std::nullopt;
    return MonthAndDay{*year * 12 + *month - 1, *day};
}

// The months from `from` to the nearest month that is `month` (1 to 12) of some year, from
// six months back to five ahead.
int monthsToNearest(int from, int month) {
    int ahead = ((month - 1) - from % 12 + 12) % 12;
    return ahead >= 6 ? ahead - 12 : ahead;
}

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

LeagueMonth leagueMonthAgainst(std::string_view today, const HallOfFameEntry& newest,
                               std::string_view newestPlayed) {
    double entryMonth = numericValue(newest.month);
    std::optional<MonthAndDay> now = dateOf(today);
    if (!now || !(entryMonth >= 1 && entryMonth <= 12) ||
        entryMonth != static_cast<int>(entryMonth))
        return {};
    int leagueMonth = static_cast<int>(entryMonth) % 12 + 1;
    std::optional<MonthAndDay> played = dateOf(newestPlayed);
    int near = played ? played->months : now->months;
    int league = near + monthsToNearest(near, leagueMonth);
    std::string month = std::to_string(league % 12 + 1);
    return {now->months > league ? LeagueMonth::past : LeagueMonth::ahead,
            (month.size() < 2 ? "0" : "") + month + "-" + std::to_string(league / 12)};
}

std::string newestDate(const Ranking& ranking) {
    std::optional<MonthAndDay> newest;
    std::string text;
    for (int rank = 1; rank <= ranking.size(); ++rank) {
        std::string_view date = ranking[rank].date.view();
        std::optional<MonthAndDay> found = dateOf(date);
        if (found && (!newest || *found > *newest)) {
            newest = found;
            text = std::string(date);
        }
    }
    return text;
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
