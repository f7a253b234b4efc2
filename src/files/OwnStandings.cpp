// Reading this board's standings.
#include "files/OwnStandings.h"

#include <optional>
#include <string>

#include "files/HallOfFameFile.h"
#include "files/LeagueLock.h"
#include "rules/HallOfFame.h"
#include "shared/Text.h"

namespace ehoardy::files {

namespace {

// Takes the last entry in the file's order as the newest, so it relies on entries being added at
// the end. A missing file and one without entries both give nothing.
std::optional<rules::HallOfFameEntry> newestEntry(Folder folder) {
    return folder.guarded(Section::ownStandings, [&]() -> std::optional<rules::HallOfFameEntry> {
        if (!platform::Files::nameTaken(hallOfFameName)) return std::nullopt;
        platform::File file = folder.files.openRead(hallOfFameName, platform::Links::refuse);
        std::string text;
        // A line break is put after each line, so that the parser gets the whole file as one text.
        while (!file.atEnd())
            text += file.readLine() + "\n";
        rules::HallOfFameEntries read = rules::parseEntries(text);
        if (read.entries.empty()) return std::nullopt;
        return read.entries.back();
    });
}

}  // namespace

rules::BoardStandings readOwnStandings(Folder folder, PlayerFile& players, rules::League& league,
                                       const rules::LeagueConfig& config,
                                       const rules::CalendarDate& today) {
    rules::BoardStandings standings;
    standings.header.league = config.number;
    standings.header.sender = config.address;
    standings.boardName = config.boardName;
    // The month and the players are read in one step under the lock. Read apart, a rollover
    // between them could put the old month's name on the new month's players.
    underLeagueLock(folder, Section::ownStandings, [&] {
        standings.header.month = rules::boardMonthOf(today, newestEntry(folder));
        players.rankHeldReadOnly(league);
    });
    standings.players.clear();
    // A negative count would turn into a huge size in the cast, so it is held at 0 first.
    standings.players.reserve(static_cast<size_t>(std::max<int>(0, league.playerCount)));
    // Ranks count from 1. From here on only `league` is read, so the lock is no longer needed.
    for (int rank = 1; rank <= league.playerCount; ++rank) {
        const rules::Ranking::Entry& entry = league.ranking[rank];
        standings.players.push_back(
            {trimRight(entry.name), entry.score, rules::PlayerRecord::winsOf(entry.wonLost),
             rules::PlayerRecord::lossesOf(entry.wonLost), entry.daysPlayed});
    }
    return standings;
}

}  // namespace ehoardy::files
