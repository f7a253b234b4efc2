// From the menu's play entry to the game loop: mouse, the caller's record, the board.
#pragma once

namespace ehoardy::session {

class Run;

[[noreturn]] void startGame(Run& run);

}  // namespace ehoardy::session
