// Reading the league's standings last heard.
#include "files/LeagueStandingsFile.h"

#include "files/ExchangeFiles.h"
#include "rules/LeagueFile.h"

namespace ehoardy::files {

std::optional<rules::LeagueStandings> readLeagueStandings(Folder folder) {
    auto bytes = readIfPresent(folder, Section::leagueStandings, exchange_files::leagueFile);
    if (!bytes) return std::nullopt;
    // Its signature held when it was taken; a file that no longer reads was heard as nothing.
    return rules::parseLeagueStandings(*bytes).value;
}

}  // namespace ehoardy::files
