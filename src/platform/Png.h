// Screenshots: the frame as a 640x350 RGB PNG file, and any RGB picture as a PNG file.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "platform/Framebuffer.h"

namespace ehoardy::platform {

// False when the file cannot be written.
bool writePng(const Framebuffer& frame, const std::string& path);

// `rgb` holds width * height pixels, row by row, three bytes (red, green, blue) each. False
// when the file cannot be written or the pixels do not fit the size.
bool writeRgbPng(int width, int height, std::span<const uint8_t> rgb, const std::string& path);

}  // namespace ehoardy::platform
