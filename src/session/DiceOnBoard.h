// The dice as the game plays them on the board: the random draws of the run, the rolls, a
// selection scored and its changes drawn, the computer's choices highlighted.
#pragma once

#include "rules/Dice.h"

namespace ehoardy::session {

class Run;

// The next uniform draw: the scripted mode's when it gives one, else the random source's.
double draw(Run& run);
int rollDie(Run& run);
// 0 (the computer) or 1 (the player).
int firstPlayerCoin(Run& run);
// 1, 2 or 3 with weights 1 : 2 : 1.
int remarkChoice(Run& run);
// Re-seeds the random source from the clock and gives every die above 0 a new face, in row
// order. False when no die was on the table. Draws nothing.
bool rollDice(Run& run);

// Scores the selected dice into the turn's points and draws what changed: the dice put back,
// the dice set aside, the turn's points. False (and nothing changed) when refused.
bool scoreSelection(Run& run);

}  // namespace ehoardy::session
