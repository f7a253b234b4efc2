// The nine dice in 3 rows by 3 columns, each a signed value whose range is its state:
// 1 to 6 on the table, face + 10 selected, -face set aside earlier in the turn.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace ehoardy::rules {

// A die place: row 1 is the top row, column 1 the left.
struct Place {
    int row = 1;
    int column = 1;
    friend bool operator==(const Place&, const Place&) = default;
};

struct DiceGrid {
    // [row - 1][column - 1].
    std::array<std::array<int16_t, 3>, 3> values{{{1, 1, 1}, {1, 1, 1}, {1, 1, 1}}};

    int16_t& at(int row, int column) {
        return values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }
    int16_t at(int row, int column) const {
        return values[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
    }
    int16_t& at(Place place) { return at(place.row, place.column); }
    int16_t at(Place place) const { return at(place.row, place.column); }

    // Column order: columns 1, 2, 3, within each column rows 1, 2, 3.
    template <class Visit>
    void inColumnOrder(Visit&& visit) {
        visitAll(*this, visit, false);
    }
    template <class Visit>
    void inColumnOrder(Visit&& visit) const {
        visitAll(*this, visit, false);
    }
    // Row order: rows 1, 2, 3, within each row columns 1, 2, 3.
    template <class Visit>
    void inRowOrder(Visit&& visit) {
        visitAll(*this, visit, true);
    }
    template <class Visit>
    void inRowOrder(Visit&& visit) const {
        visitAll(*this, visit, true);
    }

  private:
    template <class Grid, class Visit>
    static void visitAll(Grid& grid, Visit& visit, bool byRows) {
        for (int outer = 1; outer <= 3; ++outer)
            for (int inner = 1; inner <= 3; ++inner) {
                int row = byRows ? outer : inner;
                int column = byRows ? inner : outer;
                visit(row, column, grid.at(row, column));
            }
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

}  // namespace ehoardy::rules
