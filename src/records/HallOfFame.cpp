// Reading and writing the hall of fame, the month check and the hall-of-fame screen.
#include "records/HallOfFame.h"

#include <algorithm>

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"
#include "records/DayCounters.h"
#include "records/PlayerFile.h"
#include "shared/Text.h"

namespace ehoardy::records {

namespace {

constexpr int keptEntries = 12;

// Reads fields as the sequential input of a text file does: a quoted field up to its closing
// quote (commas inside kept), an unquoted one up to a comma or the line end.
class FieldReader {
  public:
    explicit FieldReader(const std::string& text) : text_(text) {}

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
            if (close == std::string::npos) close = text_.size();
            field = text_.substr(at_ + 1, close - at_ - 1);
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
    const std::string& text_;
    size_t at_ = 0;
};

struct Parsed {
    std::vector<HallOfFameEntry> entries;
    bool cutShort = false;
};

Parsed parse(const std::string& text) {
    Parsed parsed;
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

std::string wholeFile(platform::File& file) {
    std::string text;
    while (!file.atEnd())
        text += file.readLine() + "\n";
    return text;
}

// The entries of the file; a missing file is created by the error trap and read again.
std::vector<HallOfFameEntry> readEntries(control::Run& run, int section) {
    return control::guarded(run, 300, [&] {
        platform::File file = run.files.openRead(hallOfFameName);
        return control::guarded(run, section, [&] {
            Parsed parsed = parse(wholeFile(file));
            if (parsed.cutShort)
                throw platform::StepFailure{platform::error_number::inputPastEnd,
                                            "an entry of the hall of fame is cut short"};
            return parsed.entries;
        });
    });
}

void appendEntry(control::Run& run, const HallOfFameEntry& entry, int section) {
    control::guarded(run, section, [&] {
        platform::File file = run.files.append(hallOfFameName);
        file.write(entryLine(entry));
    });
}

void trimToTwelve(control::Run& run, int count) {
    control::guarded(run, 56, [&] {
        std::vector<HallOfFameEntry> entries;
        {
            platform::File from = run.files.openRead(hallOfFameName);
            platform::File to = run.files.create(hallOfFameCopyName);
            Parsed parsed = parse(wholeFile(from));
            size_t drop = static_cast<size_t>(count - keptEntries);
            for (size_t i = drop; i < parsed.entries.size(); ++i) {
                to.write(entryLine(parsed.entries[i]));
                run.newestEntry = parsed.entries[i];
            }
        }
        run.files.remove(hallOfFameName);
        run.files.rename(hallOfFameCopyName, hallOfFameName);
    });
}

}  // namespace

std::string fieldText(std::string_view text) {
    std::string field(text);
    std::replace(field.begin(), field.end(), '"', '\'');
    return field;
}

std::string entryLine(const HallOfFameEntry& entry) {
    return "\"" + fieldText(entry.month) + "\",\"" + fieldText(entry.champion) + "\",\"" +
           fieldText(entry.scoreText) + "\"\r\n";
}

std::vector<HallOfFameEntry> parseEntries(const std::string& text) {
    return parse(text).entries;
}

int readHallOfFame(control::Run& run) {
    auto entries = readEntries(run, 52);
    if (!entries.empty()) run.newestEntry = entries.back();
    return static_cast<int>(entries.size());
}

void monthCheck(control::Run& run) {
    int n = readHallOfFame(run);
    int month = static_cast<int>(numericValue(run.platform.date().substr(0, 2)));
    int lastMonth = month == 1 ? 12 : month - 1;
    if (n == 0) {
        // The seed's month carries the leading blank of a number, except in January.
        HallOfFameEntry seed{month == 1 ? "12" : numberText(lastMonth), "Nobody", "0"};
        appendEntry(run, seed, 52);
        run.newestEntry = seed;
    }
    if (lastMonth == static_cast<int>(numericValue(run.newestEntry.month))) return;

    HallOfFameEntry entry;
    entry.month = std::to_string(lastMonth);
    loadRanking(run);
    if (n == 1 && run.newestEntry.champion == "Nobody")
        control::guarded(run, 54, [&] { run.files.remove(hallOfFameName); });
    // As the file will give it back: a quote in the name is an apostrophe there.
    entry.champion = fieldText(trimRight(run.ranking[1].name));
    entry.scoreText = formatThousands(run.ranking[1].score);
    appendEntry(run, entry, 54);
    run.newestEntry = entry;
    ++n;
    control::guarded(run, 56, [&] { run.files.remove(playerFileName); });
    if (n > keptEntries) trimToTwelve(run, n);
}

void showHallOfFame(control::Run& run) {
    run.surface.clear();
    control::statusLine(run);
    run.text.draw(1, 31, 15, 0, "--* H O A R D Y *--");
    run.text.draw(2, 35, 12, 0, "Hall of Fame");
    run.surface.line(7, 300, 631, 300, 12);
    run.surface.line(7, 118, 631, 118, 12);
    auto entries = readEntries(run, 335);
    int row = 16;
    std::string monthText;
    for (const HallOfFameEntry& entry : entries) {
        if (entry.champion == "Nobody") continue;
        if (auto name = monthName(static_cast<int>(numericValue(entry.month)))) monthText = *name;
        run.text.draw(row, 18, 14, 0, monthText);
        int column = static_cast<int>(
            roundHalfEven((80.0 - static_cast<double>(entry.champion.size())) / 2.0 + 1.0));
        run.text.draw(row, column, 14, 0, entry.champion);
        run.text.draw(row, 58, 14, 0, entry.scoreText);
        --row;
    }
    run.text.draw(19, 28, 15, 0, "Press a key to continue...");
    control::waitForKey(run, false);
}

}  // namespace ehoardy::records
