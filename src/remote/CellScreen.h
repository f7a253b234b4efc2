// The caller's screen of the remote edition: 80 by 25 cells, each a code-page-437 character
// and its colours.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace ehoardy::remote {

// Colours are the PC's 16 text colours (0 black, 1 blue, ... 7 light grey, 8 dark grey, ...
// 15 white), foreground and background alike.
struct Cell {
    uint8_t code = ' ';
    uint8_t foreground = 7;
    uint8_t background = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// A blank glyph (codes 0, 32 and 255) shows only its background, so two blanks of the same
// background look the same whatever their foregrounds.
bool isBlank(uint8_t code);
bool looksSame(const Cell& a, const Cell& b);

class CellScreen {
  public:
    static constexpr int rows = 25;
    static constexpr int columns = 80;

    // Rows and columns count from 1; what falls outside the screen is dropped. Colours are
    // taken modulo 16.
    void put(int row, int column, std::string_view text, int foreground, int background);
    void fill(int top, int left, int bottom, int right, uint8_t code, int foreground,
              int background);
    void set(int row, int column, const Cell& cell);
    // Blanks in light grey on black.
    void clear() { cells_.fill(Cell{}); }

    // Only for rows 1 to 25 and columns 1 to 80.
    const Cell& at(int row, int column) const {
        return cells_[static_cast<size_t>(row - 1) * columns + static_cast<size_t>(column - 1)];
    }

    friend bool operator==(const CellScreen&, const CellScreen&) = default;

  private:
    std::array<Cell, size_t{rows} * columns> cells_{};
};

}  // namespace ehoardy::remote
