// The caller's cell screen: texts and blocks placed from row 1 and column 1, clipped at the
// edges; blanks that look the same.
#include <gtest/gtest.h>

#include "remote/CellScreen.h"

namespace ehoardy::remote {
namespace {

TEST(CellScreen, PutPlacesFromOneAndClips) {
    CellScreen screen;
    screen.put(1, 1, "Hoardy", 14, 1);
    screen.put(25, 78, "abcdef", 7, 0);
    screen.put(3, -1, "xyz", 7, 0);
    screen.put(0, 5, "gone", 7, 0);
    screen.put(26, 5, "gone", 7, 0);
    screen.put(2, 1, "c", 31, 17);
    EXPECT_EQ(screen.at(1, 1), (Cell{'H', 14, 1}));
    EXPECT_EQ(screen.at(1, 6), (Cell{'y', 14, 1}));
    EXPECT_EQ(screen.at(1, 7), Cell{});
    EXPECT_EQ(screen.at(25, 78).code, 'a');
    EXPECT_EQ(screen.at(25, 80).code, 'c');
    EXPECT_EQ(screen.at(3, 1).code, 'z') << "the part left of column 1 is dropped";
    EXPECT_EQ(screen.at(2, 1), (Cell{'c', 15, 1})) << "colours modulo 16";
    CellScreen expected;
    expected.put(1, 1, "Hoardy", 14, 1);
    expected.put(25, 78, "abc", 7, 0);
    expected.put(3, 1, "z", 7, 0);
    expected.put(2, 1, "c", 15, 1);
    EXPECT_EQ(screen, expected) << "nothing else was touched";
}

TEST(CellScreen, FillClipsAndClearBlanks) {
    CellScreen screen;
    screen.fill(24, 79, 30, 90, 219, 4, 2);
    EXPECT_EQ(screen.at(25, 80), (Cell{219, 4, 2}));
    EXPECT_EQ(screen.at(24, 79), (Cell{219, 4, 2}));
    EXPECT_EQ(screen.at(24, 78), Cell{});
    screen.fill(5, 5, 4, 4, 'x', 1, 1);  // an empty rectangle
    EXPECT_EQ(screen.at(5, 5), Cell{});
    CellScreen other = screen;
    EXPECT_EQ(other, screen);
    other.set(10, 10, Cell{'q', 7, 0});
    EXPECT_NE(other, screen);
    screen.clear();
    EXPECT_EQ(screen, CellScreen{});
}

TEST(CellScreen, BlanksLookTheSameInAnyForeground) {
    EXPECT_TRUE(looksSame(Cell{' ', 3, 1}, Cell{0, 14, 1}));
    EXPECT_TRUE(looksSame(Cell{255, 3, 1}, Cell{' ', 7, 1}));
    EXPECT_FALSE(looksSame(Cell{' ', 7, 1}, Cell{' ', 7, 2}));
    EXPECT_FALSE(looksSame(Cell{'a', 7, 1}, Cell{'a', 6, 1}));
    EXPECT_FALSE(looksSame(Cell{'a', 7, 1}, Cell{' ', 7, 1}));
}

}  // namespace
}  // namespace ehoardy::remote
