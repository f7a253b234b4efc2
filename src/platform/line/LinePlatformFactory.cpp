// The remote edition's platform named by the environment.
#include "platform/line/LinePlatformFactory.h"

#include "platform/EnvironmentVariable.h"
#include "platform/line/HandOffVariables.h"
#include "platform/line/RealLinePlatform.h"
#include "platform/script/ScriptFile.h"
#include "platform/script/ScriptedLinePlatform.h"
#include "shared/Text.h"

namespace ehoardy::platform::line {

namespace {

// A line number from 1; nothing when the text is not one.
std::optional<int> lineNumber(const std::string& text) {
    auto number = wholeNumber(text);
    return number && *number >= 1 ? number : std::nullopt;
}

}  // namespace

LineEnvironment LineEnvironment::fromProcess() {
    LineEnvironment environment;
    environment.script = environmentVariable("EHOARDY_SCRIPT");
    environment.clock = environmentVariable("EHOARDY_CLOCK");
    environment.trace = environmentVariable("EHOARDY_TRACE");
    environment.shots = environmentVariable("EHOARDY_SHOTS");
    environment.scriptAt = environmentVariable("EHOARDY_SCRIPT_AT");
    environment.socket = socketFromHandOff();
    environment.line = environmentVariable(lineChoiceVariable);
    return environment;
}

LinePlatformChoice makeLinePlatform(const LineEnvironment& environment) {
    LinePlatformChoice choice;
    auto startLine =
        environment.scriptAt.empty() ? std::optional<int>{1} : lineNumber(environment.scriptAt);
    if (!environment.script.empty() && !startLine) {
        choice.error = "EHOARDY_SCRIPT_AT is not a line number";
        return choice;
    }
    auto lineChoice = lineChoiceNamed(environment.line);
    if (environment.script.empty() && !lineChoice) {
        choice.error = "HOARDY_LINE is neither stdio nor socket";
        return choice;
    }
    choice.platform = script::choosePlatform<std::unique_ptr<LinePlatform>>(
        environment.script, environment.clock, environment.trace, choice.error,
        [&]() -> std::unique_ptr<LinePlatform> {
            auto line = openCallerLine(environment.socket, *lineChoice);
            if (!line) {
                choice.error = "HOARDY_LINE is socket, but no connected socket was handed over";
                return nullptr;
            }
            return std::make_unique<RealLinePlatform>(std::move(line));
        },
        [&](script::LoadedScript script) {
            return std::make_unique<script::ScriptedLinePlatform>(
                std::move(script.lines), script.clockStart,
                environment.shots.empty() ? "." : environment.shots, *startLine);
        });
    return choice;
}

}  // namespace ehoardy::platform::line
