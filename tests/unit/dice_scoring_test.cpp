// The dice and their points: the points table, scoring a selection with its leftovers and
// set-aside dice, counting the table, rolling in row order with the re-seed, the three draws.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "display/ScreenSetup.h"
#include "rules/Dice.h"
#include "session/DiceOnBoard.h"
#include "session/Run.h"
#include "support/GameRun.h"
#include "support/LocalRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;

// Nine die values in row order: rows 1, 2, 3, each from column 1 to 3.
using test::Nine;
using test::shown;

class DiceTest : public test::GameRunTest {};

rules::FaceCounts counts(std::initializer_list<int> faces) {
    rules::FaceCounts c{};
    for (int face : faces)
        ++c[static_cast<size_t>(face)];
    return c;
}

TEST(Points, TableOfCounts) {
    struct Case {
        std::initializer_list<int> faces;
        int32_t points;
        bool holds;
    };
    const Case cases[] = {
        {{}, 0, false},
        {{1}, 100, true},
        {{5}, 50, true},
        {{1, 1, 1}, 1000, true},
        {{1, 1, 1, 1}, 1100, true},
        {{5, 5, 5, 5, 5}, 600, true},
        {{2, 2}, 0, false},
        {{2, 2, 2}, 200, true},
        {{3, 3, 3, 3}, 300, true},
        {{4, 4, 4, 4, 4, 4}, 800, true},
        {{6, 6, 6}, 600, true},
        {{2, 2, 3, 3, 4, 4, 6, 6}, 0, false},
        {{1, 1, 1, 1, 1, 1, 1}, 2100, true},
        {{5, 5, 5, 5, 5, 5, 5, 5}, 1100, true},
        {{2, 2, 2, 2, 2, 2, 2, 2, 2}, 600, true},
        {{3, 3, 3, 3, 3, 3, 3, 3, 3}, 900, true},
        {{4, 4, 4, 4, 4, 4, 4, 4, 4}, 1200, true},
        {{6, 6, 6, 6, 6, 6, 6, 6, 6}, 1800, true},
        {{1, 1, 5, 5, 5, 6, 6, 6, 2}, 1300, true},
    };
    for (const Case& c : cases) {
        std::string faces;
        for (int f : c.faces)
            faces += std::to_string(f) + " ";
        EXPECT_EQ(rules::pointsOf(counts(c.faces)), c.points) << faces;
        EXPECT_EQ(rules::holdsPoints(counts(c.faces)), c.holds) << faces;
    }
}

