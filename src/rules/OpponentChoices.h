// The computer's choices: which dice it selects from a roll, and what it does after a
// selection. Each selection gives the places it selected, in the order it selected them.
#pragma once

#include <vector>

#include "rules/Game.h"

namespace ehoardy::rules {

using Places = std::vector<Place>;

// Selects the first `wanted` dice on the table showing `face`, in column order.
void selectFace(DiceGrid& grid, int face, int wanted, Places& chosen);
// From the last count: three dice of a face that shows 3 to 5 times, six when 6 to 8 times.
// Whether the face showed so.
bool selectTriples(Game& game, int face, Places& chosen);
// The first selection of a roll: triples of 1s, 6s, 5s and 4s, else one 1 or one 5; 3s and
// 2s when nothing else (six 3s or six 2s on top of the rest).
void firstSelection(Game& game, Places& chosen);
// From the last count: triples (or two triples) of 3s and 2s, then every 1 and 5 on the
// table. Whether anything was selected.
bool pickExtras(Game& game, Places& chosen);
// Selects every die on the table.
void takeTheRest(DiceGrid& grid, Places& chosen);
// All nine dice of a roll alike: every die selected, in column order.
bool nineAlike(const FaceCounts& counts);
void takeAllNine(DiceGrid& grid, Places& chosen);

// After the first selection is scored: counts the table again and tells whether the rest
// of it is to be taken as well (what is left is only 1s and 5s beside three 3s or three 2s,
// or both).
bool cleanUpTakesAll(Game& game);

// The computer's score with its turn passes the winning line.
bool passedTheLine(const Game& game);
// The turn's points are enough to pass while it is behind.
bool enoughForTurn(const Game& game);

// What the computer does after its selections of a roll are scored.
enum class NextMove {
    finish,   // past the winning line: the game is won
    rollOn,   // every die set aside, or few enough
    riskIt,   // the player is near the winning line: extras, else roll on
    catchUp,  // far behind: pass with enough points, else extras or roll on
    pass,
};
NextMove nextMove(const Game& game);

}  // namespace ehoardy::rules
