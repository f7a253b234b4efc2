// The platform without a screen named by the environment.
#include "platform/ScreenlessPlatformFactory.h"

#include "platform/script/ScriptFile.h"
#include "platform/script/ScriptedScreenlessPlatform.h"

namespace ehoardy::platform {

ScreenlessChoice makeScreenlessPlatform(const Environment& environment) {
    ScreenlessChoice choice;
    choice.platform = script::choosePlatform<std::unique_ptr<ScreenlessPlatform>>(
        environment.script, environment.clock, environment.trace, choice.error,
        [] { return std::make_unique<ScreenlessPlatform>(); },
        [](script::LoadedScript script) {
            return std::make_unique<script::ScriptedScreenlessPlatform>(std::move(script.lines),
                                                                        script.clockStart);
        });
    return choice;
}

}  // namespace ehoardy::platform
