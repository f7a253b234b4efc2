// The 16 colours of ANSI and AVATAR terminals, and the one each of the game's attributes
// becomes on the caller's screen.
#pragma once

#include <array>

#include "platform/Framebuffer.h"

namespace ehoardy::remote {

// The text palette of the CGA and of the EGA at start (0 black, 1 blue, 2 green, 3 cyan,
// 4 red, 5 magenta, 6 brown, 7 light grey, 8 dark grey, ... 14 yellow, 15 white), which is
// the PC colour order of the cells and of the AVATAR attribute.
const std::array<platform::Rgb, 16>& ansiPalette();

// The nearest of the 16 by RGB distance. Where two are equally near, the one whose strongest
// primaries are the colour's own wins (a dark green is green, not black), then the lower.
int nearestAnsiColour(platform::Rgb colour);

// The colour of each of the game's 16 attributes: attribute 0 the black background that the
// screen set-up gives, 1 to 15 the game's palette.
const std::array<int, 16>& gameAttributeColours();

}  // namespace ehoardy::remote
