// One game from its first roll to a win, and the chain of games of a run.
#pragma once

namespace ehoardy::session {

class Run;

// Plays games with the run's first player (-1: the coin decides) until the player stops,
// forfeits or the day's games are used up; never returns.
[[noreturn]] void playGame(session::Run& run);

// The forfeit question; does not return when the player forfeits.
void forfeitQuestion(session::Run& run);

}  // namespace ehoardy::session
