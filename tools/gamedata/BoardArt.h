// The board background of "homain0.ega" to "homain3.ega": the static picture that the game's
// live texts, dice, boxes and click areas are drawn over.
#pragma once

#include "display/Surface.h"

namespace ehoardy::gamedata {

// Paints the whole 640x350 background. Leaves the world window off.
void drawBoardBackground(display::Surface& surface);

}  // namespace ehoardy::gamedata
