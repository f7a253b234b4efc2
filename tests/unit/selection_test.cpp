// The player's choice of dice: the key moves with their wrap and skip, the click map and its
// exclusive bounds, the selection loop's keys, the selection frame, the look at the delay keys.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "display/ScreenSetup.h"
#include "ega/ClickMap.h"
#include "rules/SelectionMoves.h"
#include "session/GameBoard.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "session/Selection.h"
#include "support/GameRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;
using rules::Place;
using session::SelectionEnd;

// Nine die values in row order: rows 1, 2, 3, each from column 1 to 3.
using test::Nine;
using test::shown;

std::string shown(Place p) {
    return "(" + std::to_string(p.row) + "," + std::to_string(p.column) + ")";
}

class SelectionTest : public test::GameRunTest {
  protected:
    // A run over a script of keys, with a caller whose minutes the key input counts.
    void start(std::string_view script = "") {
        GameRunTest::start(script);
        run_->caller.info.setFullName("Ann Lee");
        run_->caller.info.minutesLeft = 60;
        run_->keys.minuteMark = platform_->timeOfDay().substr(3, 2);
    }
    // 'x' marks a set-aside die, anything else a 2 on the table; row order.
    void setAside(std::string_view pattern) {
        for (int i = 0; i < 9; ++i)
            run_->game.grid.at(i / 3 + 1, i % 3 + 1) =
                pattern[static_cast<size_t>(i)] == 'x' ? -2 : 2;
    }
};

TEST_F(SelectionTest, KeyMovesWrapAndSkip) {
    struct Case {
        const char* aside;  // row order, 'x' set aside
        Place from;
        char key;
        Place to;
    };
    const Case cases[] = {
        // Moves and the wrap at the edges.
        {".........", {1, 1}, '8', {3, 1}},
        {".........", {1, 1}, '4', {1, 3}},
        {".........", {1, 1}, '2', {2, 1}},
        {".........", {1, 1}, '6', {1, 2}},
        {".........", {1, 1}, '7', {3, 3}},
        {".........", {1, 1}, '9', {3, 2}},
        {".........", {1, 1}, '1', {2, 3}},
        {".........", {1, 1}, '3', {2, 2}},
        {".........", {2, 2}, '1', {3, 1}},
        {".........", {2, 2}, '3', {3, 3}},
        {".........", {2, 2}, '7', {1, 1}},
        {".........", {2, 2}, '9', {1, 3}},
        {".........", {3, 3}, '3', {1, 1}},
        {".........", {3, 3}, '2', {1, 3}},
        {".........", {3, 3}, '6', {3, 1}},
        // The skip over set-aside dice, along the line across the key's direction.
        {".....x...", {2, 2}, '6', {3, 3}},
        {".....x..x", {2, 2}, '6', {1, 3}},
        {"...x.....", {2, 2}, '4', {1, 1}},
        {".x.......", {2, 2}, '8', {1, 1}},
        {".......x.", {2, 2}, '2', {3, 3}},
        {"..x......", {2, 2}, '9', {2, 2}},
        {"......x..", {2, 2}, '1', {2, 2}},
        {"....x....", {1, 1}, '3', {3, 3}},
        {"x........", {2, 2}, '7', {3, 3}},
        // A straight move into a line whose three dice are set aside goes on to the next line.
        {"x..x..x..", {2, 2}, '4', {2, 3}},
        {"x..x.xx..", {2, 2}, '4', {1, 3}},
        {"..x..x..x", {2, 2}, '6', {2, 1}},
        {"...xxx...", {3, 2}, '8', {1, 2}},
        {"x..xxx...", {3, 1}, '8', {1, 3}},
        {"...xxx...", {1, 2}, '2', {3, 2}},
        // Only the starting line holds dice: the selection comes back to it.
        {"x.xx.xx.x", {2, 2}, '4', {2, 2}},
        {"x.xx.xx.x", {1, 2}, '6', {1, 2}},
        {"...xxxxxx", {1, 2}, '2', {1, 2}},
    };
    start();
    for (const Case& c : cases) {
        setAside(c.aside);
        Place to = rules::moveSelection(run_->game.grid, c.from, c.key);
        EXPECT_EQ(shown(to), shown(c.to))
            << c.aside << " from " << shown(c.from) << " key " << c.key;
    }
}

