// The remote edition's platform named by the environment.
#include "platform/line/LinePlatformFactory.h"

#include <charconv>

#include "platform/EnvironmentVariable.h"
#include "platform/line/HandOffVariables.h"
#include "platform/line/RealLinePlatform.h"
#include "platform/script/ScriptFile.h"
#include "platform/script/ScriptedLinePlatform.h"

namespace ehoardy::platform::line {

namespace {

// A line number from 1; nothing when the text is not one.
std::optional<int> lineNumber(const std::string& text) {
    int number = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc{} || end != text.data() + text.size() || number < 1) return std::nullopt;
    return number;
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
    return environment;
}

LinePlatformChoice makeLinePlatform(const LineEnvironment& environment) {
    LinePlatformChoice choice;
    if (environment.script.empty()) {
        choice.platform = std::make_unique<RealLinePlatform>(openCallerLine(environment.socket));
    } else {
        auto startLine =
            environment.scriptAt.empty() ? std::optional<int>{1} : lineNumber(environment.scriptAt);
        if (!startLine) {
            choice.error = "EHOARDY_SCRIPT_AT is not a line number";
            return choice;
        }
        auto script = script::loadScript(environment.script, environment.clock, choice.error);
        if (!script) return choice;
        try {
            choice.platform = std::make_unique<script::ScriptedLinePlatform>(
                std::move(script->lines), script->clockStart,
                environment.shots.empty() ? "." : environment.shots, *startLine);
        } catch (const script::ScriptError& error) {
            choice.error =
                environment.script + ":" + std::to_string(error.lineNumber) + ": " + error.message;
            return choice;
        }
    }
    if (!environment.trace.empty() && !choice.platform->trace().open(environment.trace))
        choice.error = "cannot open the trace file " + environment.trace;
    return choice;
}

}  // namespace ehoardy::platform::line
