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
    choice.platform = script::choosePlatform<std::unique_ptr<Platform>>(
        environment.script, environment.clock, environment.trace, choice.error,
        [&] { return std::make_unique<real::RealPlatform>(std::move(display), textGlyphs); },
        [&](script::LoadedScript script) {
            return std::make_unique<script::ScriptedPlatform>(
                std::move(script.lines), script.clockStart,
                environment.shots.empty() ? "." : environment.shots, std::move(display));
        });
    return choice;
}

}  // namespace ehoardy::platform
