// Fuzz target of the hall of fame "hoardy.hof" and the month check: whatever the file holds,
// the entries read from it are written back as lines that read back as the same entries; in
// every month the check seeds, does nothing or rolls over, never enters a champion twice (a
// second check in the same month does nothing) and keeps the history; the screen's month names
// and the bulletins' champion line keep their shape.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "BulletinCheck.h"
#include "FuzzChecks.h"
#include "rules/Bulletin.h"
#include "rules/HallOfFame.h"
#include "rules/PlayerRecord.h"
#include "rules/Ranking.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;
using rules::HallOfFameEntry;

// The entries as the program reads the file: its lines, each ended by LF, parsed as one text.
rules::HallOfFameEntries readFile(std::string_view bytes) {
    std::string text;
    for (const std::string& line : fuzz::textLines(bytes))
        text += line + "\n";
    return rules::parseEntries(text);
}

std::string fileOf(const std::vector<HallOfFameEntry>& entries) {
    std::string bytes;
    for (const HallOfFameEntry& entry : entries)
        bytes += rules::entryLine(entry);
    return bytes;
}

// The entry as the file gives it back.
bool sameAsWritten(const HallOfFameEntry& entry, const HallOfFameEntry& read) {
    return rules::fieldText(entry.month) == read.month &&
           rules::fieldText(entry.champion) == read.champion &&
           rules::fieldText(entry.scoreText) == read.scoreText;
}

std::vector<HallOfFameEntry> writtenAndReadBack(const std::vector<HallOfFameEntry>& entries) {
    rules::HallOfFameEntries again = readFile(fileOf(entries));
    bool same = !again.cutShort && again.entries.size() == entries.size();
    for (size_t i = 0; same && i < entries.size(); ++i)
        same = sameAsWritten(entries[i], again.entries[i]);
    check(same, "the entries written do not read back");
    return again.entries;
}

enum class Outcome { seeded, nothing, rollover };

// The month check in `month` on a file holding `entries`, deciding as files::monthCheck does:
// a seed for an empty file, nothing when the newest entry is last month's, else last month's
// champion entered (the seed alone removed first) and the file trimmed to twelve. Gives the
// file's entries after it.
std::vector<HallOfFameEntry> monthCheck(std::vector<HallOfFameEntry> entries, int month,
                                        const rules::Ranking& ranking, Outcome& outcome) {
    int n = static_cast<int>(entries.size());
    if (n == 0) {
        HallOfFameEntry seed = rules::seedEntry(month);
        check(rules::monthArchived(month, seed), "a seed that asks for a rollover");
        outcome = Outcome::seeded;
        return {seed};
    }
    const HallOfFameEntry newest = entries.back();
    if (rules::monthArchived(month, newest)) {
        outcome = Outcome::nothing;
        return entries;
    }
    outcome = Outcome::rollover;
    if (rules::seedOnly(n, newest)) {
        check(n == 1 && newest.champion == "Nobody", "a champion's file taken for the seed");
        entries.clear();
    }
    HallOfFameEntry champion = rules::championEntry(month, ranking);
    check(champion.month == std::to_string(rules::lastMonthOf(month)),
          "a champion entered for another month than last month");
    check(rules::monthArchived(month, champion), "a champion's entry that asks for a rollover");
    entries.push_back(champion);
    ++n;
    if (n > rules::keptEntries) {
        std::vector<HallOfFameEntry> read = writtenAndReadBack(entries);
        entries.assign(read.begin() + (n - rules::keptEntries), read.end());
    }
    check(entries.size() <= static_cast<size_t>(rules::keptEntries),
          "more than twelve entries after a rollover");
    check(sameAsWritten(champion, entries.back()),
          "the champion is not the newest entry after the rollover");
    return entries;
}

void checkMonth(const std::vector<HallOfFameEntry>& read, int month,
                const rules::Ranking& ranking) {
    Outcome outcome{};
    // The file as written reads back.
    std::vector<HallOfFameEntry> after =
        writtenAndReadBack(monthCheck(read, month, ranking, outcome));
    if (outcome == Outcome::rollover) {
        // The history stays: what is kept of the old entries is their newest ones, in order.
        size_t kept = after.size() - 1;
        bool seedRemoved = rules::seedOnly(static_cast<int>(read.size()), read.back());
        check(seedRemoved ? kept == 0 : kept == std::min(read.size(), size_t{11}),
              "a rollover lost more of the history than the oldest entries");
        for (size_t i = 0; i < kept; ++i)
            check(sameAsWritten(read[read.size() - kept + i], after[i]),
                  "a rollover changed an entry it kept");
    }
    // A second check in the same month changes nothing.
    Outcome second{};
    std::vector<HallOfFameEntry> twice = monthCheck(after, month, ranking, second);
    check(second == Outcome::nothing && twice.size() == after.size(),
          "a second month check in the same month enters a champion again");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    rules::HallOfFameEntries parsed = readFile(fuzz::asText(data, size));
    writtenAndReadBack(parsed.entries);
    for (const HallOfFameEntry& entry : parsed.entries)
        rules::entryMonthName(entry);
    // An entry cut short is "Input past end of file", fatal: the check goes no further.
    if (parsed.cutShort) return 0;

    // Last month's best player, whose name the file may have made up (the newest champion's).
    rules::Ranking ranking;
    ranking.sizeForRecords(1);
    rules::PlayerRecord best;
    rules::startNewRecord(best, parsed.entries.empty() ? "" : parsed.entries.back().champion);
    best.monthScore = 12500;
    auto bytes = best.encode();
    ranking.put(0, bytes.data());
    ranking.sortByScore(1);
    for (int month = 1; month <= 12; ++month)
        checkMonth(parsed.entries, month, ranking);

    HallOfFameEntry newest = parsed.entries.empty() ? HallOfFameEntry{} : parsed.entries.back();
    for (int emulation : {1, 2})
        fuzz::checkBulletin(rules::bulletinText(ranking, 1, newest, emulation), emulation, 1);
    return 0;
}
