// Copying the league's files.
#include "files/LeagueBackup.h"

#include <optional>
#include <utility>

#include "files/ConfigFile.h"
#include "files/ExchangeBackup.h"
#include "files/HallOfFameFile.h"
#include "files/LeagueLock.h"
#include "files/PlayerFile.h"
#include "files/WholeFile.h"

namespace ehoardy::files {

const std::vector<std::string> backedUpFiles = {playerFileName, hallOfFameName, configFileName};

Backup backUpLeague(Folder folder, const std::string& into) {
    Backup backup;
    folder.guarded(Section::backup, [&] { folder.files.makeFolders(into); });
    if (platform::Files::sameEntry(into, ".")) {
        backup.outcome = Backup::Outcome::intoGameFolder;
        return backup;
    }
    using Copies = std::vector<std::pair<std::string, std::optional<std::string>>>;
    Copies copies = underLeagueLock(folder, Section::backup, [&] {
        Copies read;
        for (const std::string& name : backedUpFiles)
            read.emplace_back(name, readIfPresent(folder, Section::backup, name));
        return read;
    });
    // Named from the pair, not bound to it: a lambda may not capture a structured binding on
    // every compiler yet.
    for (const auto& entry : copies) {
        const std::string& name = entry.first;
        const std::optional<std::string>& bytes = entry.second;
        std::string copy = into + "/" + name;
        folder.guarded(Section::backup, [&] {
            if (bytes)
                folder.files.replace(copy, *bytes);
            else
                folder.files.removeIfPresent(copy);
        });
        (bytes ? backup.copied : backup.absent).push_back(name);
    }
    // The league of boards' own files, once it is set up.
    for (std::string& name : writeExchangeBackup(folder, Section::backup, into,
                                                 readExchangeForBackup(folder, Section::backup)))
        backup.copied.push_back(std::move(name));
    return backup;
}

}  // namespace ehoardy::files
