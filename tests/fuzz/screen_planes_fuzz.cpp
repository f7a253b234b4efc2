// Fuzz target of the board background's plane files "homain0.ega" to "homain3.ega": whatever a
// file holds, its picture bytes are read as its header's length gives them (or the file is cut
// short), and loaded they set that plane's bit of each of their pixels and nothing else.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

#include "FuzzChecks.h"
#include "display/ScreenSetup.h"
#include "display/Surface.h"
#include "platform/Framebuffer.h"
#include "platform/Trace.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

// The screen before the load: planes 1 and 3 set, planes 0 and 2 clear.
constexpr uint8_t before = 0b1010;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < display::planeHeaderBytes) return 0;  // "Input past end of file"
    size_t length = display::planeDataLength(
        std::span<const uint8_t, display::planeHeaderBytes>(data, display::planeHeaderBytes));
    if (size - display::planeHeaderBytes < length) return 0;
    // The picture in a buffer of its own, so that a read past it is seen.
    std::vector<uint8_t> picture(data + display::planeHeaderBytes,
                                 data + display::planeHeaderBytes + length);
    // The loader ignores the segment: its low byte chooses the plane here.
    int plane = data[1] & 3;

    static auto frame = std::make_unique<platform::Framebuffer>();
    static platform::Trace trace;
    frame->pixels.fill(before);
    display::Surface surface(*frame, trace);
    surface.loadPlane(plane, picture);

    // Each picture byte is eight pixels of the row, the most significant bit leftmost; the
    // pixels after the picture's keep what they had.
    size_t shown = std::min(picture.size(), frame->pixels.size() / 8);
    for (size_t i = 0; i < shown; ++i) {
        std::array<uint8_t, 8> expected{};
        for (int bit = 0; bit < 8; ++bit) {
            int set = (picture[i] >> (7 - bit)) & 1;
            expected[static_cast<size_t>(bit)] =
                static_cast<uint8_t>((before & ~(1 << plane)) | (set << plane));
        }
        check(std::memcmp(&frame->pixels[i * 8], expected.data(), 8) == 0,
              "a loaded plane's pixels are not its picture's bits");
    }
    static const std::vector<uint8_t> untouched(frame->pixels.size(), before);
    check(std::memcmp(frame->pixels.data() + shown * 8, untouched.data(),
                      frame->pixels.size() - shown * 8) == 0,
          "a load changed the pixels after its picture");
    return 0;
}
