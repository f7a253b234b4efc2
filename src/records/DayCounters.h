// The day counters on the board and the make-up days screen.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

void showDayCounters(control::Run& run);
// The make-up days screen. Returns when nothing can be made up or the player quits it;
// after a chosen day it plays that day's game and does not return.
void makeUpScreen(control::Run& run);

}  // namespace ehoardy::records
