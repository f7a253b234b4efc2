// `hoardy-league backup DIR`: copies of the league's files as they stand between two steps of
// the league, while the door's nodes play. The files are read whole under the league's lock
// (a month's change that a crash cut short is finished first, as every step does); then, with
// the lock let go, each copy replaces its file in DIR (a temporary file flushed and renamed),
// so that no copy is ever half written. A file the league does not have now (the player file
// of a month nobody has played yet) leaves DIR too, so that DIR never mixes two moments.
#pragma once

#include <string>
#include <vector>

#include "files/Folder.h"

namespace ehoardy::files {

struct Backup {
    enum class Outcome { done, intoGameFolder };
    Outcome outcome = Outcome::done;
    std::vector<std::string> copied;  // the league's files copied
    std::vector<std::string> absent;  // those the league does not have now
};

// The league's files copied into `folder` (made when missing, with the folders above it); the
// game folder itself is refused.
Backup backUpLeague(Folder folder, const std::string& into);

// The files a backup copies, in this order.
extern const std::vector<std::string> backedUpFiles;

}  // namespace ehoardy::files
