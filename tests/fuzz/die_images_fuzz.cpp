// Fuzz target of the die images "die.img": each of its twelve records, taken at its place as
// the loader reads it, parses without reading past its bytes or fails as cut short; a parsed
// block re-serialises to the record's bytes, and put on the board it shows its own pixels.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "FuzzChecks.h"
#include "display/ImageBlock.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "platform/Failure.h"
#include "platform/Framebuffer.h"
#include "platform/Trace.h"

namespace {

using namespace ehoardy;
using display::ImageBlock;
using ehoardy::fuzz::check;

// The board's first die, where the game puts a face (world window on).
constexpr int dieX = 308;
constexpr int dieY = 220;

void checkOnBoard(display::Surface& surface, const ImageBlock& block) {
    try {
        surface.putImage(dieX, dieY, block);
    } catch (const platform::StepFailure&) {
        return;  // a block too large for the screen: error 5, as the image put gives it
    }
    int column = surface.pixelColumn(dieX);
    int row = surface.pixelRow(dieY);
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            check(surface.frame().at(column + c, row - r) == block.pixel(c, r),
                  "a put block does not show its own pixels");
}

void checkRecord(display::Surface& surface, const std::vector<uint8_t>& record) {
    ImageBlock block;
    block.width = -1;
    bool parsed = ImageBlock::parse(record, block);
    if (record.size() < 4) {
        check(!parsed, "a record without its header parsed");
        return;
    }
    size_t stride = (static_cast<size_t>(record[0] | (record[1] << 8)) + 7) / 8;
    size_t needed = static_cast<size_t>(record[2] | (record[3] << 8)) * 4 * stride;
    check(parsed == (record.size() - 4 >= needed),
          "a parse that does not follow the bytes its header asks for");
    if (!parsed) {
        check(block.width == -1, "a failed parse changed the block");
        return;
    }
    check(block.data.size() == needed, "a parsed block's data is not its header's size");
    std::vector<uint8_t> again = block.serialise();
    check(again.size() == 4 + needed && std::equal(again.begin(), again.end(), record.begin()),
          "a parsed block does not re-serialise to its bytes");
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            check(block.pixel(c, r) < 16, "a pixel outside the sixteen attributes");
    checkOnBoard(surface, block);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto frame = std::make_unique<platform::Framebuffer>();
    static platform::Trace trace;
    display::Surface surface(*frame, trace);
    surface.setWorldWindow(true);
    // An input no longer than a record is also parsed as a record of its own length.
    if (size <= display::dieRecords[0].length)
        checkRecord(surface, std::vector<uint8_t>(data, data + size));
    for (const display::DieRecord& place : display::dieRecords) {
        auto offset = static_cast<size_t>(place.offset);
        // A file that ends before a record is "Input past end of file" there.
        if (size < offset + place.length) return 0;
        // Each record in a buffer of its own, so that a read past it is seen.
        std::vector<uint8_t> record(data + offset, data + offset + place.length);
        checkRecord(surface, record);
    }
    return 0;
}
