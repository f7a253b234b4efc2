// A script and its clock start as the environment names them, read and parsed for the
// scripted mode of either edition.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/Script.h"
#include "platform/script/ScriptRunner.h"

namespace ehoardy::platform::script {

struct LoadedScript {
    std::vector<ScriptLine> lines;
    VirtualMs clockStart = 0;
};

// The script at `path` with the clock start `clockText` (the default start when empty).
// Nothing, with `error` saying why, when the script cannot be read or parsed or the clock
// start is not of its form.
std::optional<LoadedScript> loadScript(const std::string& path, const std::string& clockText,
                                       std::string& error);

// What a script's unreadable line says: "PATH:LINE: MESSAGE".
std::string scriptErrorText(const std::string& path, const ScriptError& error);

// Opens the trace file at `path` when one is named; false, with `error` saying why, when it
// cannot be opened.
bool openTraceFile(Trace& trace, const std::string& path, std::string& error);

// The platform a run's variables name: `real()` without a script, else `scripted(script)` of
// the script read from `scriptPath` with its clock; its trace opened at `tracePath`. What
// keeps the scripted mode or the trace from starting is said in `error` (no platform when the
// script cannot be used).
template <class PlatformPointer, class Real, class Scripted>
PlatformPointer choosePlatform(const std::string& scriptPath, const std::string& clockText,
                               const std::string& tracePath, std::string& error, Real real,
                               Scripted scripted) {
    PlatformPointer platform;
    if (scriptPath.empty()) {
        platform = real();  // nothing when the real platform cannot start (its error is set)
        if (!platform) return nullptr;
    } else {
        auto script = loadScript(scriptPath, clockText, error);
        if (!script) return nullptr;
        try {
            platform = scripted(std::move(*script));
        } catch (const ScriptError& scriptError) {
            error = scriptErrorText(scriptPath, scriptError);
            return nullptr;
        }
    }
    openTraceFile(platform->trace(), tracePath, error);
    return platform;
}

// One file step of a scripted run: counted by the runner, traced as a numbered step when the
// script asks, killed or halted there when it says so; the errno with which it fails, if any.
std::optional<int> scriptedStep(ScriptRunner& runner, Trace& trace, FileOp op,
                                std::string_view name);

}  // namespace ehoardy::platform::script
