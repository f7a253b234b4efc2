// The glyph tables made at build time from the console fonts.
#include "display/Glyphs.h"

namespace ehoardy::display {

namespace glyph_data {
extern const unsigned char rows8[256 * 8];
extern const unsigned char rows14[256 * 14];
extern const unsigned char rows16[256 * 16];
}  // namespace glyph_data

std::span<const uint8_t> glyphTable(int rows) {
    switch (rows) {
        case 8:
            return {glyph_data::rows8, size_t{256} * 8};
        case 16:
            return {glyph_data::rows16, size_t{256} * 16};
        default:
            return {glyph_data::rows14, size_t{256} * 14};
    }
}

}  // namespace ehoardy::display
