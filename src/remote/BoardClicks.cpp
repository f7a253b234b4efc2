// The caller's board's click areas, found where the look puts their words.
#include "remote/BoardClicks.h"

#include <string>
#include <string_view>
#include <vector>

#include "look/BoardPicture.h"
#include "look/BoardTexts.h"
#include "remote/BoardLayout.h"

namespace ehoardy::remote {

namespace {

struct Area {
    int row;
    int left, right;  // columns, both included
    std::string key;
};

// The console's areas are the key help's first rows (rows 13 to 15, the look says so of
// them): each "[Key] word" from its bracket to its last letter, "[Enter]" giving Enter.
constexpr int firstClickRow = 13;
constexpr int lastClickRow = 15;

std::vector<Area> keyHelpAreas() {
    std::vector<Area> areas;
    for (const look::picture::KeyLine& line : look::picture::keyHelp) {
        if (!line.keys || line.row < firstClickRow || line.row > lastClickRow) continue;
        std::string_view text = line.text;
        for (size_t open = text.find('['); open != std::string_view::npos;) {
            size_t close = text.find(']', open);
            size_t next = text.find('[', close);
            std::string_view piece = text.substr(open, next - open);
            size_t last = open + piece.find_last_not_of(' ');
            std::string name(text.substr(open + 1, close - open - 1));
            areas.push_back({line.row, line.column + static_cast<int>(open),
                             line.column + static_cast<int>(last), name == "Enter" ? "\r" : name});
            open = next;
        }
    }
    for (const look::Text& arrow : {look::slower, look::faster})
        areas.push_back({arrow.row, arrow.column, arrow.column, std::string(arrow.words)});
    return areas;
}

}  // namespace

rules::Click clickAt(int row, int column) {
    static const std::vector<Area> areas = keyHelpAreas();
    rules::Click click;
    for (const Area& a : areas)
        if (row == a.row && column >= a.left && column <= a.right) {
            click.areaKey = a.key;
            return click;
        }
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) {
            int top = layout::dieTop(r), left = layout::dieLeft(c);
            if (row >= top && row < top + layout::dieHeight && column >= left &&
                column < left + layout::dieWidth)
                click.die = rules::Place{r, c};
        }
    return click;
}

}  // namespace ehoardy::remote
