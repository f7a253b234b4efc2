// The board's elements in the order the program draws them, for the front-ends' tests and
// benchmarks: the board at a game's start (or at "R"), and a roll.
#pragma once

#include <array>

#include "platform/Files.h"
#include "session/Screens.h"

namespace ehoardy::test {

// Faces by row, then column.
using Faces = std::array<int, 9>;
constexpr Faces firstFaces = {1, 2, 3, 4, 5, 6, 1, 2, 3};
constexpr Faces rolledFaces = {6, 5, 4, 3, 2, 1, 6, 5, 4};

// Ann Smith's board: 41 minutes, her first game of three today, 1,250 to 3,400, the delay
// at 2, "Make your selection(s)" and the keyboard selection on the first die.
void drawWholeBoard(session::FrontEnd frontEnd, const Faces& faces);
// Nine new faces, 350 turn points and the sum, the message line twice.
void drawRoll(session::Board& board, const Faces& faces);

}  // namespace ehoardy::test
