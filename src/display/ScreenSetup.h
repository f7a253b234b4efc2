// Screen set-up with the game's palette, the die images of "die.img" and the board
// background of "homain0.ega" to "homain3.ega".
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "display/ImageBlock.h"
#include "display/Surface.h"
#include "platform/Files.h"
#include "platform/Platform.h"

namespace ehoardy::display {

// Graphics mode, world window on, the colour values of attributes 1 to 15 in order, and the
// colours of platform text. A graphics mode that cannot be set fails with error 5.
void setUpScreen(platform::Platform& platform, Surface& surface, const std::array<int, 15>& palette,
                 int foreground, int background);

// The twelve records of "die.img": offset and length of each.
struct DieRecord {
    int64_t offset;
    size_t length;
};
constexpr std::array<DieRecord, 12> dieRecords = {{{0, 2552},
                                                   {2552, 2500},
                                                   {5052, 2500},
                                                   {7552, 2500},
                                                   {10052, 2500},
                                                   {12552, 2500},
                                                   {15052, 2500},
                                                   {17552, 2500},
                                                   {20052, 2500},
                                                   {22552, 2500},
                                                   {25052, 2552},
                                                   {27604, 2552}}};
constexpr size_t dieFileBytes = 30156;

// Normal faces 1 to 6, then highlighted faces 1 to 6.
struct DieImages {
    std::array<ImageBlock, 12> images;
    const ImageBlock& normal(int face) const { return images[static_cast<size_t>(face - 1)]; }
    const ImageBlock& highlighted(int face) const { return images[static_cast<size_t>(face) + 5]; }
};

// Reads "die.img". A missing file fails with 53, a short one or a record whose header asks
// for more bytes than the record holds with 62.
DieImages loadDieImages(platform::Files& files);

// The plane files' header: a marker byte, a segment and an offset (ignored), the length n.
constexpr size_t planeHeaderBytes = 7;
std::vector<uint8_t> planeFileBytes(const std::vector<uint8_t>& plane);
// The number of picture bytes the header of a plane file gives (its length n).
size_t planeDataLength(std::span<const uint8_t, planeHeaderBytes> header);

// Paints the board background from the four plane files; a plane whose file holds fewer
// than 28000 bytes keeps the rest as it was.
void loadScreenPlanes(platform::Files& files, Surface& surface);

}  // namespace ehoardy::display
