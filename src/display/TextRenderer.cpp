// The text renderer, pixel for pixel as the game drew its texts.
#include "display/TextRenderer.h"

#include "display/Glyphs.h"
#include "platform/RunEnd.h"

namespace ehoardy::display {

namespace {

bool validHeight(int height) {
    return height == 8 || height == 14 || height == 16 || height == 28 || height == 32;
}

// The four 16-bit patterns a tall widened row is spread over, from the row pattern P.
struct WidePatterns {
    uint16_t a0 = 0, a1 = 0, a2 = 0, a3 = 0;
};

WidePatterns widen(uint16_t p) {
    WidePatterns w;
    if (p & 0x8000) w.a0 |= 0xF000;
    if (p & 0x4000) w.a0 |= 0x0F00;
    if (p & 0x2000) w.a1 |= 0xF000;
    if (p & 0x1000) w.a1 |= 0x0F00;
    if (p & 0x0800) w.a2 |= 0x01E0;
    if (p & 0x0400) w.a2 |= 0x001E;
    if (p & 0x0200) w.a3 |= 0x00E0;
    if (p & 0x0100) w.a3 |= 0x001E;
    return w;
}

void drawWideRow(Surface& surface, const TextParams& params, uint16_t pattern, int x0, int s,
                 int yb) {
    WidePatterns w = widen(pattern);
    int xl = x0 - s;
    struct Piece {
        uint16_t WidePatterns::*pattern;
        int fromOffset, toOffset, rowOffset;
    };
    static constexpr Piece shadowPieces[8] = {
        {&WidePatterns::a0, 2, 9, 2},  {&WidePatterns::a1, 9, 17, 2},
        {&WidePatterns::a0, 2, 10, 3}, {&WidePatterns::a1, 9, 18, 3},
        {&WidePatterns::a2, 9, 25, 2}, {&WidePatterns::a3, 16, 33, 2},
        {&WidePatterns::a2, 9, 26, 3}, {&WidePatterns::a3, 16, 34, 3},
    };
    static constexpr Piece glyphPieces[8] = {
        {&WidePatterns::a0, 0, 7, 0},  {&WidePatterns::a1, 7, 15, 0},
        {&WidePatterns::a0, 0, 8, 1},  {&WidePatterns::a1, 7, 16, 1},
        {&WidePatterns::a2, 7, 23, 0}, {&WidePatterns::a3, 14, 31, 0},
        {&WidePatterns::a2, 7, 24, 1}, {&WidePatterns::a3, 14, 32, 1},
    };
    if (params.shadow != 0)
        for (const auto& piece : shadowPieces)
            surface.line(xl + piece.fromOffset, yb + piece.rowOffset, x0 + piece.toOffset,
                         yb + piece.rowOffset, 0, w.*piece.pattern);
    for (const auto& piece : glyphPieces)
        surface.line(xl + piece.fromOffset, yb + piece.rowOffset, x0 + piece.toOffset,
                     yb + piece.rowOffset, params.foreColor, w.*piece.pattern);
}

}  // namespace

void drawText(Surface& surface, std::string_view text, TextParams& params) {
    if (params.slant == 0) params.slant = 7;
    if (params.defaultFontFile == 0) params.defaultFontFile = 1;
    if (params.screenMode >= 3 && params.screenMode <= 11) {
        if (params.charHeight == 16) params.charHeight = 14;
        if (params.charHeight == 32) params.charHeight = 28;
    }
    if (!validHeight(params.charHeight)) {
        surface.clear();
        surface.platformText(1, 1, "Invalid Character Size");
        throw platform::RunEnd{0};
    }
    const bool tall = params.charHeight == 28 || params.charHeight == 32;
    const int n = tall ? params.charHeight / 2 : params.charHeight;
    auto glyphs = glyphTable(n);

    int x = params.x;
    const int y = params.y;
    for (size_t i = 0; i < text.size(); ++i) {
        const bool last = i + 1 == text.size();
        const int x0 = x;
        const int pitch = params.pitch;
        const bool boxed = params.backColor != 0;
        int p = pitch;
        if (boxed) {
            if (last && params.widen == 0) p = 0;
            int bottom = tall ? y + 2 * n - 2 : y + n - 1;
            surface.fill(x0, y, x0 + p + 7, bottom, params.backColor);
        }
        auto code = static_cast<unsigned char>(text[i]);
        for (int r = 0; r < n; ++r) {
            auto pattern =
                static_cast<uint16_t>(glyphs[static_cast<size_t>(code) * static_cast<size_t>(n) +
                                             static_cast<size_t>(r)] *
                                      128);
            int s = r / params.slant;
            if (params.slant == 7 && s > 1) s = 1;
            if (pattern != 0) {
                if (params.widen == 2) {
                    drawWideRow(surface, params, pattern, x0, s, y + (tall ? 2 : 1) * r);
                } else {
                    int from = x - s;
                    int to = x + 6 + (s == 0 ? 1 : 0);
                    int rows = tall ? 2 : 1;
                    for (int k = 0; k < rows; ++k) {
                        int pixelRow = tall ? y + 2 * r + k : y + 1 + r;
                        if (params.shadow != 0)
                            surface.line(from + 2, pixelRow + 2, to + 2, pixelRow + 2, 0, pattern);
                        surface.line(from, pixelRow, to, pixelRow, params.foreColor, pattern);
                    }
                }
            }
            if (n == 14 && s == 0 && r == 6) ++x;
        }
        x += boxed ? p : pitch;
    }
    x += n / 4 - 1;
    if (params.widen == 2)
        x += params.pitch / 8;
    else if (params.slant == 7)
        x += params.pitch - 1;
    params.x = static_cast<int16_t>(x);
}

void TextCell::draw() {
    if (text == "\r") return;
    trace_.text(row, column, foreground, background, params_.shadow != 0, text);
    params_.x = static_cast<int16_t>(column * 8 - 8);
    params_.y = static_cast<int16_t>(row * 14 - 14);
    params_.foreColor = static_cast<int16_t>(foreground);
    params_.backColor = static_cast<int16_t>(background);
    surface_.setWorldWindow(false);
    drawText(surface_, text, params_);
    surface_.setWorldWindow(true);
}

}  // namespace ehoardy::display
