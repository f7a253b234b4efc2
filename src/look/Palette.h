// The game's colours: its 16 attributes by the names the screens use, the EGA colour value
// each of them shows, and the pair of them that every text is drawn in.
#pragma once

#include <array>

namespace ehoardy::look {

// The attributes by name (the other values of 0 to 15 stand in no screen's texts).
namespace attribute {
constexpr int black = 0;
constexpr int felt = 1;  // the board's dark green, behind the status line, title and menu
constexpr int white = 2;
constexpr int grey = 4;
constexpr int green = 5;
constexpr int brown = 6;
constexpr int brightRed = 8;
constexpr int lightBlue = 11;
constexpr int blue = 12;
constexpr int darkBlue = 13;
constexpr int yellow = 14;
constexpr int brightWhite = 15;
}  // namespace attribute

// The EGA colour value (bits rgbRGB) that attributes 1 to 15 show, in order; attribute 0 is
// the black the screen's set-up leaves.
constexpr std::array<int, 15> palette = {16, 63, 25, 7, 2, 20, 13, 36, 4, 32, 25, 9, 1, 62, 63};

// A text's foreground and background attributes.
struct Colours {
    int foreground = attribute::black;
    int background = attribute::black;
};

}  // namespace ehoardy::look
