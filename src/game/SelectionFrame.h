// The white frame around the die place of the keyboard selection.
#pragma once

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

// Does nothing while the mouse is on. Colour 0 means white (15); colour 1 erases the frame.
void drawSelectionFrame(control::Run& run, int row, int column, int colour);

}  // namespace ehoardy::game