TEST_F(DiceTest, ScoringASelection) {
    struct Case {
        const char* what;
        Nine before;  // selected dice are face + 10
        int32_t pointsBefore;
        bool valid;
        int32_t pointsAfter;
        Nine after;
    };
    const Case cases[] = {
        {"three 2s and a 1: all four set aside",
         {12, 12, 12, 11, 3, 4, 6, 6, 3},
         0,
         true,
         300,
         {-2, -2, -2, -1, 3, 4, 6, 6, 3}},
        // Column order meets the 4 of row 2, column 1 first; row order would meet row 1's.
        {"four 4s: the first in column order goes back",
         {3, 14, 14, 14, 2, 3, 2, 6, 14},
         0,
         true,
         400,
         {3, -4, -4, 4, 2, 3, 2, 6, -4}},
        {"a 5 and two 3s: both 3s go back",
         {15, 13, 13, 2, 2, 4, 4, 6, 6},
         0,
         true,
         50,
         {-5, 3, 3, 2, 2, 4, 4, 6, 6}},
        {"two 2s alone are refused",
         {12, 12, 3, 3, 4, 4, 6, 6, 1},
         250,
         false,
         250,
         {12, 12, 3, 3, 4, 4, 6, 6, 1}},
        {"nothing selected is refused",
         {1, 1, 1, 5, 5, 2, 3, 4, 6},
         0,
         false,
         0,
         {1, 1, 1, 5, 5, 2, 3, 4, 6}},
        {"seven 1s",
         {11, 11, 11, 11, 11, 11, 11, 2, 3},
         0,
         true,
         2100,
         {-1, -1, -1, -1, -1, -1, -1, 2, 3}},
        {"eight 5s",
         {15, 15, 15, 15, 15, 15, 15, 15, 4},
         0,
         true,
         1100,
         {-5, -5, -5, -5, -5, -5, -5, -5, 4}},
        {"nine 2s",
         {12, 12, 12, 12, 12, 12, 12, 12, 12},
         0,
         true,
         600,
         {-2, -2, -2, -2, -2, -2, -2, -2, -2}},
        {"1, 1, 5, 5, 5, 6, 6, 6, 2: the 2 goes back",
         {11, 11, 15, 15, 15, 16, 16, 16, 12},
         0,
         true,
         1300,
         {-1, -1, -5, -5, -5, -6, -6, -6, 2}},
        {"five 3s: two go back, the first two met in column order",
         {13, 13, 13, 13, 13, 1, 2, 2, 4},
         0,
         true,
         300,
         {3, -3, -3, 3, -3, 1, 2, 2, 4}},
        {"leftover 1s and 5s always score",
         {11, 11, 15, 15, 2, 3, 4, 6, 6},
         1000,
         true,
         1300,
         {-1, -1, -5, -5, 2, 3, 4, 6, 6}},
        {"set-aside dice stay as they are",
         {-1, -1, -1, 15, 2, 2, 3, 3, 4},
         1000,
         true,
         1050,
         {-1, -1, -1, -5, 2, 2, 3, 3, 4}},
    };
    start();
    for (const Case& c : cases) {
        set(c.before);
        run_->game.turnPoints = c.pointsBefore;
        EXPECT_EQ(scoreSelection(*run_), c.valid) << c.what;
        EXPECT_EQ(run_->game.turnPoints, c.pointsAfter) << c.what;
        EXPECT_EQ(shown(grid()), shown(c.after)) << c.what;
    }
}

TEST_F(DiceTest, ScoringShowsTheNewTurnPoints) {
    start();
    set({11, 11, 11, 2, 2, 3, 3, 4, 6});
    run_->game.turnPoints = 450;
    ASSERT_TRUE(scoreSelection(*run_));
    auto lines = traceLines();
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[lines.size() - 2], "text 5 21 0 4 0         ");
    EXPECT_EQ(lines.back(), "text 5 22 0 4 0 1,450");
}

TEST_F(DiceTest, TurnPointsPast32767DoNotWrap) {
    start();
    set({11, 11, 11, 11, 11, 11, 11, 11, 11});
    run_->game.turnPoints = 32000;
    ASSERT_TRUE(scoreSelection(*run_));
    EXPECT_EQ(run_->game.turnPoints, 35000);
    EXPECT_EQ(traceLines().back(), "text 5 22 0 4 0 35,000");

    set({11, 11, 11, 1, 1, 1, 1, 1, 1});
    run_->game.selectionCounts = counts({1, 1, 1});
    EXPECT_EQ(rules::selectionValue(run_->game), 36000);
}

TEST_F(DiceTest, SelectionValueAddsTheSelectedDiceUnchecked) {
    struct Case {
        std::initializer_list<int> selected;
        int32_t turnPoints;
        int32_t value;
    };
    const Case cases[] = {
        {{2, 2}, 150, 150},         {{2, 2, 2}, 150, 350},          {{1, 5}, 0, 150},
        {{4, 4, 4, 4}, 0, 400},     {{3, 3, 5}, 1000, 1050},        {{}, 700, 700},
        {{1, 1, 1, 1, 5}, 0, 1150}, {{6, 6, 6, 6, 6, 6}, 50, 1250},
    };
    start();
    for (const Case& c : cases) {
        run_->game.selectionCounts = counts(c.selected);
        run_->game.turnPoints = c.turnPoints;
        EXPECT_EQ(rules::selectionValue(run_->game), c.value) << c.turnPoints;
    }
}

