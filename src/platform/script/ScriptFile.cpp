// Reading a script for the scripted mode, and the file steps it counts.
#include "platform/script/ScriptFile.h"

#include <csignal>
#include <fstream>
#include <sstream>

namespace ehoardy::platform::script {

namespace {
constexpr const char* defaultClockStart = "2026-05-14 10:00:30";
}  // namespace

std::optional<LoadedScript> loadScript(const std::string& path, const std::string& clockText,
                                       std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto start = parseClockStart(clockText.empty() ? defaultClockStart : clockText);
    if (!start) {
        error = "EHOARDY_CLOCK is not of the form YYYY-MM-DD hh:mm:ss";
        return std::nullopt;
    }
    try {
        return LoadedScript{parseScript(text.str()), *start};
    } catch (const ScriptError& e) {
        error = scriptErrorText(path, e);
        return std::nullopt;
    }
}

std::string scriptErrorText(const std::string& path, const ScriptError& error) {
    return path + ":" + std::to_string(error.lineNumber) + ": " + error.message;
}

bool openTraceFile(Trace& trace, const std::string& path, std::string& error) {
    if (path.empty() || trace.open(path)) return true;
    error = "cannot open the trace file " + path;
    return false;
}

std::optional<int> scriptedStep(ScriptRunner& runner, Trace& trace, FileOp op,
                                std::string_view name) {
    auto err = runner.injectedFailure(op, name);
    int step = runner.stepNumber();
    if (runner.tracingSteps()) trace.step(step, op, name);
    // Stopped as a crash or a kill -9 would stop it: nothing after this step runs, nothing is
    // closed or flushed but the trace, which is flushed at every line.
    if (runner.killsAt(step)) std::raise(SIGKILL);
    // Halted until another process continues it, so that a test can line several runs up
    // at a step or hold one there while others go on.
    if (runner.stopsAt(step)) std::raise(SIGSTOP);
    return err;
}

}  // namespace ehoardy::platform::script
