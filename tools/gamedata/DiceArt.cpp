// Die faces: a white die for a die on the table, a yellow one in a red frame for a selected
// die, both with a drop shadow to the lower right.
#include "DiceArt.h"

#include <algorithm>
#include <array>
#include <memory>
#include <span>
#include <vector>

#include "display/ImageBlock.h"
#include "display/ScreenSetup.h"
#include "look/BoardPicture.h"
#include "platform/Framebuffer.h"
#include "platform/Trace.h"

namespace ehoardy::gamedata {

namespace {

constexpr int black = look::attribute::black;
constexpr int grey = look::attribute::grey;
constexpr int brown = look::attribute::brown;
constexpr int brightRed = look::attribute::brightRed;
constexpr int yellow = look::attribute::yellow;
constexpr int white = look::attribute::brightWhite;

// The die body in block coordinates, top row first. EGA pixels are about 0.73 as wide as
// they are high, so 50 columns by 38 rows look square on the monitor.
constexpr int bodyLeft = 5;
constexpr int bodyTop = 5;
constexpr int bodyRight = 54;
constexpr int bodyBottom = 42;
constexpr int shadowOffset = 2;
// Columns cut off each end of the first rows of a corner: the rounding.
constexpr std::array<int, 3> cornerInsets = {4, 2, 1};

// Pip centres on the 3x3 pattern, and the half widths of a pip's rows (9 wide, 7 high).
constexpr std::array<int, 3> pipColumns = {17, 30, 43};
constexpr std::array<int, 3> pipRows = {14, 24, 34};
constexpr std::array<int, 7> pipHalfWidths = {2, 3, 4, 4, 4, 3, 2};
// The lone pip of a 1 is larger (13 wide, 9 high).
constexpr std::array<int, 9> bigPipHalfWidths = {3, 5, 6, 6, 6, 6, 6, 5, 3};

// The highlight frame, two pixels wide, on the outer edge of the mouse band.
constexpr int frameLeft = 2;
constexpr int frameTop = 1;
constexpr int frameRight = 60;
constexpr int frameBottom = 50;

struct Colours {
    int body;
    int edge;  // the lower and right rim of the body
    int pip;
};
constexpr Colours normalColours = {white, grey, black};
constexpr Colours highlightedColours = {yellow, brown, black};

void roundedBox(display::Surface& surface, int left, int top, int right, int bottom, int colour) {
    for (int row = top; row <= bottom; ++row) {
        int fromEdge = std::min(row - top, bottom - row);
        int inset = fromEdge < static_cast<int>(cornerInsets.size())
                        ? cornerInsets[static_cast<size_t>(fromEdge)]
                        : 0;
        surface.line(left + inset, row, right - inset, row, colour);
    }
}

void pip(display::Surface& surface, int centreColumn, int centreRow,
         std::span<const int> halfWidths, int colour) {
    int top = centreRow - static_cast<int>(halfWidths.size()) / 2;
    for (size_t i = 0; i < halfWidths.size(); ++i) {
        int row = top + static_cast<int>(i);
        surface.line(centreColumn - halfWidths[i], row, centreColumn + halfWidths[i], row, colour);
    }
}

// Block row 0 is the die's lowest row on the screen, so the cut-out picture is turned over.
display::ImageBlock upsideDown(const display::ImageBlock& block) {
    display::ImageBlock turned = display::ImageBlock::blank(block.width, block.height);
    for (int row = 0; row < block.height; ++row)
        for (int column = 0; column < block.width; ++column)
            turned.setPixel(column, block.height - 1 - row, block.pixel(column, row));
    return turned;
}

}  // namespace

void drawDieFace(display::Surface& surface, int left, int top, int face, bool highlighted) {
    const Colours& colours = highlighted ? highlightedColours : normalColours;
    surface.fill(left, top, left + dieBlockWidth - 1, top + dieBlockHeight - 1, boardColour);
    if (highlighted) {
        surface.box(left + frameLeft, top + frameTop, left + frameRight, top + frameBottom,
                    brightRed);
        surface.box(left + frameLeft + 1, top + frameTop + 1, left + frameRight - 1,
                    top + frameBottom - 1, brightRed);
    }
    roundedBox(surface, left + bodyLeft + shadowOffset, top + bodyTop + shadowOffset,
               left + bodyRight + 1 + shadowOffset, top + bodyBottom + 1 + shadowOffset, black);
    roundedBox(surface, left + bodyLeft, top + bodyTop, left + bodyRight + 1, top + bodyBottom + 1,
               colours.edge);
    roundedBox(surface, left + bodyLeft, top + bodyTop, left + bodyRight, top + bodyBottom,
               colours.body);
    const auto& pips = look::picture::facePips[static_cast<size_t>(face - 1)];
    for (size_t i = 0; i < static_cast<size_t>(face); ++i) {
        const look::picture::Pip& p = pips[i];
        std::span<const int> shape = face == 1 ? std::span<const int>(bigPipHalfWidths)
                                               : std::span<const int>(pipHalfWidths);
        pip(surface, left + pipColumns[static_cast<size_t>(p.column)],
            top + pipRows[static_cast<size_t>(p.row)], shape, colours.pip);
    }
}

std::vector<uint8_t> dieFile() {
    auto frame = std::make_unique<platform::Framebuffer>();
    platform::Trace trace;
    display::Surface surface(*frame, trace);
    surface.setWorldWindow(false);

    std::vector<uint8_t> bytes;
    bytes.reserve(display::dieFileBytes);
    for (size_t i = 0; i < display::dieRecords.size(); ++i) {
        int face = static_cast<int>(i % 6) + 1;
        bool highlighted = i >= 6;
        drawDieFace(surface, 0, 0, face, highlighted);
        display::ImageBlock block =
            upsideDown(surface.getImage(0, 0, dieBlockWidth - 1, dieBlockHeight - 1));
        std::vector<uint8_t> record = block.serialise();
        record.resize(display::dieRecords[i].length, 0);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

}  // namespace ehoardy::gamedata