TEST_F(DiceTest, CountingTheTableLeavesSelectedAndSetAsideDiceOut) {
    start();
    set({1, 11, -1, 5, 15, -5, 2, 2, 2});
    EXPECT_TRUE(rules::countFaces(run_->game));
    EXPECT_EQ(run_->game.faceCounts, counts({1, 5, 2, 2, 2}));

    set({2, 2, 3, 3, 4, 4, 6, 6, -1});
    EXPECT_FALSE(rules::countFaces(run_->game));
    EXPECT_EQ(run_->game.faceCounts, counts({2, 2, 3, 3, 4, 4, 6, 6}));

    // Set-aside 1s and selected 5s do not count as points on the table.
    set({-1, -1, 15, 2, 3, 4, 6, 2, 3});
    EXPECT_FALSE(rules::countFaces(run_->game));
}

TEST_F(DiceTest, RollingGivesNewFacesInRowOrderToTheDiceOnTheTable) {
    start("dice 6 5 4 3 2 1\ndice 1 2 3 4 5 6 1 2 3\n");
    set({-1, 1, -2, 1, 1, -3, 1, 1, 1});
    EXPECT_TRUE(rollDice(*run_));
    EXPECT_EQ(shown(grid()), shown({-1, 6, -2, 5, 4, -3, 3, 2, 1}));

    rules::freshDice(run_->game.grid);
    EXPECT_EQ(shown(grid()), shown({1, 1, 1, 1, 1, 1, 1, 1, 1}));
    EXPECT_TRUE(rollDice(*run_));
    EXPECT_EQ(shown(grid()), shown({1, 2, 3, 4, 5, 6, 1, 2, 3}));
}

TEST_F(DiceTest, RollingWithEveryDieSetAsideRollsNothing) {
    start("dice 4\n");
    Nine allAside = {-1, -2, -3, -4, -5, -6, -1, -1, -1};
    set(allAside);
    EXPECT_FALSE(rollDice(*run_));
    EXPECT_EQ(shown(grid()), shown(allAside));
    // No draw was used up.
    EXPECT_EQ(rollDie(*run_), 4);
}

TEST(Rolls, TheRollIsSeededAfreshFromTheClock) {
    // Two runs at the same virtual time roll the same faces, however many numbers one of them
    // drew before: the roll re-seeds from the time of day.
    auto facesAfter = [](int drawsBefore) {
        test::TempFolder folder;
        auto platform = test::scriptedPlatform("");
        test::LocalRun run(*platform);
        for (int i = 0; i < drawsBefore; ++i)
            draw(run);
        rollDice(run);
        std::string faces;
        run.game.grid.inRowOrder([&](int, int, int16_t v) { faces += std::to_string(v); });
        return faces;
    };
    std::string plain = facesAfter(0);
    EXPECT_EQ(facesAfter(3), plain);
    EXPECT_EQ(facesAfter(17), plain);
}

TEST_F(DiceTest, TheThreeDraws) {
    struct Case {
        double r;
        int die, coin, remark;
    };
    const Case cases[] = {
        {0.0, 1, 0, 1},     {0.1, 1, 0, 1},      {0.2499, 2, 0, 1},  {0.25, 2, 0, 2},
        {0.5, 4, 0, 2},     {0.500001, 4, 1, 2}, {0.75, 5, 1, 2},    {0.750001, 5, 1, 3},
        {5.5 / 6, 6, 1, 3}, {0.999999, 6, 1, 3}, {0.5 / 6, 1, 0, 1}, {2.5 / 6, 3, 0, 2},
    };
    std::string script;
    for (const Case& c : cases) {
        std::ostringstream line;
        line.precision(17);
        line << "draw " << c.r << ' ' << c.r << ' ' << c.r << '\n';
        script += line.str();
    }
    start(script);
    for (const Case& c : cases) {
        EXPECT_EQ(rollDie(*run_), c.die) << c.r;
        EXPECT_EQ(firstPlayerCoin(*run_), c.coin) << c.r;
        EXPECT_EQ(remarkChoice(*run_), c.remark) << c.r;
    }
}

}  // namespace
}  // namespace ehoardy
