// Reading hoardy-league.ini.
#include "files/LeagueSettingsFile.h"

#include "files/ExchangeFiles.h"

namespace ehoardy::files {

// Hands the settings' text to the parser and keeps a missing file apart from one that does not
// parse.
rules::Parsed<rules::LeagueConfig> readLeagueSettings(Folder folder) {
    auto text = readIfPresent(folder, Section::leagueSettings, leagueSettingsName);
    if (!text)
        return {std::nullopt, std::string(leagueSettingsName) +
                                  " is missing: the league of boards is not set up here"};
    auto parsed = rules::parseLeagueConfig(*text);
    // The parser is given only the text, so the file's name is put before its message here.
    if (!parsed.value) parsed.error = std::string(leagueSettingsName) + " " + parsed.error;
    return parsed;
}

}  // namespace ehoardy::files
