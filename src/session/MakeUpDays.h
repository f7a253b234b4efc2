// The make-up days screen over the board.
#pragma once

namespace ehoardy::session {

class Run;

// The make-up days screen. True when a day was chosen and booked: its game follows, with the
// coin deciding who begins. False when nothing can be made up or the player quits it.
bool makeUpScreen(Run& run);

}  // namespace ehoardy::session
