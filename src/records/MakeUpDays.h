// The make-up days screen over the board.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::records {

// The make-up days screen. Returns when nothing can be made up or the player quits it;
// after a chosen day it plays that day's game and does not return.
void makeUpScreen(control::Run& run);

}  // namespace ehoardy::records
