// Setting up the screen and loading the game's pictures.
#include "display/ScreenSetup.h"

#include <algorithm>
#include <string>

namespace ehoardy::display {

void setUpScreen(platform::Platform& platform, Surface& surface, const std::array<int, 15>& palette,
                 int foreground, int background) {
    bool ok = platform.setGraphicsMode();
    platform.trace().mode(ok);
    if (!ok)
        throw platform::StepFailure{platform::error_number::illegalFunctionCall,
                                    "the graphics mode cannot be set"};
    surface.frame().pixels.fill(0);
    surface.frame().touch();
    surface.setWorldWindow(true);
    for (int attribute = 1; attribute <= 15; ++attribute)
        surface.setPalette(attribute, palette[static_cast<size_t>(attribute - 1)]);
    surface.setColors(foreground, background);
}

DieImages loadDieImages(platform::Files& files) {
    DieImages dice;
    platform::File file = files.openRead("die.img");
    for (size_t i = 0; i < dieRecords.size(); ++i) {
        auto bytes = file.readAt(dieRecords[i].offset, dieRecords[i].length);
        if (!ImageBlock::parse(bytes, dice.images[i]))
            throw platform::StepFailure{platform::error_number::inputPastEnd,
                                        "die image " + std::to_string(i + 1) + " is cut short"};
    }
    return dice;
}

std::vector<uint8_t> planeFileBytes(const std::vector<uint8_t>& plane) {
    std::vector<uint8_t> bytes(planeHeaderBytes + plane.size());
    bytes[0] = 0xFD;  // marker, then segment A000h and offset 0
    bytes[2] = 0xA0;
    bytes[5] = static_cast<uint8_t>(plane.size() & 0xFF);
    bytes[6] = static_cast<uint8_t>((plane.size() >> 8) & 0xFF);
    std::copy(plane.begin(), plane.end(), bytes.begin() + planeHeaderBytes);
    return bytes;
}

size_t planeDataLength(std::span<const uint8_t, planeHeaderBytes> header) {
    return header[5] | (header[6] << 8);
}

void loadScreenPlanes(platform::Files& files, Surface& surface) {
    for (int k = 0; k < 4; ++k) {
        platform::File file = files.openRead("homain" + std::to_string(k) + ".ega");
        auto header = file.readAt(0, planeHeaderBytes);
        auto data = file.readAt(planeHeaderBytes,
                                planeDataLength(std::span<const uint8_t, planeHeaderBytes>(
                                    header.data(), planeHeaderBytes)));
        surface.loadPlane(k, data);
    }
}

}  // namespace ehoardy::display
