// The platform without a screen named by the environment.
#include "platform/ScreenlessPlatformFactory.h"

#include "platform/script/ScriptFile.h"
#include "platform/script/ScriptedScreenlessPlatform.h"

namespace ehoardy::platform {

ScreenlessChoice makeScreenlessPlatform(const Environment& environment) {
    ScreenlessChoice choice;
    if (environment.script.empty()) {
        choice.platform = std::make_unique<ScreenlessPlatform>();
    } else {
        auto script = script::loadScript(environment.script, environment.clock, choice.error);
        if (!script) return choice;
        try {
            choice.platform = std::make_unique<script::ScriptedScreenlessPlatform>(
                std::move(script->lines), script->clockStart);
        } catch (const script::ScriptError& error) {
            choice.error = script::scriptErrorText(environment.script, error);
            return choice;
        }
    }
    script::openTraceFile(choice.platform->trace(), environment.trace, choice.error);
    return choice;
}

}  // namespace ehoardy::platform
