// Reading and writing the hall of fame, and the month check.
#include "files/HallOfFameFile.h"

#include <string>
#include <utility>

#include "files/LeagueLock.h"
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
        platform::File file = folder.files.append(hallOfFameName, platform::Links::refuse);
        file.write(rules::entryLine(entry));
    });
}

void commitHistory(Folder folder) {
    folder.guarded(Section::rolloverCleanUp,
                   [&] { folder.files.renameOver(hallOfFameCopyName, hallOfFameName); });
}

}  // namespace

std::vector<rules::HallOfFameEntry> readEntries(Folder folder, Section section) {
    return folder.guarded(Section::hallOfFameOpen, [&] {
        platform::File file = folder.files.openRead(hallOfFameName, platform::Links::refuse);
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

void finishCutShortRollover(Folder folder) {
    using platform::Files;
    if (!Files::nameTaken(hallOfFameCopyName) || Files::nameTaken(playerFileName)) return;
    bool finishes = false;
    if (Files::isRegularFile(hallOfFameCopyName)) {
        auto entries = readEntries(folder, Section::hallOfFameRead);
        rules::HallOfFameEntries history = folder.guarded(Section::rolloverCleanUp, [&] {
            platform::File file =
                folder.files.openRead(hallOfFameCopyName, platform::Links::refuse);
            return rules::parseEntries(wholeFile(file));
        });
        finishes = !history.cutShort && rules::rolloverOf(history.entries, entries);
    }
    if (finishes)
        commitHistory(folder);
    else
        folder.guarded(Section::rolloverCleanUp,
                       [&] { folder.files.removeIfPresent(hallOfFameCopyName); });
}

void monthCheck(Folder folder, platform::Platform& platform, PlayerFile& players,
                rules::League& league) {
    underLeagueLock(folder, Section::hallOfFameRead, [&] {
        auto entries = readEntries(folder, Section::hallOfFameRead);
        if (!entries.empty()) league.newestEntry = entries.back();
        int month = rules::monthOf(platform.date());
        if (entries.empty()) {
            rules::HallOfFameEntry seed = rules::seedEntry(month);
            appendEntry(folder, seed, Section::hallOfFameRead);
            league.newestEntry = seed;
            entries.push_back(seed);
        }
        if (rules::monthArchived(month, league.newestEntry)) return;

        players.rankHeld(league);
        // A clock set back across a month's end (a mis-set clock, a restored machine) is no
        // new month: the league stays as it is, and the log says so once a run.
        std::string today = platform.date();
        rules::LeagueMonth against =
            rules::leagueMonthAgainst(today, league.newestEntry, rules::newestDate(league.ranking));
        if (against.where == rules::LeagueMonth::ahead) {
            if (!std::exchange(league.clockBehindNoted, true))
                folder.trap.note("The clock (" + today + ") is behind the league's month (" +
                                 against.monthAndYear + "): no new month begins");
            return;
        }
        rules::HallOfFameEntry champion = rules::championEntry(month, league.ranking);
        std::string history = rules::historyText(rules::historyAfterRollover(entries, champion));
        folder.guarded(Section::rolloverEntry,
                       [&] { folder.files.writeTemporary(hallOfFameCopyName, history); });
        folder.guarded(Section::rolloverCleanUp, [&] {
            folder.files.removeIfPresent(playerFileName);
            folder.files.flushFolderOf(playerFileName);
        });
        commitHistory(folder);
        league.newestEntry = champion;
    });
}

}  // namespace ehoardy::files
