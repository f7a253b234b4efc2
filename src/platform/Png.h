// Screenshots: the frame as a 640x350 RGB PNG file.
#pragma once

#include <string>

#include "platform/Framebuffer.h"

namespace ehoardy::platform {

// False when the file cannot be written.
bool writePng(const Framebuffer& frame, const std::string& path);

}  // namespace ehoardy::platform
