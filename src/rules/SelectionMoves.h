// The player's moves on the dice: the keyboard selection's steps over the grid, the toggles,
// the whole table at once, the direct selection and what a click on the board means.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/Game.h"

namespace ehoardy::rules {

// "1" to "9" but "5": the keys of the keypad that move the selection.
bool isMoveKey(std::string_view key);
// The keypad's key a cursor key stands for (Up 8, Down 2, Left 4, Right 6), in the program's
// key format (0 and the scan code); nothing for any other key.
std::optional<char> keypadKeyOfCursorKey(std::string_view key);
// Where the keyboard selection goes from `from` for a movement key, skipping set-aside dice.
Place moveSelection(const DiceGrid& grid, Place from, char key);
// Where the selection starts after a roll: the first die not set aside in column order.
std::optional<Place> firstSelectable(const DiceGrid& grid);

// A toggle of the die at `place`: selected dice go back to the table, dice on the table are
// selected, set-aside ones stay. The counts and the pick total follow.
enum class Toggle { none, deselected, selected };
Toggle toggleDie(Game& game, Place place);

// Every die on the table selected, in row order; for each the pick total once it counts.
struct SelectedDie {
    Place place;
    int face = 0;
    int32_t pickTotal = 0;
};
std::vector<SelectedDie> selectAll(Game& game);

// The die a direct selection (row, then column) names: one in the grid that is not set aside.
std::optional<Place> directPlace(const DiceGrid& grid, int row, int column);

// A click on the board as the front-end maps it: the key of an area, or a die place.
struct Click {
    std::optional<std::string> areaKey;
    std::optional<Place> die;
};
// The key a click gives: an area's key, or "5" for a die not set aside, which becomes the
// keyboard selection. Nothing for a set-aside die or a click elsewhere.
std::optional<std::string> clickKey(const Click& click, Game& game);

}  // namespace ehoardy::rules
