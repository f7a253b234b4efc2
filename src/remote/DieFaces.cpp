// The pips of faces 1 to 6 on the pattern of a die: columns 2, 4 and 6 of the face, all
// three rows.
#include "remote/DieFaces.h"

#include "look/BoardPicture.h"
#include "remote/RemoteScreen.h"

namespace ehoardy::remote {

std::array<std::string, 3> dieFaceRows(int face) {
    std::array<std::string, 3> rows;
    rows.fill(std::string(7, ' '));
    if (face < 1 || face > 6) return rows;
    const auto& pips = look::picture::facePips[static_cast<size_t>(face - 1)];
    for (size_t i = 0; i < static_cast<size_t>(face); ++i) {
        const look::picture::Pip& pip = pips[i];
        rows[static_cast<size_t>(pip.row)][1 + 2 * static_cast<size_t>(pip.column)] =
            static_cast<char>(glyph::smallSquare);
    }
    return rows;
}

}  // namespace ehoardy::remote
