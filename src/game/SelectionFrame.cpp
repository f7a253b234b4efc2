// The selection frame: 100 wide and 60 high from its lower left corner.
#include "game/SelectionFrame.h"

#include "control/Run.h"

namespace ehoardy::game {

namespace {
constexpr int frameLeft[3] = {304, 404, 504};
constexpr int frameBottom[3] = {216, 156, 96};
}  // namespace

void drawSelectionFrame(control::Run& run, int row, int column, int colour) {
    if (run.keys.mouseOn) return;
    if (colour == 0) colour = 15;
    int x = frameLeft[column - 1];
    int y = frameBottom[row - 1];
    run.screen.surface.box(x, y, x + 100, y + 60, colour);
}

}  // namespace ehoardy::game
