// The player's choice of dice after a roll with points: the key loop with the keyboard
// selection, the direct selection, the toggles, and the look at the delay keys before rolls.
#pragma once

namespace ehoardy::session {

class Run;

enum class SelectionEnd { rollOn, bank, win, forfeit };

// Ends when the player rolls on (a valid selection scored), banks (no win), banks past the
// winning line, or forfeits the game (booked by the forfeit question).
SelectionEnd selectDice(Run& run);
// One look at the keyboard without waiting, made before every roll.
void pollDelayKeys(Run& run);

}  // namespace ehoardy::session
