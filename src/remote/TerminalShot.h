// A picture of the caller's screen as an 80 by 25 terminal shows it, for the scripted mode's
// `shot`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "remote/CellScreen.h"

namespace ehoardy::remote {

constexpr int shotCellWidth = 8;
constexpr int shotCellHeight = 16;
constexpr int shotWidth = CellScreen::columns * shotCellWidth;  // 640
constexpr int shotHeight = CellScreen::rows * shotCellHeight;   // 400

// Each cell 8 by 16 pixels, its code-page-437 glyph in its foreground on its background, in
// the 16 colours of the ANSI palette; RGB, row by row. The screen is drawn as given: the
// encoder's `shown` screen is what the caller sees.
std::vector<uint8_t> terminalPixels(const CellScreen& screen);

// False when the file cannot be written.
bool writeTerminalShot(const CellScreen& screen, const std::string& path);

}  // namespace ehoardy::remote
