// The game's rules called on their own data, with no run and no board: scoring with the dice
// it changes in order, the computer's choices with the places in the order selected, the
// player's toggles and the whole table, what a click means, and the turn's rules.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "rules/Game.h"
#include "rules/OpponentChoices.h"
#include "rules/SelectionMoves.h"
#include "rules/TurnRules.h"

namespace ehoardy {
namespace {

using rules::Place;

// Nine die values in row order.
rules::Game gameWith(const std::array<int, 9>& values) {
    rules::Game game;
    for (int i = 0; i < 9; ++i)
        game.grid.at(i / 3 + 1, i % 3 + 1) = static_cast<int16_t>(values[static_cast<size_t>(i)]);
    return game;
}

std::string places(const std::vector<Place>& all) {
    std::string text;
    for (Place p : all)
        text += std::to_string(p.row) + std::to_string(p.column) + " ";
    return text;
}

TEST(ScoringRules, TheChangedDiceInTheOrderTheyChange) {
    struct Case {
        const char* what;
        std::array<int, 9> dice;
        bool valid;
        int32_t points;
        std::string putBack;
        std::string setAside;
    };
    const Case cases[] = {
        {"four 4s: the first in column order goes back, the rest are set aside",
         {3, 14, 14, 14, 2, 3, 2, 6, 14},
         true,
         400,
         "21 ",
         "12 13 33 "},
        {"2s go back before 3s, each face in column order (row 2's 3 before row 1's)",
         {12, 12, 13, 15, 13, 2, 4, 6, 6},
         true,
         50,
         "11 12 22 13 ",
         "21 "},
        {"two 2s alone: refused, nothing changes", {12, 12, 3, 3, 4, 4, 6, 6, 1}, false, 0, "", ""},
    };
    for (const Case& c : cases) {
        rules::Game game = gameWith(c.dice);
        game.turnPoints = 100;
        rules::ScoredSelection scored = rules::scoreSelection(game);
        EXPECT_EQ(scored.valid, c.valid) << c.what;
        EXPECT_EQ(scored.points, c.points) << c.what;
        EXPECT_EQ(game.turnPoints, 100 + c.points) << c.what;
        EXPECT_EQ(places(scored.putBack), c.putBack) << c.what;
        EXPECT_EQ(places(scored.setAside), c.setAside) << c.what;
    }
}

TEST(OpponentRules, ChoicesGiveThePlacesInTheOrderSelected) {
    rules::Game game = gameWith({1, 5, 1, 3, 1, 3, 2, 3, 5});
    rules::countFaces(game);
    rules::Places chosen;
    rules::firstSelection(game, chosen);
    // Three 1s (column order), no 6s, 5s or 4s to triple.
    EXPECT_EQ(places(chosen), "11 22 13 ");

    game = gameWith({3, 3, 3, 2, 2, 2, 1, 5, 4});
    rules::countFaces(game);
    chosen.clear();
    EXPECT_TRUE(rules::pickExtras(game, chosen));
    // Triples of 3s, then of 2s, then every 1 and 5 on the table.
    EXPECT_EQ(places(chosen), "11 12 13 21 22 23 31 32 ");

    game = gameWith({-1, 4, -5, 6, -1, 2, 3, -5, 4});
    chosen.clear();
    rules::takeTheRest(game.grid, chosen);
    EXPECT_EQ(places(chosen), "21 31 12 23 33 ");
    EXPECT_EQ(game.grid.at(2, 1), 16);
}

TEST(OpponentRules, NextMoveAfterTheSelections) {
    struct Case {
        const char* what;
        std::array<int, 9> dice;
        int32_t player, computer, turn;
        rules::NextMove move;
    };
    const std::array<int, 9> sixAside = {-1, -1, -1, -5, -5, -5, 2, 3, 4};
    const Case cases[] = {
        {"past the line", sixAside, 0, 9900, 100, rules::NextMove::finish},
        {"five aside: rolls on",
         {-1, -1, -1, -5, -5, 3, 2, 3, 4},
         0,
         0,
         550,
         rules::NextMove::rollOn},
        {"all nine aside: rolls on",
         {-1, -1, -1, -5, -5, -5, -1, -1, -1},
         0,
         0,
         2000,
         rules::NextMove::rollOn},
        {"the player near the line", sixAside, 9200, 0, 500, rules::NextMove::riskIt},
        {"far behind", sixAside, 5000, 1000, 500, rules::NextMove::catchUp},
        {"close enough", sixAside, 2000, 1000, 500, rules::NextMove::pass},
    };
    for (const Case& c : cases) {
        rules::Game game = gameWith(c.dice);
        game.playerScore = c.player;
        game.computerScore = c.computer;
        game.turnPoints = c.turn;
        EXPECT_EQ(rules::nextMove(game), c.move) << c.what;
    }
}

TEST(SelectionRules, TogglesAndTheWholeTable) {
    rules::Game game = gameWith({1, 5, -2, 2, 2, 2, 6, 6, 11});
    game.selectionCounts[1] = 1;  // the selected 1 of row 3, column 3
    EXPECT_EQ(rules::toggleDie(game, {1, 3}), rules::Toggle::none);
    EXPECT_EQ(rules::toggleDie(game, {3, 3}), rules::Toggle::deselected);
    EXPECT_EQ(game.grid.at(3, 3), 1);
    EXPECT_EQ(game.pickTotal, 0);
    EXPECT_EQ(rules::toggleDie(game, {1, 2}), rules::Toggle::selected);
    EXPECT_EQ(game.grid.at(1, 2), 15);
    EXPECT_EQ(game.pickTotal, 50);

    std::string totals;
    for (const rules::SelectedDie& die : rules::selectAll(game))
        totals += std::to_string(die.face) + ":" + std::to_string(die.pickTotal) + " ";
    EXPECT_EQ(totals, "1:150 2:150 2:150 2:350 6:350 6:350 1:450 ");
}

TEST(SelectionRules, WhatAClickMeans) {
    rules::Game game = gameWith({-1, 2, 3, 4, 5, 6, 1, 2, 3});
    game.selection = {2, 2};
    EXPECT_EQ(rules::clickKey({"E", std::nullopt}, game), "E");
    EXPECT_EQ(rules::clickKey({std::nullopt, Place{1, 1}}, game), std::nullopt);
    EXPECT_EQ(game.selection, (Place{2, 2}));
    EXPECT_EQ(rules::clickKey({std::nullopt, std::nullopt}, game), std::nullopt);
    EXPECT_EQ(rules::clickKey({std::nullopt, Place{3, 1}}, game), "5");
    EXPECT_EQ(game.selection, (Place{3, 1}));
}

TEST(TurnRules, BankSumsPenaltyAndTheWin) {
    rules::Game game;
    game.playerScore = 9000;
    game.turnPoints = 950;
    EXPECT_EQ(rules::bank(game), rules::TurnEnd::otherSide);
    EXPECT_EQ(game.playerScore, 9950);
    game.turnPoints = 50;
    game.pickTotal = 300;
    EXPECT_EQ(rules::playerSum(game), 10250);
    EXPECT_EQ(rules::bank(game), rules::TurnEnd::win);
    EXPECT_EQ(game.playerScore, 9950);

    game.playerScore = 7000;
    game.computerScore = 7600;
    game.turnPoints = 500;
    EXPECT_TRUE(rules::forfeitPenalised(game));
    game.turnPoints = 600;
    EXPECT_FALSE(rules::forfeitPenalised(game));

    rules::endGame(game, rules::Winner::computer);
    EXPECT_EQ(game.computerScore, 8200);
    EXPECT_EQ(game.turnPoints, 0);
    EXPECT_EQ(game.firstPlayer, 1);
}

}  // namespace
}  // namespace ehoardy
