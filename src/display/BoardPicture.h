// What the board's picture and the die faces show besides their shapes: the captions of the
// score panel, the key help, the points table, the note under the dice and the pips of each
// face. The picture's maker draws them in pixels; the remote edition draws them in cells at
// the same rows and columns.
#pragma once

#include <array>
#include <string_view>

namespace ehoardy::display::boardPicture {

// The score panel's captions, left of the live value cells (text rows and columns). The
// values start at column 21 or 22 and every number's first digit at 22, so the dot leaders
// all end at column 20.
struct Caption {
    int row;
    std::string_view text;
    bool leader;
};
constexpr std::array<Caption, 8> captions = {{
    {3, "Minutes left", true},
    {4, "Games today", false},
    {5, "Turn points", true},
    {6, "Your score", true},
    {7, "My score", true},
    {8, "Month score", true},
    {9, "Won / lost", true},
    {10, "Days played", true},
}};
constexpr int captionColumn = 2;
constexpr int leaderEndColumn = 20;
// Between the games played today (columns 15 to 17) and the games allowed (21 to 23).
constexpr int gamesOfRow = 4;
constexpr int gamesOfColumn = 19;
constexpr std::string_view gamesOf = "of";

// The key help: the two group names, and lines whose bracketed key names stand out. Rows 13
// to 15 lie over the mouse's click areas.
struct KeyLine {
    int row;
    int column;
    std::string_view text;
    bool keys;  // false: a group name
};
constexpr std::array<KeyLine, 8> keyHelp = {{
    {13, 3, "Turn", false},
    {13, 10, "[Enter] Roll [A]ll", true},
    {14, 10, "[E] Bank    [H]elp", true},
    {15, 3, "Game", false},
    {15, 10, "[R]edraw [Q]uit", true},
    {16, 3, "[1-9] Move  [5]/[Space] Pick", true},
    {17, 3, "[Ctrl+V] then Row, Column", true},
    {18, 3, "[<] [>] Delay  [Alt+M] Mouse", true},
}};

// The points table: two halves a line, the dice from text columns 3 and 19, the points
// ending at columns 16 and 30.
struct PointsEntry {
    std::string_view dice;
    std::string_view points;
};
constexpr PointsEntry pointsTable[4][2] = {
    {{"Single 1", "  100"}, {"Single 5", " 50"}},
    {{"Three 1s", "1,000"}, {"Three 5s", "500"}},
    {{"Three 2s", "  200"}, {"Three 3s", "300"}},
    {{"Three 4s", "  400"}, {"Three 6s", "600"}},
};
constexpr int pointsDiceColumn[2] = {3, 19};
constexpr int pointsEndColumn[2] = {16, 30};

// Left of the sum box, which shows the player's score with the turn so far.
constexpr std::array<std::string_view, 2> goalNote = {"Bank 10,000", "to win!"};

// The pips of faces 1 to 6 on the 3 by 3 pattern (column and row 0 to 2); a face of n has
// its first n entries.
struct Pip {
    int column;
    int row;
};
constexpr std::array<std::array<Pip, 6>, 6> facePips = {{
    {{{1, 1}}},
    {{{2, 0}, {0, 2}}},
    {{{2, 0}, {1, 1}, {0, 2}}},
    {{{0, 0}, {2, 0}, {0, 2}, {2, 2}}},
    {{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}}},
    {{{0, 0}, {2, 0}, {0, 1}, {2, 1}, {0, 2}, {2, 2}}},
}};

}  // namespace ehoardy::display::boardPicture
