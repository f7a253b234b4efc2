// Mouse clicks as keys: the areas of the game board and the die places.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "rules/SelectionMoves.h"

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

// The key an area of the board gives, by pixel position (vertical from the top, horizontal
// from the left); null outside every area.
const char* areaKey(int vertical, int horizontal);
// The die place (row, column) of a position; nothing outside the nine places.
std::optional<std::pair<int, int>> diePlace(int vertical, int horizontal);

// What a click at a pixel position means: an area's key or a die place.
rules::Click clickAt(int vertical, int horizontal);

// Sets the last key from a click, and moves the keyboard selection to a clicked die that is
// not set aside. A click elsewhere leaves the last key as it was.
void clickMap(control::Run& run, int vertical, int horizontal);

}  // namespace ehoardy::game
