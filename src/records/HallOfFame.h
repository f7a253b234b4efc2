// The hall of fame "hoardy.hof": last month's champion and those before, twelve at most; and
// the month check that archives a champion and starts a new month's league.
#pragma once

#include "rules/HallOfFame.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

constexpr const char* hallOfFameName = "hoardy.hof";
constexpr const char* hallOfFameCopyName = "hoardy.tmp";

// Reads every entry and keeps the last one as the newest; the number of entries. A missing
// file is created empty and read again.
int readHallOfFame(control::Run& run);
// The first title screen of a new month archives last month's champion, deletes the player
// file and keeps the last twelve champions.
void monthCheck(control::Run& run);
void showHallOfFame(control::Run& run);

}  // namespace ehoardy::records