TEST_F(SelectionTest, EveryMoveEndsOnADieStillInPlay) {
    // Over every pattern of set-aside dice, start and key: the move ends, on a die that is
    // not set aside, and a straight move ends in the first line in its direction with one.
    start();
    const std::string keys = "12346789";
    for (int mask = 0; mask < 512; ++mask) {
        std::string pattern(9, '.');
        for (int i = 0; i < 9; ++i)
            if (mask & (1 << i)) pattern[static_cast<size_t>(i)] = 'x';
        setAside(pattern);
        auto aside = [&](int row, int column) { return run_->game.grid.at(row, column) < 0; };
        auto wrap = [](int i) { return (i + 2) % 3 + 1; };
        for (int start = 0; start < 9; ++start) {
            Place from{start / 3 + 1, start % 3 + 1};
            if (aside(from.row, from.column)) continue;
            for (char key : keys) {
                Place to = rules::moveSelection(run_->game.grid, from, key);
                ASSERT_FALSE(aside(to.row, to.column))
                    << pattern << " from " << shown(from) << " key " << key;
                int step = key == '4' || key == '8' ? -1 : 1;
                bool byColumn = key == '4' || key == '6';
                if (key != '2' && key != '4' && key != '6' && key != '8') continue;
                int line = byColumn ? from.column : from.row;
                int expected = line;
                for (int k = 1; k <= 3; ++k) {
                    int l = wrap(line + step * k);
                    bool holds = false;
                    for (int j = 1; j <= 3; ++j)
                        holds = holds || (byColumn ? !aside(j, l) : !aside(l, j));
                    if (holds) {
                        expected = l;
                        break;
                    }
                }
                EXPECT_EQ(byColumn ? to.column : to.row, expected)
                    << pattern << " from " << shown(from) << " key " << key;
            }
        }
    }
}

TEST(ClickMap, AreasHaveExclusiveBounds) {
    struct Case {
        int v, h;
        const char* key;  // null: no area
    };
    const Case cases[] = {
        {175, 100, "\r"},    {170, 100, nullptr}, {171, 100, "\r"},    {180, 100, "\r"},
        {181, 100, nullptr}, {175, 74, nullptr},  {175, 75, "\r"},     {175, 126, "\r"},
        {175, 127, nullptr}, {175, 178, nullptr}, {175, 179, "A"},     {175, 198, "A"},
        {175, 199, nullptr}, {184, 80, nullptr},  {185, 75, "E"},      {193, 94, "E"},
        {194, 80, nullptr},  {189, 95, nullptr},  {189, 170, nullptr}, {185, 171, "H"},
        {193, 189, "H"},     {189, 190, nullptr}, {198, 80, nullptr},  {199, 75, "R"},
        {207, 94, "R"},      {208, 80, nullptr},  {203, 146, nullptr}, {199, 147, "Q"},
        {207, 166, "Q"},     {203, 167, nullptr}, {279, 530, nullptr}, {280, 529, "<"},
        {293, 535, "<"},     {294, 530, nullptr}, {285, 528, nullptr}, {285, 536, nullptr},
        {280, 577, ">"},     {293, 583, ">"},     {285, 576, nullptr}, {285, 584, nullptr},
        {100, 330, nullptr}, {0, 0, nullptr},
    };
    for (const Case& c : cases) {
        const char* key = ega::areaKey(c.v, c.h);
        if (c.key == nullptr)
            EXPECT_EQ(key, nullptr) << "v " << c.v << " h " << c.h;
        else
            EXPECT_STREQ(key, c.key) << "v " << c.v << " h " << c.h;
    }
}

