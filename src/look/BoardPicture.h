// What the board's picture and the die faces show besides their shapes: the score panel's
// title and captions, the key help, the points table, the frames' titles, the note beside
// the sum box and the dice table's numbers, each with its words and colours, and the pips
// of each face. Places are on the text grid as the remote board draws them; the picture's
// maker (tools/gamedata) puts the same words in pixels, some of them between the grid's
// rows.
#pragma once

#include <array>
#include <string_view>

#include "look/Palette.h"
#include "look/Text.h"

namespace ehoardy::look::picture {

// The score panel's title bar, and its captions left of the live value cells with their dot
// leaders (the values start at column 21 or 22 and every number's first digit at 22, so the
// leaders all end at column 20), "of" between the games played today and those allowed.
inline const Text panelTitle{1, 12, "H O A R D Y", {attribute::yellow, attribute::darkBlue}};
Texts captions();
// The captions' words, which the remote edition's plain text board says too.
namespace caption {
constexpr std::string_view minutesLeft = "Minutes left";
constexpr std::string_view gamesToday = "Games today";
constexpr std::string_view turnPoints = "Turn points";
constexpr std::string_view yourScore = "Your score";
constexpr std::string_view myScore = "My score";
constexpr std::string_view monthScore = "Month score";
constexpr std::string_view wonLost = "Won / lost";
constexpr std::string_view daysPlayed = "Days played";
constexpr std::string_view of = "of";
}  // namespace caption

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
// A line of the key help in its pieces: a group name in grey; the bracketed key names in
// yellow and the words around them in white.
Texts keyLinePieces(const KeyLine& line);

// The titles set into the frames of the key help and of the points table.
constexpr Colours frameTitle{attribute::brightWhite, attribute::felt};
inline const Text keysTitle{12, 3, "Keys", frameTitle};
inline const Text pointsTitle{19, 3, "Points", frameTitle};

// The points table below the key help: two halves a line from row 20, the dice from columns
// 3 and 19 in white, the points in yellow ending at columns 16 and 30.
constexpr int pointsFirstRow = 20;
Texts pointsTable();

// Beside the sum box, which shows the player's score with the turn so far: two lines from
// row 21 centred on column 41.
constexpr int goalNoteFirstRow = 21;
Texts goalNote();

// The row and column numbers of the dice table, as Ctrl+V takes them.
constexpr Colours tableNumbers{attribute::yellow, attribute::felt};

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

}  // namespace ehoardy::look::picture
