// Rolling, counting and scoring the nine dice.
#include "game/Dice.h"

#include <cmath>

#include "control/Run.h"
#include "game/Board.h"
#include "shared/Text.h"

namespace ehoardy::game {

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

int rollDie(control::Run& run) {
    return static_cast<int>(std::floor(6.0 * run.random.uniform(run.platform))) + 1;
}

bool rollDice(control::Run& run) {
    run.random.seed(run.platform.secondsSinceMidnight());
    bool rolled = false;
    run.grid.inRowOrder([&](int, int, int16_t& value) {
        if (value > 0) {
            value = static_cast<int16_t>(rollDie(run));
            rolled = true;
        }
    });
    return rolled;
}

void freshDice(control::Run& run) {
    run.grid.inRowOrder([](int, int, int16_t& value) { value = 1; });
}

bool countFaces(control::Run& run) {
    run.game.faceCounts.fill(0);
    run.grid.inRowOrder([&](int, int, int16_t& value) {
        if (onTable(value)) ++run.game.faceCounts[static_cast<size_t>(value)];
    });
    return holdsPoints(run.game.faceCounts);
}

void returnLeftovers(control::Run& run, int face, int k) {
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (k > 0 && value == face + 10) {
            value = static_cast<int16_t>(value - 10);
            drawDie(run, row, column, DieKind::normal);
            --k;
        }
    });
}

bool scoreSelection(control::Run& run) {
    FaceCounts& counts = run.game.faceCounts;
    counts.fill(0);
    run.grid.inRowOrder([&](int, int, int16_t& value) {
        if (selected(value)) ++counts[static_cast<size_t>(value - 10)];
    });
    if (!holdsPoints(counts)) return false;
    run.game.turnPoints += pointsOf(counts);
    for (int face : {2, 3, 4, 6})
        if (counts[static_cast<size_t>(face)] % 3 > 0)
            returnLeftovers(run, face, counts[static_cast<size_t>(face)] % 3);
    run.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (selected(value)) {
            drawDie(run, row, column, DieKind::erased);
            value = static_cast<int16_t>(-(value - 10));
        }
    });
    showTurnPoints(run);
    return true;
}

int32_t selectionValue(const control::Run& run) {
    return run.game.turnPoints + pointsOf(run.game.selectionCounts);
}

int firstPlayerCoin(control::Run& run) {
    return static_cast<int>(roundHalfEven(run.random.uniform(run.platform)));
}

int remarkChoice(control::Run& run) {
    return static_cast<int>(roundHalfEven(2.0 * run.random.uniform(run.platform) + 1.0));
}

}  // namespace ehoardy::game
