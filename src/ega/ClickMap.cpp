// The click map: every bound exclusive, the first area that holds the point decides.
#include "ega/ClickMap.h"

#include <array>

namespace ehoardy::ega {

namespace {

struct Area {
    int top, bottom, left, right;  // exclusive bounds
    const char* key;
};

constexpr std::array<Area, 8> areas = {{
    {170, 181, 74, 127, "\r"},  // roll on
    {170, 181, 178, 199, "A"},  // all
    {184, 194, 74, 95, "E"},    // bank
    {184, 194, 170, 190, "H"},  // help
    {198, 208, 74, 95, "R"},    // redraw
    {198, 208, 146, 167, "Q"},  // quit
    {279, 294, 528, 536, "<"},  // slower
    {279, 294, 576, 584, ">"},  // faster
}};

constexpr std::array<std::pair<int, int>, 3> rowBands = {{{78, 129}, {138, 189}, {198, 249}}};
constexpr std::array<std::pair<int, int>, 3> columnBands = {{{304, 364}, {403, 463}, {501, 562}}};

bool inside(int value, std::pair<int, int> band) {
    return value > band.first && value < band.second;
}

}  // namespace

const char* areaKey(int vertical, int horizontal) {
    for (const Area& a : areas)
        if (vertical > a.top && vertical < a.bottom && horizontal > a.left && horizontal < a.right)
            return a.key;
    return nullptr;
}

std::optional<std::pair<int, int>> diePlace(int vertical, int horizontal) {
    for (int row = 1; row <= 3; ++row)
        for (int column = 1; column <= 3; ++column)
            if (inside(vertical, rowBands[static_cast<size_t>(row - 1)]) &&
                inside(horizontal, columnBands[static_cast<size_t>(column - 1)]))
                return std::pair{row, column};
    return std::nullopt;
}

rules::Click clickAt(int vertical, int horizontal) {
    rules::Click click;
    if (const char* key = areaKey(vertical, horizontal))
        click.areaKey = key;
    else if (auto place = diePlace(vertical, horizontal))
        click.die = rules::Place{place->first, place->second};
    return click;
}

}  // namespace ehoardy::ega
