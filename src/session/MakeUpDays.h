// The make-up days screen over the board.
#pragma once

namespace ehoardy::session {

class Run;

// The make-up days screen. Returns when nothing can be made up or the player quits it;
// after a chosen day it plays that day's game and does not return.
void makeUpScreen(session::Run& run);

}  // namespace ehoardy::session
