// The hall of fame "hoardy.hof": last month's champion and those before, twelve at most; and
// the month check that archives a champion and starts a new month's league.
#pragma once

#include <vector>

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "rules/HallOfFame.h"
#include "rules/League.h"

namespace ehoardy::files {

constexpr const char* hallOfFameName = "hoardy.hof";
constexpr const char* hallOfFameCopyName = "hoardy.tmp";

// The entries of the file, oldest first (opened in section 300, read in `section`); a
// missing file is created by the error trap and read again.
std::vector<rules::HallOfFameEntry> readEntries(Folder folder, Section section);
// Reads every entry and keeps the last one as the newest; the number of entries.
int readHallOfFame(Folder folder, rules::League& league);
// The first title screen of a new month (by the platform's date) archives last month's
// champion, deletes the player file and keeps the last twelve champions.
void monthCheck(Folder folder, platform::Platform& platform, PlayerFile& players,
                rules::League& league);

}  // namespace ehoardy::files
