// Counting and scoring the nine dice.
#include "rules/Dice.h"

#include <cmath>

#include "rules/Game.h"
#include "shared/Text.h"

namespace ehoardy::rules {

int32_t pointsOf(const FaceCounts& counts) {
    int32_t points = 0;
    points += counts[1] / 3 * 1000 + counts[1] % 3 * 100;
    points += counts[5] / 3 * 500 + counts[5] % 3 * 50;
    points += counts[2] / 3 * 200;
    points += counts[3] / 3 * 300;
    points += counts[4] / 3 * 400;
    points += counts[6] / 3 * 600;
    return points;
}

bool holdsPoints(const FaceCounts& counts) {
    return !(counts[1] == 0 && counts[5] == 0 && counts[2] < 3 && counts[3] < 3 && counts[4] < 3 &&
             counts[6] < 3);
}

int dieFace(double r) {
    return static_cast<int>(std::floor(6.0 * r)) + 1;
}

int firstPlayerCoin(double r) {
    return static_cast<int>(roundHalfEven(r));
}

int remarkChoice(double r) {
    return static_cast<int>(roundHalfEven(2.0 * r + 1.0));
}

void freshDice(DiceGrid& grid) {
    grid.inRowOrder([](int, int, int16_t& value) { value = 1; });
}

bool countFaces(Game& game) {
    game.faceCounts.fill(0);
    game.grid.inRowOrder([&](int, int, int16_t& value) {
        if (onTable(value)) ++game.faceCounts[static_cast<size_t>(value)];
    });
    return holdsPoints(game.faceCounts);
}

ScoredSelection scoreSelection(Game& game) {
    ScoredSelection scored;
    FaceCounts& counts = game.faceCounts;
    counts.fill(0);
    game.grid.inRowOrder([&](int, int, int16_t& value) {
        if (selected(value)) ++counts[static_cast<size_t>(value - 10)];
    });
    if (!holdsPoints(counts)) return scored;
    scored.valid = true;
    scored.points = pointsOf(counts);
    game.turnPoints += scored.points;
    for (int face : {2, 3, 4, 6}) {
        int left = counts[static_cast<size_t>(face)] % 3;
        game.grid.inColumnOrder([&](int row, int column, int16_t& value) {
            if (left > 0 && value == face + 10) {
                value = static_cast<int16_t>(value - 10);
                scored.putBack.push_back({row, column});
                --left;
            }
        });
    }
    game.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (selected(value)) {
            scored.setAside.push_back({row, column});
            value = static_cast<int16_t>(-(value - 10));
        }
    });
    return scored;
}

int32_t selectionValue(const Game& game) {
    return game.turnPoints + pointsOf(game.selectionCounts);
}

}  // namespace ehoardy::rules
