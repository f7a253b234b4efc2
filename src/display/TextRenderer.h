// The bitmap text renderer: glyph rows drawn as styled lines, with background box, shadow,
// tall widened and slanted rows, and the text cell draw on the 80x25 grid.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "display/Surface.h"

namespace ehoardy::display {

// The renderer's parameter block: 21 signed 16-bit fields and a 64-character text, in this
// order. The program keeps one for the whole run; drawText writes some fields back.
struct TextParams {
    int16_t x = 0;      // pixel column of the next character's left edge
    int16_t y = 0;      // pixel row of the top of the text
    int16_t pitch = 0;  // pixels added to x after each character
    int16_t reserved4 = 0;
    int16_t foreColor = 0;
    int16_t backColor = 0;  // 0: no background box
    int16_t shadow = 0;     // 0 or -1
    int16_t charHeight = 0;
    int16_t reserved9 = 0;
    int16_t reserved10 = 0;
    int16_t widen = 0;  // 0: one pixel per glyph pixel; 2: four
    int16_t slant = 0;  // glyph rows per one-pixel shift to the left; 0 becomes 7
    std::array<int16_t, 6> reserved13to18{};
    int16_t defaultFontFile = 0;
    int16_t reserved20 = 0;
    int16_t screenMode = 0;
    std::array<char, 64> text{};
};

// Draws `text` at the block's x and y in pixel coordinates (the world window must be off).
void drawText(Surface& surface, std::string_view text, TextParams& params);

// The five shared values of the text cell draw keep their values between calls, so that a
// caller may change only some of them.
class TextCell {
  public:
    TextCell(Surface& surface, platform::Trace& trace) : surface_(surface), trace_(trace) {}

    TextParams& params() { return params_; }
    void setShadow(bool on) { params_.shadow = on ? -1 : 0; }
    bool shadow() const { return params_.shadow != 0; }

    int row = 1;
    int column = 1;
    int foreground = 15;
    int background = 0;
    std::string text;

    // Draws `text` at text row 1-25, column 1-80 through the shared block.
    void draw();
    void draw(int atRow, int atColumn, int foreColor, int backColor, std::string_view what) {
        row = atRow;
        column = atColumn;
        foreground = foreColor;
        background = backColor;
        text = what;
        draw();
    }

  private:
    Surface& surface_;
    platform::Trace& trace_;
    TextParams params_;
};

}  // namespace ehoardy::display
