// Running the built program in a temporary game folder and collecting what it did.
#include "scripted/ScriptedRun.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include "support/ProgramRun.h"

namespace ehoardy::test {

namespace fs = std::filesystem;

std::vector<std::string> RunResult::lines(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& line : trace)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

bool RunResult::has(const std::string& line) const {
    return find(line) >= 0;
}

int RunResult::find(const std::string& line, int from) const {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < trace.size(); ++i)
        if (trace[i] == line) return static_cast<int>(i);
    return -1;
}

int RunResult::findPart(const std::string& part, int from) const {
    for (size_t i = static_cast<size_t>(std::max(from, 0)); i < trace.size(); ++i)
        if (trace[i].find(part) != std::string::npos) return static_cast<int>(i);
    return -1;
}

int tracedLines(const fs::path& path, const std::string& prefix) {
    std::ifstream in(path);
    int count = 0;
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) ++count;
    return count;
}

std::string configText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

GameFolder::GameFolder(const std::string& gamesPerDay, const std::string& makeUps) {
    for (const char* name :
         {"die.img", "homain0.ega", "homain1.ega", "homain2.ega", "homain3.ega", "hoplayer.doc"})
        fs::copy_file(fs::path(EHOARDY_GAME_DIR) / name, file(name));
    write("hoconfig.dta", configText({"Hoardy configuration", "reserved", "hotopten.ans",
                                      "hotopten.avt", gamesPerDay, makeUps, "reserved"}));
}

void GameFolder::addRemoteEdition() const {
    fs::copy_file(HOARDY_BINARY, file("hoardy"), fs::copy_options::overwrite_existing);
}

void GameFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(folder_.path() / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string GameFolder::read(const std::string& name) const {
    std::ifstream in(folder_.path() / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameFolder::exists(const std::string& name) const {
    return fs::exists(folder_.path() / name);
}

void GameFolder::remove(const std::string& name) const {
    fs::remove(folder_.path() / name);
}

namespace {
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

namespace {
// The run's own files in the game folder: ".script", or ".TAG.script" for a tagged run.
fs::path runFile(const fs::path& folder, const std::string& tag, const std::string& kind) {
    return folder / ((tag.empty() ? "" : "." + tag) + "." + kind);
}
}  // namespace

RunResult GameFolder::run(const std::vector<std::string>& arguments, const std::string& script,
                          std::map<std::string, std::string> environment,
                          const RunOptions& options) const {
    return finish(start(arguments, script, std::move(environment), "", options), options);
}

GameFolder::Started GameFolder::start(const std::vector<std::string>& arguments,
                                      const std::string& script,
                                      std::map<std::string, std::string> environment,
                                      const std::string& tag, const RunOptions& options) const {
    fs::path scriptPath = runFile(folder_.path(), tag, "script");
    fs::path tracePath = runFile(folder_.path(), tag, "trace");
    fs::path outPath = runFile(folder_.path(), tag, "stdout");
    fs::path errPath = runFile(folder_.path(), tag, "stderr");
    fs::remove(tracePath);
    {
        std::ofstream out(scriptPath, std::ios::binary | std::ios::trunc);
        out << script;
    }
    environment.try_emplace("EHOARDY_VIDEO", "headless");
    environment.try_emplace("EHOARDY_SCRIPT", scriptPath.string());
    environment.try_emplace("EHOARDY_TRACE", tracePath.string());
    environment.try_emplace("EHOARDY_SHOTS", folder_.path().string());
    if (environment["EHOARDY_SCRIPT"].empty()) environment.erase("EHOARDY_SCRIPT");

    Started started;
    started.tag = tag;
    ProgramRun run{options.program.empty() ? EHOARDY_BINARY : options.program,
                   arguments,
                   environment,
                   folder_.path(),
                   outPath,
                   errPath,
                   options.closeStandardInput,
                   options.closeStandardOutput};
    run.passedDescriptors = options.passedDescriptors;
    started.pid = static_cast<pid_t>(test::startProgram(run));
    return started;
}

RunResult GameFolder::finish(const Started& started, const RunOptions& options) const {
    RunResult result;
    std::vector<fs::path> files;
    for (const char* kind : {"script", "trace", "stdout", "stderr"})
        files.push_back(runFile(folder_.path(), started.tag, kind));
    if (started.pid > 0) {
        result.exitCode = test::waitForProgram(started.pid, options.timeLimit, &result.timedOut);
        result.out = slurp(files[2]);
        result.err = slurp(files[3]);
        std::istringstream trace(slurp(files[1]));
        for (std::string line; std::getline(trace, line);)
            result.trace.push_back(line);
    }
    for (const auto& file : files)
        fs::remove(file);
    return result;
}

}  // namespace ehoardy::test
