// Reading and writing the hall of fame, the month check and the hall-of-fame screen.
#include "records/HallOfFame.h"

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "records/PlayerFile.h"
#include "rules/DayCounters.h"
#include "session/ScreenTexts.h"
#include "shared/Text.h"

namespace ehoardy::records {

namespace {

std::string wholeFile(platform::File& file) {
    std::string text;
    while (!file.atEnd())
        text += file.readLine() + "\n";
    return text;
}

// The entries of the file; a missing file is created by the error trap and read again.
std::vector<rules::HallOfFameEntry> readEntries(control::Run& run, int section) {
    return control::guarded(run, 300, [&] {
        platform::File file = run.files.openRead(hallOfFameName);
        return control::guarded(run, section, [&] {
            rules::HallOfFameEntries parsed = rules::parseEntries(wholeFile(file));
            if (parsed.cutShort)
                throw platform::StepFailure{platform::error_number::inputPastEnd,
                                            "an entry of the hall of fame is cut short"};
            return parsed.entries;
        });
    });
}

void appendEntry(control::Run& run, const rules::HallOfFameEntry& entry, int section) {
    control::guarded(run, section, [&] {
        platform::File file = run.files.append(hallOfFameName);
        file.write(rules::entryLine(entry));
    });
}

void trimToTwelve(control::Run& run, int count) {
    control::guarded(run, 56, [&] {
        {
            platform::File from = run.files.openRead(hallOfFameName);
            platform::File to = run.files.create(hallOfFameCopyName);
            rules::HallOfFameEntries parsed = rules::parseEntries(wholeFile(from));
            size_t drop = static_cast<size_t>(count - rules::keptEntries);
            for (size_t i = drop; i < parsed.entries.size(); ++i) {
                to.write(rules::entryLine(parsed.entries[i]));
                run.league.newestEntry = parsed.entries[i];
            }
        }
        run.files.remove(hallOfFameName);
        run.files.rename(hallOfFameCopyName, hallOfFameName);
    });
}

}  // namespace

int readHallOfFame(control::Run& run) {
    auto entries = readEntries(run, 52);
    if (!entries.empty()) run.league.newestEntry = entries.back();
    return static_cast<int>(entries.size());
}

void monthCheck(control::Run& run) {
    int n = readHallOfFame(run);
    int month = rules::monthOf(run.platform.date());
    if (n == 0) {
        rules::HallOfFameEntry seed = rules::seedEntry(month);
        appendEntry(run, seed, 52);
        run.league.newestEntry = seed;
    }
    if (rules::monthArchived(month, run.league.newestEntry)) return;

    loadRanking(run);
    if (rules::seedOnly(n, run.league.newestEntry))
        control::guarded(run, 54, [&] { run.files.remove(hallOfFameName); });
    rules::HallOfFameEntry entry = rules::championEntry(month, run.league.ranking);
    appendEntry(run, entry, 54);
    run.league.newestEntry = entry;
    ++n;
    control::guarded(run, 56, [&] { run.files.remove(playerFileName); });
    if (n > rules::keptEntries) trimToTwelve(run, n);
}

void showHallOfFame(control::Run& run) {
    run.screens.clear();
    game::showStatusLine(run);
    run.screens.hallOfFameHeading();
    auto entries = readEntries(run, 335);
    int row = session::texts::newestChampionRow;
    std::string monthText;
    for (const rules::HallOfFameEntry& entry : entries) {
        if (entry.champion == "Nobody") continue;
        if (auto name = rules::monthName(static_cast<int>(numericValue(entry.month))))
            monthText = *name;
        run.screens.hallOfFameEntry(row, monthText, entry.champion, entry.scoreText);
        --row;
    }
    run.screens.pressAKey();
    control::waitForKey(run, false);
}

}  // namespace ehoardy::records
