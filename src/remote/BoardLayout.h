// Where the board's pieces stand on the caller's screen: the dice table's places and the
// boxes around the console's texts, in rows 1 to 24 and columns 1 to 80.
#pragma once

#include "rules/SelectionMoves.h"

namespace ehoardy::remote::layout {

// A die's face is 7 columns by 3 rows; its selection frame the ring of cells around it. The
// frames of two dice one above the other share a row (only one frame shows at a time).
constexpr int dieWidth = 7;
constexpr int dieHeight = 3;
constexpr int dieTop(int row) {
    return 7 + 4 * (row - 1);
}
constexpr int dieLeft(int column) {
    return 39 + 12 * (column - 1);
}
constexpr int dieTop(rules::Place p) {
    return dieTop(p.row);
}
constexpr int dieLeft(rules::Place p) {
    return dieLeft(p.column);
}

// The row and column numbers that Ctrl+V takes, beside the table.
constexpr int columnNumbersRow = 5;
constexpr int rowNumbersColumn = 36;

// The left panel with the live values, and the key help and points table below it.
constexpr int panelRight = 31;
constexpr int panelBottom = 10;
constexpr int keysTop = 12;
constexpr int pointsTop = 19;  // shared with the bottom of the keys' frame
constexpr int pointsBottom = 23;

// The frame of the message line.
constexpr int messageFrameTop = 2;
constexpr int messageFrameBottom = 4;
constexpr int messageFrameLeft = 32;
constexpr int messageFrameRight = 80;

// The turn label's erase: row 1, these columns.
constexpr int turnLabelLeft = 47;
constexpr int turnLabelRight = 61;

// The sum box around the label and the value, the delay's slots right of its "<".
constexpr int sumTop = 19;
constexpr int sumBottom = 22;
constexpr int sumLeft = 49;
constexpr int sumRight = 61;
constexpr int delayRow = 21;
constexpr int delayFirstSlot = 68;
constexpr int delaySettings = 5;

// The make-up calendar's frame, and the area cleared for it (the dice table and what is
// below it on the right; the message line is cleared on its own).
constexpr int calendarTop = 6;
constexpr int calendarBottom = 17;
constexpr int calendarLeft = 44;
constexpr int calendarRight = 70;
constexpr int calendarAreaTop = 5;
constexpr int calendarAreaBottom = 23;
constexpr int rightAreaLeft = 33;

}  // namespace ehoardy::remote::layout
