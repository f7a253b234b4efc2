// From the menu's play entry to the game loop: mouse, the caller's record, the board.
#pragma once

namespace ehoardy::control {

struct Run;

[[noreturn]] void startGame(Run& run);

}  // namespace ehoardy::control
