// Choosing the platform of a program without a screen from the environment: the scripted
// mode's EHOARDY_SCRIPT, EHOARDY_CLOCK and EHOARDY_TRACE, as the game reads them.
#pragma once

#include <memory>
#include <string>

#include "platform/PlatformFactory.h"
#include "platform/ScreenlessPlatform.h"

namespace ehoardy::platform {

struct ScreenlessChoice {
    std::unique_ptr<ScreenlessPlatform> platform;
    std::string error;  // why the scripted mode or the trace cannot start; empty when they can
};

ScreenlessChoice makeScreenlessPlatform(const Environment& environment);

}  // namespace ehoardy::platform
