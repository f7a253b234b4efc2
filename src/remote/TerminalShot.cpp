// Drawing the caller's cell screen with the code-page-437 glyphs.
#include "remote/TerminalShot.h"

#include "display/Glyphs.h"
#include "platform/Png.h"
#include "remote/AnsiColours.h"

namespace ehoardy::remote {

std::vector<uint8_t> terminalPixels(const CellScreen& screen) {
    std::vector<uint8_t> rgb(static_cast<size_t>(shotWidth * shotHeight) * 3);
    auto glyphs = display::glyphTable(shotCellHeight);
    const auto& palette = ansiPalette();
    for (int row = 1; row <= CellScreen::rows; ++row) {
        for (int column = 1; column <= CellScreen::columns; ++column) {
            const Cell& cell = screen.at(row, column);
            const platform::Rgb& fore = palette[cell.foreground & 15];
            const platform::Rgb& back = palette[cell.background & 15];
            for (int y = 0; y < shotCellHeight; ++y) {
                uint8_t bits = glyphs[size_t{cell.code} * shotCellHeight + static_cast<size_t>(y)];
                size_t at = (static_cast<size_t>((row - 1) * shotCellHeight + y) * shotWidth +
                             static_cast<size_t>((column - 1) * shotCellWidth)) *
                            3;
                for (int x = 0; x < shotCellWidth; ++x) {
                    const platform::Rgb& c = (bits & (0x80 >> x)) != 0 ? fore : back;
                    rgb[at++] = c.red;
                    rgb[at++] = c.green;
                    rgb[at++] = c.blue;
                }
            }
        }
    }
    return rgb;
}

bool writeTerminalShot(const CellScreen& screen, const std::string& path) {
    return platform::writeRgbPng(shotWidth, shotHeight, terminalPixels(screen), path);
}

}  // namespace ehoardy::remote
