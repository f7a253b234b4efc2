// Reading the league's files for the check.
#include "files/LeagueInspection.h"

#include <cstring>

#include "files/ConfigFile.h"
#include "files/HallOfFameFile.h"
#include "files/LeagueLock.h"
#include "files/PlayerFile.h"

namespace ehoardy::files {

namespace {

using State = rules::InspectedFile::State;

rules::InspectedFile inspect(Folder folder, const std::string& name) {
    rules::InspectedFile found;
    using Kind = platform::Files::NameKind;
    Kind kind = platform::Files::kindAt(name);
    // Only a file is opened: a pipe would hold the check up until someone wrote into it.
    if (kind != Kind::file) {
        found.state = kind == Kind::nothing  ? State::missing
                      : kind == Kind::link   ? State::link
                      : kind == Kind::folder ? State::folder
                                             : State::other;
        return found;
    }
    try {
        platform::File file = folder.files.openRead(name, platform::Links::refuse);
        auto bytes = file.readUpTo(0, static_cast<size_t>(file.length()));
        found.bytes.assign(bytes.begin(), bytes.end());
        found.state = State::file;
    } catch (const platform::StepFailure& failure) {
        found.state = State::unreadable;
        // "open NAME: REASON": the reason alone.
        size_t colon = failure.detail.rfind(": ");
        found.why = colon == std::string::npos ? failure.detail : failure.detail.substr(colon + 2);
    }
    return found;
}

}  // namespace

rules::InspectedLeague inspectLeague(Folder folder) {
    return folder.guardedWhole(Section::leagueCheck, [&] {
        platform::FileLock lock = folder.files.lock(leagueLockName);
        rules::InspectedLeague league;
        league.players = inspect(folder, playerFileName);
        league.hallOfFame = inspect(folder, hallOfFameName);
        league.configuration = inspect(folder, configFileName);
        league.rolloverCopy = inspect(folder, hallOfFameCopyName);
        for (const char* name : {playerFileName, hallOfFameName, configFileName}) {
            auto leftovers = platform::Files::leftoversOf(name);
            league.leftovers.insert(league.leftovers.end(), leftovers.begin(), leftovers.end());
        }
        return league;
    });
}

}  // namespace ehoardy::files
