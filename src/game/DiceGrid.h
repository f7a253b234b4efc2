// The nine dice in 3 rows by 3 columns, each a signed value whose range is its state:
// 1 to 6 on the table, face + 10 selected, -face set aside earlier in the turn.
#pragma once

#include <array>
#include <cstdint>

namespace ehoardy::game {

struct DiceGrid {
    // [row - 1][column - 1]; row 1 is the top row, column 1 the left.
    std::array<std::array<int16_t, 3>, 3> values{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};

    int16_t& at(int row, int column) {
        return values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }
    int16_t at(int row, int column) const {
        return values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }

    // Column order: columns 1, 2, 3, within each column rows 1, 2, 3.
    template <class Visit>
    void inColumnOrder(Visit&& visit) {
        for (int column = 1; column <= 3; ++column)
            for (int row = 1; row <= 3; ++row)
                visit(row, column, at(row, column));
    }
    // Row order: rows 1, 2, 3, within each row columns 1, 2, 3.
    template <class Visit>
    void inRowOrder(Visit&& visit) {
        for (int row = 1; row <= 3; ++row)
            for (int column = 1; column <= 3; ++column)
                visit(row, column, at(row, column));
    }
};

inline bool onTable(int value) {
    return value >= 1 && value <= 6;
}
inline bool selected(int value) {
    return value > 10;
}
inline bool setAside(int value) {
    return value < 0;
}
// The face a die shows, whatever its state.
inline int faceOf(int value) {
    return value > 10 ? value - 10 : value < 0 ? -value : value;
}

}  // namespace ehoardy::game
