// One game from its first roll to its end, and the forfeit question.
#pragma once

namespace ehoardy::session {

class Run;

// How a game ended: won (booked), or forfeited (booked by the forfeit question).
enum class GameEnd { playerWon, computerWon, forfeited };

// One game with the run's first player (-1: the coin decides), the win announced and booked.
GameEnd playGame(Run& run);

// The forfeit question. True when the player forfeits: the forfeit is booked and no make-up
// days are offered.
bool forfeitQuestion(Run& run);

}  // namespace ehoardy::session
