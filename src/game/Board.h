// The game board's live elements over its background picture: dice, turn box, scores, turn
// points, sum box, delay indicator; and the redraw of the whole board.
#pragma once

#include <string_view>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

enum class DieKind { erased = 0, normal = 1, highlighted = 3 };

// One die place; normal and highlighted draw nothing unless the value is a face 1 to 6.
void drawDie(control::Run& run, int row, int column, DieKind kind);
void drawBoard(control::Run& run);
// The player's name, trailing blanks removed, centred on row 2 of the left panel.
void showPlayerName(control::Run& run);
void showTurnLabel(control::Run& run, std::string_view label);
void showScores(control::Run& run);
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
