// Reading this board's standings for its page, and writing the pages.
#include "files/WebPageFiles.h"

#include <optional>
#include <vector>

#include "files/HallOfFameFile.h"
#include "files/LeagueLock.h"
#include "files/LeagueSettingsFile.h"
#include "files/LeagueStandingsFile.h"

namespace ehoardy::files {

rules::BoardPageFacts readBoardPageFacts(Folder folder, PlayerFile& players, rules::League& league,
                                         rules::CalendarDate today) {
    rules::BoardPageFacts facts;
    facts.madeOn = today;
    players.loadRankingReadOnly(league);
    facts.hallOfFame = underLeagueLock(folder, Section::hallOfFameRead, [&] {
        if (!platform::Files::nameTaken(hallOfFameName))
            return std::vector<rules::HallOfFameEntry>{};
        return readEntries(folder, Section::hallOfFameRead);
    });
    facts.standings = rules::boardStandingsOf(league.ranking, league.playerCount);
    return facts;
}

void writeWebPages(Folder folder, const std::string& webFolder, const rules::BoardPageFacts& board,
                   const rules::LeaguePageFacts* league) {
    std::string at = webFolder.empty() || webFolder.back() == '/' ? webFolder : webFolder + "/";
    auto write = [&](const char* name, std::string_view bytes) {
        folder.guarded(Section::webPages, [&] { folder.files.replace(at + name, bytes); });
    };
    write(rules::webStylesheetName, rules::webStylesheetText());
    write(rules::boardPageName, rules::boardPageText(board));
    if (league) write(rules::leaguePageName, rules::leaguePageText(*league));
}

std::string makeWebPages(Folder folder, PlayerFile& players, rules::League& league,
                         rules::CalendarDate today, const std::string& webFolder) {
    std::optional<rules::LeaguePageFacts> leagueOfBoards;
    if (platform::Files::nameTaken(leagueSettingsName)) {
        auto settings = readLeagueSettings(folder);
        if (!settings.value) return settings.error;
        leagueOfBoards = rules::leaguePageFactsOf(
            settings.value->name, readLeagueStandings(folder).value_or(rules::LeagueStandings{}),
            today);
    }
    rules::BoardPageFacts board = readBoardPageFacts(folder, players, league, today);
    board.linksLeaguePage = leagueOfBoards.has_value();
    writeWebPages(folder, webFolder, board, leagueOfBoards ? &*leagueOfBoards : nullptr);
    return {};
}

}  // namespace ehoardy::files
