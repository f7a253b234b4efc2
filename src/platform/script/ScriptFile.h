// A script and its clock start as the environment names them, read and parsed for the
// scripted mode of either edition.
#pragma once

#include <optional>
#include <string>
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

// One file step of a scripted run: counted by the runner, traced as a numbered step when the
// script asks, killed or halted there when it says so; the errno with which it fails, if any.
std::optional<int> scriptedStep(ScriptRunner& runner, Trace& trace, FileOp op,
                                std::string_view name);

}  // namespace ehoardy::platform::script
