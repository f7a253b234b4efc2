// The plain text screen drawn in the window: 80 by 25 cells of a character and its colours,
// written as a teletype writes, shown with the adapter's 8 by 14 glyphs on the 640 by 350
// frame the graphics screen uses too.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/Framebuffer.h"

namespace ehoardy::platform {

class TextScreen {
  public:
    static constexpr int columns = 80;
    static constexpr int rows = 25;
    static constexpr int glyphRows = Framebuffer::height / rows;

    struct Cell {
        uint8_t character = ' ';
        uint8_t attribute = 7;  // foreground in the low four bits, background in the next three
        bool operator==(const Cell&) const = default;
    };

    TextScreen() { clear(); }

    // The colours of what is written next: foreground 0 to 15, background 0 to 7.
    void setColour(int foreground, int background);
    // Writes each byte as its glyph at the cursor, which moves on; past the last column it
    // goes to the next row, and past the last row the screen scrolls up by one.
    void write(std::string_view text);
    void newLine();
    // The cursor one cell back on its row, and that cell blank: the echo of a Backspace.
    void eraseBack();
    // Every cell blank in the grey on black the screen starts with; the cursor at the top left.
    void clear();

    const Cell& at(int row, int column) const { return cells_[index(row, column)]; }
    int cursorRow() const { return cursorRow_; }
    int cursorColumn() const { return cursorColumn_; }
    // Raised by every change, so that the window draws the screen only when it changed.
    uint64_t generation() const { return generation_; }

    // Draws the cells with `glyphs` (256 glyphs of 14 rows) and the cursor as a line under
    // its cell, with the colours of the adapter's text mode, into `frame`.
    void draw(Framebuffer& frame, std::span<const uint8_t> glyphs) const;

  private:
    static size_t index(int row, int column) {
        return static_cast<size_t>(row) * columns + static_cast<size_t>(column);
    }
    void scrollUp();

    std::array<Cell, size_t{columns} * rows> cells_{};
    int cursorRow_ = 0;
    int cursorColumn_ = 0;
    uint8_t attribute_ = 7;
    uint64_t generation_ = 0;
};

}  // namespace ehoardy::platform
