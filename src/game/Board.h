// The game board's live elements over its background picture: dice, turn box, scores, turn
// points, sum box, delay indicator; and the redraw of the whole board.
#pragma once

#include <cstdint>
#include <string_view>

#include "rules/DiceGrid.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

enum class DieKind { erased = 0, normal = 1, highlighted = 3 };

// One die place: erased, or the face its value shows (normal or highlighted), whether it is
// on the table or selected.
void drawDie(control::Run& run, rules::Place place, DieKind kind);
void drawBoard(control::Run& run);
// The player's name, trailing blanks removed, centred on row 2 of the left panel.
void showPlayerName(control::Run& run);
void showTurnLabel(control::Run& run, std::string_view label);
void showScores(control::Run& run);
// The turn's points (or the pick total) in the box of row 5.
void showPoints(control::Run& run, int32_t points);
void showTurnPoints(control::Run& run);
void showPickTotal(control::Run& run);
void showPlayerSum(control::Run& run);
void showComputerSum(control::Run& run);
void drawSumBox(control::Run& run);
void drawDelayIndicator(control::Run& run);
// "<" or "," slower, ">" or "." faster, within 0 to 4; the last key is used up.
void adjustDelay(control::Run& run);
// Wipes the table area of the score screens.
void clearListArea(control::Run& run);

}  // namespace ehoardy::game
