// One game from its first roll to a win, and the chain of games of a run.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

// Plays games with the run's first player (-1: the coin decides) until the player stops,
// forfeits or the day's games are used up; never returns.
[[noreturn]] void playGame(control::Run& run);

// The forfeit question; does not return when the player forfeits.
void forfeitQuestion(control::Run& run);

}  // namespace ehoardy::game
