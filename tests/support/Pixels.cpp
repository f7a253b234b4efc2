// Expected screens for pixel tests.
#include "support/Pixels.h"

#include "display/Glyphs.h"

namespace ehoardy::test {

void ExpectedScreen::platformCell(int row, int column, unsigned char code, int foreground) {
    auto glyphs = display::glyphTable(14);
    int left = (column - 1) * 8;
    int top = (row - 1) * 14;
    for (int r = 0; r < 14; ++r) {
        uint8_t bits = glyphs[static_cast<size_t>(code) * 14 + static_cast<size_t>(r)];
        for (int c = 0; c < 8; ++c)
            paint(left + c, top + r, (bits & (0x80 >> c)) ? foreground : 0);
    }
}

std::string ExpectedScreen::differenceFrom(const Framebuffer& frame) const {
    int count = 0;
    std::string first;
    for (int row = 0; row < Framebuffer::height; ++row)
        for (int column = 0; column < Framebuffer::width; ++column) {
            int want = pixels_[static_cast<size_t>(row * Framebuffer::width + column)];
            int got = frame.at(column, row);
            if (want == got) continue;
            if (count++ == 0)
                first = "pixel (" + std::to_string(column) + ", " + std::to_string(row) + ") is " +
                        std::to_string(got) + ", expected " + std::to_string(want);
        }
    if (count == 0) return {};
    return first + " (" + std::to_string(count) + " pixels differ)";
}

void paintPattern(Framebuffer& frame) {
    for (int row = 0; row < Framebuffer::height; ++row)
        for (int column = 0; column < Framebuffer::width; ++column)
            frame.at(column, row) = static_cast<uint8_t>((column * 3 + row * 5 + column / 7) % 16);
}

}  // namespace ehoardy::test
