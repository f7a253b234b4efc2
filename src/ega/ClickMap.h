// Mouse clicks as keys: the areas of the game board and the die places.
#pragma once

#include <optional>
#include <utility>

#include "rules/SelectionMoves.h"

namespace ehoardy::ega {

// The key an area of the board gives, by pixel position (vertical from the top, horizontal
// from the left); null outside every area.
const char* areaKey(int vertical, int horizontal);
// The die place (row, column) of a position; nothing outside the nine places.
std::optional<std::pair<int, int>> diePlace(int vertical, int horizontal);

// What a click at a pixel position means: an area's key or a die place.
rules::Click clickAt(int vertical, int horizontal);

}  // namespace ehoardy::ega
