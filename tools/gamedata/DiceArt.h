// The die faces of "die.img": drawn with the surface, cut out as image blocks.
#pragma once

#include <cstdint>
#include <vector>

#include "display/Surface.h"

namespace ehoardy::gamedata {

// Every block is this size. The game puts block row 0 on the die place's pixel row and the
// later rows above it; only columns 2 to 60 and rows 1 to 50 lie inside the mouse bands of
// the places, so everything else of the block is left in the board colour.
constexpr int dieBlockWidth = 63;
constexpr int dieBlockHeight = 52;
constexpr int boardColour = 1;

// Draws a face (1 to 6) as it looks on the screen, top row first, its block's top left
// corner at pixel (left, top). The world window must be off.
void drawDieFace(display::Surface& surface, int left, int top, int face, bool highlighted);

// The 30156 bytes of "die.img": normal faces 1 to 6, then highlighted faces 1 to 6, each
// record an image block padded with zero bytes to its length.
std::vector<uint8_t> dieFile();

}  // namespace ehoardy::gamedata
