// Choosing the platform from the environment (EHOARDY_VIDEO, EHOARDY_SCRIPT, EHOARDY_CLOCK,
// EHOARDY_TRACE, EHOARDY_SHOTS).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/Platform.h"

namespace ehoardy::platform {

struct Environment {
    std::string video;   // window (default), headless, none
    std::string script;  // path of a script; empty: real input and clock
    std::string clock;   // start of the virtual clock
    std::string trace;   // path of the trace file
    std::string shots;   // folder of the shots
    static Environment fromProcess();
};

struct PlatformChoice {
    std::unique_ptr<Platform> platform;
    std::string error;  // why the scripted mode cannot start; empty when it can
};

// `textGlyphs`: the 8 by 14 glyphs of the plain text screen when it is drawn in the window.
PlatformChoice makePlatform(const Environment& environment,
                            std::span<const uint8_t> textGlyphs = {});

}  // namespace ehoardy::platform