TEST(ClickMap, DiePlacesHaveExclusiveBounds) {
    struct Case {
        int v, h;
        int row, column;  // 0: no place
    };
    const Case cases[] = {
        {100, 330, 1, 1}, {129, 330, 0, 0}, {78, 305, 0, 0},  {79, 305, 1, 1},  {128, 363, 1, 1},
        {100, 364, 0, 0}, {100, 304, 0, 0}, {133, 330, 0, 0}, {100, 380, 0, 0}, {139, 404, 2, 2},
        {188, 462, 2, 2}, {138, 430, 0, 0}, {189, 430, 0, 0}, {160, 403, 0, 0}, {160, 463, 0, 0},
        {199, 502, 3, 3}, {248, 561, 3, 3}, {249, 561, 0, 0}, {200, 562, 0, 0}, {200, 501, 0, 0},
        {110, 430, 1, 2}, {230, 340, 3, 1}, {150, 520, 2, 3},
    };
    for (const Case& c : cases) {
        auto place = ega::diePlace(c.v, c.h);
        if (c.row == 0) {
            EXPECT_FALSE(place.has_value()) << "v " << c.v << " h " << c.h;
        } else {
            ASSERT_TRUE(place.has_value()) << "v " << c.v << " h " << c.h;
            EXPECT_EQ(*place, std::make_pair(c.row, c.column)) << "v " << c.v << " h " << c.h;
        }
    }
}

TEST_F(SelectionTest, AClickMovesTheSelectionOrGivesTheAreasKey) {
    start();
    setAside("x........");
    run_->game.selection.row = 2;
    run_->game.selection.column = 2;
    run_->keys.lastKey = "before";

    clicked(*run_, ega::clickAt(100, 330));  // the set-aside die of row 1, column 1: ignored
    EXPECT_EQ(run_->keys.lastKey, "before");
    EXPECT_EQ(run_->game.selection.row, 2);
    EXPECT_EQ(run_->game.selection.column, 2);

    clicked(*run_, ega::clickAt(133, 330));  // between the rows: nothing
    EXPECT_EQ(run_->keys.lastKey, "before");

    clicked(*run_, ega::clickAt(230, 530));  // row 3, column 3
    EXPECT_EQ(run_->keys.lastKey, "5");
    EXPECT_EQ(run_->game.selection.row, 3);
    EXPECT_EQ(run_->game.selection.column, 3);

    clicked(*run_, ega::clickAt(189, 80));  // the bank area; the selection stays
    EXPECT_EQ(run_->keys.lastKey, "E");
    EXPECT_EQ(run_->game.selection.row, 3);
    EXPECT_EQ(run_->game.selection.column, 3);
}

struct Loop {
    const char* what;
    Nine before;
    int32_t playerScore;
    int32_t turnPoints;
    const char* keys;  // script lines
    SelectionEnd end;
    int32_t turnPointsAfter;
    Nine after;
};

