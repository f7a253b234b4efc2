// The dice and their scoring: rolls, face counts, the points test, scoring a selection.
#pragma once

#include <array>
#include <cstdint>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

// Counters for faces 1 to 6 (index 0 unused).
using FaceCounts = std::array<int16_t, 7>;

// The points of the counts: sets of three of every face, and the 1s and 5s left over.
int32_t pointsOf(const FaceCounts& counts);
// Points unless no 1, no 5 and fewer than three each of 2s, 3s, 4s and 6s.
bool holdsPoints(const FaceCounts& counts);

int rollDie(control::Run& run);
// Re-seeds the random source and gives every die above 0 a new face, in row order. False when
// no die was on the table. Draws nothing.
bool rollDice(control::Run& run);
// All nine dice on the table again.
void freshDice(control::Run& run);
// Counts the faces on the table into the shared counts; whether they hold points.
bool countFaces(control::Run& run);
// Scores the selected dice into the turn's points; false (and nothing changed) when refused.
bool scoreSelection(control::Run& run);
// Puts back the first k selected dice of a face, in column order, and draws them normal.
void returnLeftovers(control::Run& run, int face, int k);
// The turn's points plus the points of the dice selected so far, unchecked.
int32_t selectionValue(const control::Run& run);

// The first-player coin: 0 (the computer) or 1 (the player).
int firstPlayerCoin(control::Run& run);
// 1, 2 or 3 with weights 1 : 2 : 1.
int remarkChoice(control::Run& run);

}  // namespace ehoardy::game
