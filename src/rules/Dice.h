// The dice and their scoring: rolls, face counts, the points test, scoring a selection.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "rules/DiceGrid.h"

namespace ehoardy::rules {

struct Game;

// Counters for faces 1 to 6 (index 0 unused).
using FaceCounts = std::array<int16_t, 7>;

// The points of the counts: sets of three of every face, and the 1s and 5s left over.
int32_t pointsOf(const FaceCounts& counts);
// Points unless no 1, no 5 and fewer than three each of 2s, 3s, 4s and 6s.
bool holdsPoints(const FaceCounts& counts);

// What the three draws of a uniform number 0 <= r < 1 give: a die's face, the first-player
// coin (0 the computer, 1 the player) and a remark 1, 2 or 3 with weights 1 : 2 : 1.
int dieFace(double r);
int firstPlayerCoin(double r);
int remarkChoice(double r);

// Gives every die above 0 a new face from `nextFace()`, in row order. False when no die was
// on the table.
template <class NextFace>
bool rollDice(DiceGrid& grid, NextFace&& nextFace) {
    bool rolled = false;
    grid.inRowOrder([&](int, int, int16_t& value) {
        if (value > 0) {
            value = static_cast<int16_t>(nextFace());
            rolled = true;
        }
    });
    return rolled;
}
// All nine dice on the table again.
void freshDice(DiceGrid& grid);
// Counts the faces on the table into the game's counts; whether they hold points.
bool countFaces(Game& game);

// A scored selection: whether it held points, and the dice it changed in the order they
// changed (the dice put back on the table, then the dice set aside).
struct ScoredSelection {
    bool valid = false;
    int32_t points = 0;
    std::vector<Place> putBack;
    std::vector<Place> setAside;
};
// Scores the selected dice into the turn's points: the 2s, 3s, 4s and 6s left over from their
// sets of three go back (the first met in column order), the rest are set aside. The counts
// are the selection's afterwards. A refused selection changes nothing else.
ScoredSelection scoreSelection(Game& game);
// The turn's points plus the points of the dice selected so far, unchecked.
int32_t selectionValue(const Game& game);

}  // namespace ehoardy::rules
