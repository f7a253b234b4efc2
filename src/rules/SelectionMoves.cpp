// The keypad's moves with the wrap and the skip over set-aside dice, and the selection's
// toggles.
#include "rules/SelectionMoves.h"

namespace ehoardy::rules {

namespace {

struct Move {
    int row;
    int column;
};

// The move of each keypad key, and the skip move used while the die under the selection is
// set aside (along the line across the key's direction for the four straight moves).
Move keyMove(char key) {
    switch (key) {
        case '1':
            return {1, -1};
        case '2':
            return {1, 0};
        case '3':
            return {1, 1};
        case '4':
            return {0, -1};
        case '6':
            return {0, 1};
        case '7':
            return {-1, -1};
        case '8':
            return {-1, 0};
        case '9':
            return {-1, 1};
        default:
            return {0, 0};
    }
}

Move skipMove(char key) {
    switch (key) {
        case '1':
            return {-1, 1};
        case '2':
            return {0, 1};
        case '3':
            return {1, 1};
        case '4':
            return {-1, 0};
        case '6':
            return {1, 0};
        case '7':
            return {-1, -1};
        case '8':
            return {0, -1};
        case '9':
            return {1, -1};
        default:
            return {0, 0};
    }
}

int wrapped(int index) {
    return index < 1 ? 3 : index > 3 ? 1 : index;
}

Place step(Place at, Move move) {
    return {wrapped(at.row + move.row), wrapped(at.column + move.column)};
}

}  // namespace

bool isMoveKey(std::string_view key) {
    return key.size() == 1 && key[0] >= '1' && key[0] <= '9' && key[0] != '5';
}

std::optional<char> keypadKeyOfCursorKey(std::string_view key) {
    if (key.size() != 2 || key[0] != '\0') return std::nullopt;
    switch (key[1]) {
        case 72:
            return '8';
        case 80:
            return '2';
        case 75:
            return '4';
        case 77:
            return '6';
        default:
            return std::nullopt;
    }
}

Place moveSelection(const DiceGrid& grid, Place from, char key) {
    Place at = step(from, keyMove(key));
    // A straight move into a line whose three dice are all set aside moves on in the key's
    // direction to the next line; the line of the starting die always has one to rest on.
    for (int lines = 0; lines < 3; ++lines) {
        for (int tries = 0; tries < 3 && setAside(grid.at(at)); ++tries)
            at = step(at, skipMove(key));
        if (!setAside(grid.at(at))) return at;
        at = step(at, keyMove(key));
    }
    return from;
}

std::optional<Place> firstSelectable(const DiceGrid& grid) {
    std::optional<Place> first;
    grid.inColumnOrder([&](int row, int column, int16_t value) {
        if (!first && value > 0) first = Place{row, column};
    });
    return first;
}

Toggle toggleDie(Game& game, Place place) {
    int16_t& value = game.grid.at(place);
    Toggle toggle = Toggle::none;
    if (selected(value)) {
        value = static_cast<int16_t>(value - 10);
        --game.selectionCounts[static_cast<size_t>(value)];
        toggle = Toggle::deselected;
    } else if (onTable(value)) {
        ++game.selectionCounts[static_cast<size_t>(value)];
        value = static_cast<int16_t>(value + 10);
        toggle = Toggle::selected;
    } else {
        return Toggle::none;
    }
    game.pickTotal = selectionValue(game);
    return toggle;
}

std::vector<SelectedDie> selectAll(Game& game) {
    std::vector<SelectedDie> all;
    game.grid.inRowOrder([&](int row, int column, int16_t& value) {
        if (!onTable(value)) return;
        ++game.selectionCounts[static_cast<size_t>(value)];
        game.pickTotal = selectionValue(game);
        all.push_back({{row, column}, value, game.pickTotal});
        value = static_cast<int16_t>(value + 10);
    });
    return all;
}

std::optional<Place> directPlace(const DiceGrid& grid, int row, int column) {
    if (row < 1 || row > 3 || column < 1 || column > 3) return std::nullopt;
    if (grid.at(row, column) <= 0) return std::nullopt;
    return Place{row, column};
}

std::optional<std::string> clickKey(const Click& click, Game& game) {
    if (click.areaKey) return click.areaKey;
    if (!click.die || setAside(game.grid.at(*click.die))) return std::nullopt;
    game.selection = *click.die;
    return "5";
}

}  // namespace ehoardy::rules
