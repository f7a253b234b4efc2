// Putting text and blocks of cells on the caller's screen.
#include "remote/CellScreen.h"

#include <algorithm>

namespace ehoardy::remote {

bool isBlank(uint8_t code) {
    return code == 0 || code == ' ' || code == 255;
}

bool looksSame(const Cell& a, const Cell& b) {
    if (a.background != b.background) return false;
    if (isBlank(a.code) && isBlank(b.code)) return true;
    return a.code == b.code && a.foreground == b.foreground;
}

void CellScreen::set(int row, int column, const Cell& cell) {
    if (row < 1 || row > rows || column < 1 || column > columns) return;
    cells_[static_cast<size_t>(row - 1) * columns + static_cast<size_t>(column - 1)] = cell;
}

void CellScreen::put(int row, int column, std::string_view text, int foreground, int background) {
    Cell cell{' ', static_cast<uint8_t>(foreground & 15), static_cast<uint8_t>(background & 15)};
    for (char c : text) {
        cell.code = static_cast<uint8_t>(c);
        set(row, column++, cell);
    }
}

void CellScreen::fill(int top, int left, int bottom, int right, uint8_t code, int foreground,
                      int background) {
    Cell cell{code, static_cast<uint8_t>(foreground & 15), static_cast<uint8_t>(background & 15)};
    for (int row = std::max(top, 1); row <= std::min(bottom, rows); ++row)
        for (int column = std::max(left, 1); column <= std::min(right, columns); ++column)
            set(row, column, cell);
}

}  // namespace ehoardy::remote
