// The platform named by the environment.
#include "platform/PlatformFactory.h"

#include "platform/Display.h"
#include "platform/EnvironmentVariable.h"
#include "platform/real/RealPlatform.h"
#include "platform/script/ScriptFile.h"
#include "platform/script/ScriptedPlatform.h"

namespace ehoardy::platform {

Environment Environment::fromProcess() {
    Environment environment;
    environment.video = environmentVariable("EHOARDY_VIDEO");
    environment.script = environmentVariable("EHOARDY_SCRIPT");
    environment.clock = environmentVariable("EHOARDY_CLOCK");
    environment.trace = environmentVariable("EHOARDY_TRACE");
    environment.shots = environmentVariable("EHOARDY_SHOTS");
    return environment;
}

PlatformChoice makePlatform(const Environment& environment, std::span<const uint8_t> textGlyphs) {
    PlatformChoice choice;
    auto display = makeDisplay(environment.video.empty() ? "window" : environment.video);
    if (environment.script.empty()) {
        choice.platform = std::make_unique<real::RealPlatform>(std::move(display), textGlyphs);
    } else {
        auto script = script::loadScript(environment.script, environment.clock, choice.error);
        if (!script) return choice;
        try {
            choice.platform = std::make_unique<script::ScriptedPlatform>(
                std::move(script->lines), script->clockStart,
                environment.shots.empty() ? "." : environment.shots, std::move(display));
        } catch (const script::ScriptError& error) {
            choice.error = script::scriptErrorText(environment.script, error);
            return choice;
        }
    }
    script::openTraceFile(choice.platform->trace(), environment.trace, choice.error);
    return choice;
}

}  // namespace ehoardy::platform