TEST_F(SelectionTest, TheSelectionLoopsKeys) {
    const Loop loops[] = {
        {"the selection starts at the first die in column order still in play",
         {-1, 2, 2, 1, 3, 3, 4, 4, 6},
         0,
         0,
         "key 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {-1, 2, 2, -1, 3, 3, 4, 4, 6}},
        {"Ctrl+V 3 1 toggles row 3, column 1; Ctrl+V 4 1 is ignored",
         {2, 2, 3, 3, 4, 4, 1, 6, 6},
         0,
         0,
         "key Ctrl+V 4 1\nkey Ctrl+V 3 1\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {2, 2, 3, 3, 4, 4, -1, 6, 6}},
        {"Ctrl+V on a set-aside die is ignored",
         {-5, 2, 3, 3, 4, 4, 1, 6, 6},
         0,
         0,
         "key Ctrl+V 1 1\nkey Ctrl+V 3 1\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {-5, 2, 3, 3, 4, 4, -1, 6, 6}},
        {"A selects only the dice not yet selected; 5 on a selected die puts it back",
         {1, 1, 1, 5, 5, 2, 3, 3, 4},
         0,
         0,
         "key 5\nkey A\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         300,
         {1, -1, -1, -5, -5, 2, 3, 3, 4}},
        {"Space toggles as 5 does",
         {1, 2, 2, 3, 3, 4, 4, 6, 6},
         0,
         50,
         "key Space\nkey Enter\n",
         SelectionEnd::rollOn,
         150,
         {-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"after a refused selection the selected dice stay selected",
         {1, 2, 2, 3, 3, 4, 4, 6, 6},
         0,
         0,
         "key 6\nkey 5\nkey Enter\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"moves wrap: 7 from row 1, column 1 reaches row 3, column 3",
         {2, 2, 3, 3, 4, 4, 6, 6, 1},
         0,
         0,
         "key 7\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {2, 2, 3, 3, 4, 4, 6, 6, -1}},
        {"cursor keys and unknown keys do not move",
         {1, 2, 2, 3, 3, 4, 4, 6, 6},
         0,
         0,
         "key Up\nkey Left\nkey x\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"E banks a valid selection",
         {1, 2, 2, 3, 3, 4, 4, 6, 6},
         0,
         400,
         "key 5\nkey E\n",
         SelectionEnd::bank,
         500,
         {-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"E refused, then selected again and banked",
         {2, 2, 3, 3, 4, 4, 6, 6, 1},
         0,
         500,
         "key E\nkey Ctrl+V 3 3\nkey E\n",
         SelectionEnd::bank,
         600,
         {2, 2, 3, 3, 4, 4, 6, 6, -1}},
        {"E with a refused selection wins when the turn already passes the line",
         {2, 2, 3, 3, 4, 4, 6, 6, 1},
         9000,
         1000,
         "key E\n",
         SelectionEnd::win,
         1000,
         {2, 2, 3, 3, 4, 4, 6, 6, 1}},
        {"9900 and 100 more: E wins",
         {1, 2, 2, 3, 3, 4, 4, 6, 6},
         9900,
         0,
         "key 5\nkey E\n",
         SelectionEnd::win,
         100,
         {-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"9900 and 50 more: E only banks",
         {5, 2, 2, 3, 3, 4, 4, 6, 6},
         9900,
         0,
         "key 5\nkey E\n",
         SelectionEnd::bank,
         50,
         {-5, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"R redraws the board and keeps the selection",
         {2, 1, 2, 3, 3, 4, 4, 6, 6},
         0,
         0,
         "key 6\nkey R\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {2, -1, 2, 3, 3, 4, 4, 6, 6}},
        {"Q declined with N or Enter goes back to the selection, which it keeps",
         {2, 1, 2, 3, 3, 4, 4, 6, 6},
         0,
         0,
         "key 6\nkey Q\nkey N\nkey Q\nkey Enter\nkey 5\nkey Enter\n",
         SelectionEnd::rollOn,
         100,
         {2, -1, 2, 3, 3, 4, 4, 6, 6}},
    };
    for (const Loop& l : loops) {
        start(l.keys);
        set(l.before);
        run_->game.playerScore = l.playerScore;
        run_->game.turnPoints = l.turnPoints;
        EXPECT_EQ(selectDice(*run_), l.end) << l.what;
        EXPECT_EQ(run_->game.turnPoints, l.turnPointsAfter) << l.what;
        EXPECT_EQ(shown(grid()), shown(l.after)) << l.what;
    }
}

TEST_F(SelectionTest, PickTotalShowsTheTurnWithTheSelectedDice) {
    start("key 5\nkey A\nkey 5\nkey Enter\n");
    set({1, 1, 1, 5, 5, 2, 3, 3, 4});
    run_->game.turnPoints = 200;
    selectDice(*run_);
    std::vector<std::string> totals;
    for (const auto& line : traceLines("text 5 22 0 4 0 "))
        totals.push_back(line);
    // 1 selected; then A one die at a time in row order; the 1 put back; the scored turn.
    const std::vector<std::string> expected = {"300",   "400",   "1,200", "1,250", "1,300", "1,300",
                                               "1,300", "1,300", "1,300", "500",   "500"};
    EXPECT_EQ(totals, expected);
}

TEST_F(SelectionTest, RefusalsAndTheForfeitQuestionSpeakInTheMessageLine) {
    start("key Enter\nkey Q\nkey Enter\nkey 5\nkey Enter\n");
    set({1, 2, 2, 3, 3, 4, 4, 6, 6});
    selectDice(*run_);
    const std::vector<std::string> expected = {
        "Make your selection(s)", "No valid points were selected! Try again.",
        "Make your selection(s)", "Quit and forfeit game? (y/N)", "Make your selection(s)"};
    EXPECT_EQ(traceLines("message "), expected);
}

TEST_F(SelectionTest, DelayKeysInTheSelection) {
    struct Case {
        int16_t before;
        const char* keys;
        int16_t after;
    };
    const Case cases[] = {
        {2, "key > . >\n", 4}, {2, "key < , <\n", 0}, {0, "key <\n", 0},
        {4, "key >\n", 4},     {1, "key . ,\n", 1},
    };
    for (const Case& c : cases) {
        start(std::string(c.keys) + "key 5\nkey Enter\n");
        set({1, 2, 2, 3, 3, 4, 4, 6, 6});
        run_->game.delaySetting = c.before;
        EXPECT_EQ(selectDice(*run_), SelectionEnd::rollOn) << c.keys;
        EXPECT_EQ(run_->game.delaySetting, c.after) << c.keys;
    }
}

TEST_F(SelectionTest, TheDelayKeysAreLookedAtOnceBeforeARoll) {
    start("key x\nkey <\nkey .\n");
    pollDelayKeys(*run_);  // x is used up without effect
    EXPECT_EQ(run_->game.delaySetting, 2);
    pollDelayKeys(*run_);
    EXPECT_EQ(run_->game.delaySetting, 1);
    EXPECT_EQ(run_->keys.lastKey, "");
    pollDelayKeys(*run_);
    EXPECT_EQ(run_->game.delaySetting, 2);
    pollDelayKeys(*run_);  // no key waiting
    EXPECT_EQ(run_->game.delaySetting, 2);
}

TEST_F(SelectionTest, TheFrameIsWhiteAroundTheDiePlaceAndOnlyWithoutTheMouse) {
    start();
    display::Surface& s = run_->screen().surface;
    struct Corner {
        int row, column, x, y;
    };
    const Corner corners[] = {{1, 1, 304, 216}, {2, 2, 404, 156}, {3, 3, 504, 96}};
    for (const Corner& c : corners) {
        auto at = [&](int x, int y) { return s.pixel(s.pixelColumn(x), s.pixelRow(y)); };
        run_->game.selection = {c.row, c.column};
        showSelectionFrame(*run_);
        EXPECT_EQ(at(c.x, c.y), 15) << c.row << "," << c.column;
        EXPECT_EQ(at(c.x + 100, c.y + 60), 15) << c.row << "," << c.column;
        EXPECT_EQ(at(c.x + 50, c.y + 60), 15) << c.row << "," << c.column;
        hideSelectionFrame(*run_);
        EXPECT_EQ(at(c.x, c.y), 1) << c.row << "," << c.column;
        run_->keys.mouseOn = true;
        showSelectionFrame(*run_);
        EXPECT_EQ(at(c.x, c.y), 1) << c.row << "," << c.column;
        run_->keys.mouseOn = false;
    }
}

}  // namespace
}  // namespace ehoardy
