// A die's face in cells: three rows of seven code-page-437 characters with the pips of a
// face on the 3 by 3 pattern of a real die.
#pragma once

#include <array>
#include <string>

namespace ehoardy::remote {

// The pip is the small square (254); the other cells are blanks. A face outside 1 to 6
// shows no pips.
std::array<std::string, 3> dieFaceRows(int face);

}  // namespace ehoardy::remote
