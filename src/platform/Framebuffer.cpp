// Turning the attribute frame into colours for the window and the screenshots.
#include "platform/Framebuffer.h"

namespace ehoardy::platform {

Rgb egaColorToRgb(uint8_t colorValue) {
    auto level = [&](int primaryBit, int secondaryBit) {
        int value = 0;
        if (colorValue & (1 << primaryBit)) value += 0xAA;
        if (colorValue & (1 << secondaryBit)) value += 0x55;
        return static_cast<uint8_t>(value);
    };
    return Rgb{level(2, 5), level(1, 4), level(0, 3)};
}

void frameToXrgb(const Framebuffer& frame, uint32_t* out) {
    std::array<uint32_t, 16> colours{};
    for (size_t a = 0; a < colours.size(); ++a) {
        Rgb c = egaColorToRgb(frame.palette[a]);
        colours[a] = (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
    }
    for (size_t i = 0; i < frame.pixels.size(); ++i)
        out[i] = colours[frame.pixels[i] & 15];
}

}  // namespace ehoardy::platform
