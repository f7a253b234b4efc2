// Reading and writing the hall of fame, and the month check.
#include "files/HallOfFameFile.h"

#include <string>

#include "rules/DayCounters.h"

namespace ehoardy::files {

namespace {

std::string wholeFile(platform::File& file) {
    std::string text;
    while (!file.atEnd())
        text += file.readLine() + "\n";
    return text;
}

void appendEntry(Folder folder, const rules::HallOfFameEntry& entry, Section section) {
    folder.guarded(section, [&] {
        platform::File file = folder.files.append(hallOfFameName);
        file.write(rules::entryLine(entry));
    });
}

void trimToTwelve(Folder folder, rules::League& league, int count) {
    folder.guarded(Section::rolloverCleanUp, [&] {
        {
            platform::File from = folder.files.openRead(hallOfFameName);
            platform::File to = folder.files.create(hallOfFameCopyName);
            rules::HallOfFameEntries parsed = rules::parseEntries(wholeFile(from));
            size_t drop = static_cast<size_t>(count - rules::keptEntries);
            for (size_t i = drop; i < parsed.entries.size(); ++i) {
                to.write(rules::entryLine(parsed.entries[i]));
                league.newestEntry = parsed.entries[i];
            }
        }
        folder.files.remove(hallOfFameName);
        folder.files.rename(hallOfFameCopyName, hallOfFameName);
    });
}

}  // namespace

std::vector<rules::HallOfFameEntry> readEntries(Folder folder, Section section) {
    return folder.guarded(Section::hallOfFameOpen, [&] {
        platform::File file = folder.files.openRead(hallOfFameName);
        return folder.guarded(section, [&] {
            rules::HallOfFameEntries parsed = rules::parseEntries(wholeFile(file));
            if (parsed.cutShort)
                throw platform::StepFailure{platform::error_number::inputPastEnd,
                                            "an entry of the hall of fame is cut short"};
            return parsed.entries;
        });
    });
}

int readHallOfFame(Folder folder, rules::League& league) {
    auto entries = readEntries(folder, Section::hallOfFameRead);
    if (!entries.empty()) league.newestEntry = entries.back();
    return static_cast<int>(entries.size());
}

void monthCheck(Folder folder, platform::Platform& platform, PlayerFile& players,
                rules::League& league) {
    int n = readHallOfFame(folder, league);
    int month = rules::monthOf(platform.date());
    if (n == 0) {
        rules::HallOfFameEntry seed = rules::seedEntry(month);
        appendEntry(folder, seed, Section::hallOfFameRead);
        league.newestEntry = seed;
    }
    if (rules::monthArchived(month, league.newestEntry)) return;

    players.loadRanking(league);
    if (rules::seedOnly(n, league.newestEntry))
        folder.guarded(Section::rolloverEntry, [&] { folder.files.remove(hallOfFameName); });
    rules::HallOfFameEntry entry = rules::championEntry(month, league.ranking);
    appendEntry(folder, entry, Section::rolloverEntry);
    league.newestEntry = entry;
    ++n;
    folder.guarded(Section::rolloverCleanUp, [&] { folder.files.remove(playerFileName); });
    if (n > rules::keptEntries) trimToTwelve(folder, league, n);
}

}  // namespace ehoardy::files
