// The 80 by 25 text screen: teletype writing, scrolling, and its drawing with the glyphs.
#include "platform/TextScreen.h"

#include <algorithm>

namespace ehoardy::platform {

namespace {
// The colour values the adapter's palette holds in its text mode (brown is 20).
constexpr std::array<uint8_t, 16> textModePalette = {0,  1,  2,  3,  4,  5,  20, 7,
                                                     56, 57, 58, 59, 60, 61, 62, 63};
// The cursor is a line over the cell's two rows above the last.
constexpr int cursorFirstRow = 11;
constexpr int cursorLastRow = 12;
}  // namespace

void TextScreen::setColour(int foreground, int background) {
    attribute_ = static_cast<uint8_t>(((background & 7) << 4) | (foreground & 15));
}

void TextScreen::write(std::string_view text) {
    for (char c : text) {
        cells_[index(cursorRow_, cursorColumn_)] = Cell{static_cast<uint8_t>(c), attribute_};
        // The teletype goes to the next row as soon as the last column is written.
        if (++cursorColumn_ == columns) newLine();
    }
    ++generation_;
}

void TextScreen::newLine() {
    cursorColumn_ = 0;
    if (cursorRow_ == rows - 1)
        scrollUp();
    else
        ++cursorRow_;
    ++generation_;
}

void TextScreen::scrollUp() {
    std::copy(cells_.begin() + columns, cells_.end(), cells_.begin());
    std::fill(cells_.end() - columns, cells_.end(), Cell{' ', attribute_});
}

void TextScreen::eraseBack() {
    if (cursorColumn_ == 0) return;
    --cursorColumn_;
    cells_[index(cursorRow_, cursorColumn_)] = Cell{' ', attribute_};
    ++generation_;
}

void TextScreen::clear() {
    cells_.fill(Cell{});
    cursorRow_ = 0;
    cursorColumn_ = 0;
    ++generation_;
}

void TextScreen::draw(Framebuffer& frame, std::span<const uint8_t> glyphs) const {
    frame.palette = textModePalette;
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const Cell& cell = cells_[index(row, column)];
            auto foreground = static_cast<uint8_t>(cell.attribute & 15);
            auto background = static_cast<uint8_t>((cell.attribute >> 4) & 7);
            size_t glyph = size_t{cell.character} * glyphRows;
            bool cursorHere = row == cursorRow_ && column == cursorColumn_;
            for (int line = 0; line < glyphRows; ++line) {
                uint8_t bits = glyph + line < glyphs.size() ? glyphs[glyph + line] : 0;
                if (cursorHere && line >= cursorFirstRow && line <= cursorLastRow) bits = 0xFF;
                for (int x = 0; x < 8; ++x)
                    frame.at(column * 8 + x, row * glyphRows + line) =
                        (bits & (0x80 >> x)) ? foreground : background;
            }
        }
    frame.touch();
}

}  // namespace ehoardy::platform
