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
// The new history of a rollover, before it is renamed over the hall of fame.
constexpr const char* hallOfFameCopyName = "hoardy.tmp";

// The entries of the file, oldest first (opened in section 300, read in `section`); a
// missing file is created by the error trap and read again.
std::vector<rules::HallOfFameEntry> readEntries(Folder folder, Section section);
// Reads every entry and keeps the last one as the newest; the number of entries.
int readHallOfFame(Folder folder, rules::League& league);

// The first title screen of a new month (by the platform's date) archives last month's
// champion, deletes the player file and keeps the last twelve champions; all of it under the
// league's lock, the month checked there, so that one node of the board does it once. Only a
// month later than the league's is a new one: a clock behind the league leaves every file as
// it is and writes one record to the log in the run.
//
// The rollover's steps, in this order, and what a crash or a failure after each leaves:
//   1. the new history (the champion entered, the seed dropped, the oldest beyond twelve
//      trimmed) written whole to "hoardy.tmp" and flushed: the old month is whole, and the
//      next month check makes the rollover again;
//   2. "hoplayer.dta" removed and the folder flushed: "hoardy.tmp" without a player file is
//      the record of a rollover that has only its rename left, and the next step under the
//      league's lock, whatever it is, finishes it;
//   3. "hoardy.tmp" renamed over "hoardy.hof" and the folder flushed: done.
void monthCheck(Folder folder, platform::Platform& platform, PlayerFile& players,
                rules::League& league);
// Under the league's lock, before any step on the league: a rollover that removed the player
// file and did not rename its new history is finished, when "hoardy.tmp" is what a rollover
// makes of the hall of fame as it is; any other "hoardy.tmp" without a player file is removed.
void finishCutShortRollover(Folder folder);

}  // namespace ehoardy::files
