// The rules of a turn and of a game's end: the bank, the sums shown, the forfeit's penalty
// and the win.
#pragma once

#include <cstdint>

#include "rules/Game.h"

namespace ehoardy::rules {

enum class TurnEnd { otherSide, win };

// The player banks the turn's points: above the winning line the game is won (the points
// stay in the turn for the win), else they go to the player's score.
TurnEnd bank(Game& game);

// The sum box: the player's score with the turn's points or the pick total, whichever is
// more; the computer's score with the turn's points.
int32_t playerSum(const Game& game);
int32_t computerSum(const Game& game);

// A forfeit costs 10,000 points when the computer is past 7,500 and ahead of the player's
// score with the turn.
bool forfeitPenalised(const Game& game);

// The winner's score takes the turn's points; the loser begins the next game.
enum class Winner { player, computer };
void endGame(Game& game, Winner winner);

}  // namespace ehoardy::rules
