// From the menu's play entry to the first game: mouse, the caller's record, the board.
#pragma once

namespace ehoardy::session {

class Run;

// Whether a game follows, or the end of play: a new caller the full league cannot take, or
// the day's games used up.
enum class GameStartEnd { play, endOfPlay };
GameStartEnd startGame(Run& run);

}  // namespace ehoardy::session
