// The league of boards' files in a backup (`hoardy-league backup DIR`), when the league of
// boards is set up: the settings, this board's key, and the exchange's kept files (this
// board's last file and the league's last heard, the sequences listed, the coordinator's month
// tables and champions), as they stand between two exchanges.
#pragma once

#include <string>
#include <vector>

#include "files/Folder.h"

namespace ehoardy::files {

struct ExchangeCopy {
    std::string name;  // relative to the game folder
    std::string bytes;
    bool secret = false;  // the key: its copy is its owner's alone
};

// The files read under the exchange's lock (so that no exchange is half way), in `section`;
// none when hoardy-league.ini is not there. What waits for the mailer and what was refused
// are not copied.
std::vector<ExchangeCopy> readExchangeForBackup(Folder folder, Section section);

// The copies written into `into`, each replaced whole; every file of an older backup under
// `into` that the exchange does not have now (a month made final since, the settings removed)
// removed, so that `into` never mixes two moments. The names copied.
std::vector<std::string> writeExchangeBackup(Folder folder, Section section,
                                             const std::string& into,
                                             const std::vector<ExchangeCopy>& copies);

}  // namespace ehoardy::files
