// The standings pages for the board's web server: this board's facts read from the league's
// files, and the pages with their stylesheet written into the web server's folder.
#pragma once

#include <string>

#include "files/Folder.h"
#include "files/PlayerFile.h"
#include "rules/League.h"
#include "rules/WebPages.h"

namespace ehoardy::files {

// This board's month and hall of fame, read together under the league's lock so that the
// page never shows a booking or a month's change half-way (the players ranked as the high
// scores rank them, section 370; the hall of fame's entries, section 52), for a page made on
// `today`.
rules::BoardPageFacts readBoardPageFacts(Folder folder, PlayerFile& players, rules::League& league,
                                         rules::CalendarDate today);

// Writes the stylesheet, `index.html` and, when `league` is given, `league.html` into the
// folder `webFolder` (section 700), each replaced whole (a temporary file beside it, flushed,
// renamed over it), so that the web server never serves half a page; the stylesheet first,
// so that no new page names a stylesheet that is not there yet.
void writeWebPages(Folder folder, const std::string& webFolder, const rules::BoardPageFacts& board,
                   const rules::LeaguePageFacts* league);

// The whole of `hoardy-league web`: the league of boards' facts once hoardy-league.ini sets it
// up (the standings this board last heard), this board's facts, and the pages written into
// `webFolder`. Returns why nothing was written (the settings' error, naming the file), or an
// empty text when the pages were.
std::string makeWebPages(Folder folder, PlayerFile& players, rules::League& league,
                         rules::CalendarDate today, const std::string& webFolder);

}  // namespace ehoardy::files
