// The adapter's glyph tables: 8 by 8, 8 by 14 and 8 by 16 glyphs for all 256 codes in
// code-page-437 order, each glyph its rows top first, most significant bit leftmost.
#pragma once

#include <cstdint>
#include <span>

namespace ehoardy::display {

// The table for glyphs of `rows` rows (8, 14 or 16; any other gives the 14-row table).
std::span<const uint8_t> glyphTable(int rows);

}  // namespace ehoardy::display
