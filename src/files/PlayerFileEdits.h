// The sysop's changes of the player file "hoplayer.dta": a player renamed or removed. Each is
// one whole step under the league's lock: the file read, changed in memory, and replaced whole
// (a temporary file flushed and renamed over it, with the old file's owner and permissions),
// so that a failure or a kill leaves the old file or the new one, and no node sees it between.
#pragma once

#include <string>
#include <string_view>

#include "files/Folder.h"

namespace ehoardy::files {

struct PlayerEdit {
    enum class Outcome { done, notFound, nameTaken, emptyName };
    Outcome outcome = Outcome::done;
    std::string before;    // the record's name before the change (found or asked for)
    std::string after;     // a rename's new name, as the league keeps it
    int recordNumber = 0;  // from 1
};

// The record of `oldName` (found as the door finds a caller) takes `newName`, capitalised and
// cleaned as a caller's name; refused when the new name is empty, has a record already, or
// the old one has none.
PlayerEdit renamePlayer(Folder folder, std::string_view oldName, std::string_view newName);
// The record of `name` leaves the file; the records after it move up.
PlayerEdit removePlayer(Folder folder, std::string_view name);
// Record `recordNumber` (from 1) leaves the file, whatever it holds (a record of NUL bytes,
// the second of two of one name).
PlayerEdit removeRecord(Folder folder, int recordNumber);

}  // namespace ehoardy::files
