// The computer opponent's fixed strategy: cautious choices, rolling on while many dice are
// left, weighing its running total against the player's score before it passes.
#include "rules/OpponentChoices.h"

namespace ehoardy::rules {

namespace {

constexpr int32_t riskLine = 9150;
constexpr int32_t behindBy = 1000;
constexpr int32_t turnPointsToPass = 800;

int16_t count(const Game& game, int face) {
    return game.faceCounts[static_cast<size_t>(face)];
}

template <class Test>
int diceWhere(const DiceGrid& grid, Test&& test) {
    int n = 0;
    grid.inRowOrder([&](int, int, int16_t value) { n += test(value) ? 1 : 0; });
    return n;
}

void select(int row, int column, int16_t& value, Places& chosen) {
    chosen.push_back({row, column});
    value = static_cast<int16_t>(value + 10);
}

}  // namespace

void selectFace(DiceGrid& grid, int face, int wanted, Places& chosen) {
    grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (wanted > 0 && value == face) {
            select(row, column, value, chosen);
            --wanted;
        }
    });
}

bool selectTriples(Game& game, int face, Places& chosen) {
    int16_t n = count(game, face);
    if (n >= 3 && n <= 5) {
        selectFace(game.grid, face, 3, chosen);
        return true;
    }
    if (n >= 6 && n <= 8) {
        selectFace(game.grid, face, 6, chosen);
        return true;
    }
    return false;
}

void firstSelection(Game& game, Places& chosen) {
    bool any = false;
    for (int face : {1, 6, 5, 4})
        any = selectTriples(game, face, chosen) || any;
    if (!any && count(game, 1) > 0) {
        selectFace(game.grid, 1, 1, chosen);
        any = true;
    } else if (!any && count(game, 5) > 0) {
        selectFace(game.grid, 5, 1, chosen);
        any = true;
    }
    bool threes = false;
    if (!any || count(game, 3) == 6) threes = selectTriples(game, 3, chosen);
    if (!any && !threes) {
        selectTriples(game, 2, chosen);
    } else if (any && count(game, 2) == 6 && !threes) {
        selectFace(game.grid, 2, 6, chosen);
    }
}

bool pickExtras(Game& game, Places& chosen) {
    bool any = false;
    for (int face : {3, 2})
        any = selectTriples(game, face, chosen) || any;
    game.grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (value == 1 || value == 5) {
            select(row, column, value, chosen);
            any = true;
        }
    });
    return any;
}

void takeTheRest(DiceGrid& grid, Places& chosen) {
    grid.inColumnOrder([&](int row, int column, int16_t& value) {
        if (onTable(value)) select(row, column, value, chosen);
    });
}

bool nineAlike(const FaceCounts& counts) {
    bool alike = false;
    for (int face = 1; face <= 6; ++face)
        alike = alike || counts[static_cast<size_t>(face)] == 9;
    return alike;
}

void takeAllNine(DiceGrid& grid, Places& chosen) {
    grid.inColumnOrder(
        [&](int row, int column, int16_t& value) { select(row, column, value, chosen); });
}

bool cleanUpTakesAll(Game& game) {
    int remaining = diceWhere(game.grid, onTable);
    countFaces(game);
    int ones = count(game, 1), fives = count(game, 5), threes = count(game, 3),
        twos = count(game, 2);
    return (threes == 3 && ones + fives + 3 == remaining) ||
           (twos == 3 && ones + fives + 3 == remaining) ||
           (threes == 3 && twos == 3 && ones + fives + 6 == remaining) ||
           (ones + fives == remaining);
}

bool passedTheLine(const Game& game) {
    return game.computerScore + game.turnPoints > winningLine;
}

bool enoughForTurn(const Game& game) {
    return game.turnPoints >= turnPointsToPass;
}

NextMove nextMove(const Game& game) {
    if (passedTheLine(game)) return NextMove::finish;
    int aside = diceWhere(game.grid, setAside);
    if (aside == 9 || aside <= game.rollOnLimit) return NextMove::rollOn;
    if (game.playerScore > riskLine) return NextMove::riskIt;
    int32_t runningTotal = game.computerScore + game.turnPoints;
    if (runningTotal < game.playerScore && game.playerScore - runningTotal > behindBy)
        return NextMove::catchUp;
    return NextMove::pass;
}

}  // namespace ehoardy::rules
