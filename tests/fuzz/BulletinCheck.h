// The shape every top-ten bulletin must have, whatever the files it was made from held.
#pragma once

#include <string_view>

namespace ehoardy::fuzz {

// Aborts unless `text` (emulation 1 ANSI, 2 AVATAR) holds no control character outside its
// own codes and line ends, has one line for each of the `listed` players besides its fixed
// ones, and ends with the final cursor line.
void checkBulletin(std::string_view text, int emulation, int listed);

}  // namespace ehoardy::fuzz
