// Whole runs of the program in the scripted mode, in a fresh game folder of their own.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/TempFolder.h"

namespace ehoardy::test {

struct RunResult {
    int exitCode = -1;
    bool timedOut = false;  // killed at the run's time limit
    std::string out;        // standard output: the plain text screen
    std::string err;        // standard error
    std::vector<std::string> trace;

    // Trace lines that start with `prefix`.
    std::vector<std::string> lines(const std::string& prefix) const;
    bool has(const std::string& line) const;
    // Index of the first trace line equal to `line` at or after `from`; -1 when none.
    int find(const std::string& line, int from = 0) const;
    // Index of the first trace line containing `part` at or after `from`; -1 when none.
    int findPart(const std::string& part, int from = 0) const;
};

// How a run is started, beyond its arguments, script and environment.
struct RunOptions {
    // Standard input: /dev/null, or no descriptor 0 at all.
    bool closeStandardInput = false;
    // Standard output: the file `out` is read from, or no descriptor 1 at all.
    bool closeStandardOutput = false;
    // A run still going after this long is killed (timedOut); zero: no limit.
    std::chrono::milliseconds timeLimit{0};
    // The program: ehoardy when empty (HOARDY_BINARY for the remote edition).
    std::string program = {};
    // Descriptors passed to the program under other numbers (ProgramRun::passedDescriptors).
    std::vector<std::pair<int, int>> passedDescriptors = {};
};

class GameFolder {
  public:
    // A temporary folder with the game's data files and a configuration of `gamesPerDay`
    // and `makeUps`; removed again when the folder object goes.
    explicit GameFolder(const std::string& gamesPerDay = "3", const std::string& makeUps = "2");

    const std::filesystem::path& path() const { return folder_.path(); }
    std::filesystem::path file(const std::string& name) const { return folder_.file(name); }
    void write(const std::string& name, const std::string& bytes) const;
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;
    void remove(const std::string& name) const;

    // Copies the built remote edition into the folder as ./hoardy, where the local edition's
    // hand-off starts it.
    void addRemoteEdition() const;

    // Runs ehoardy (or RunOptions::program) in the folder with `arguments`, the script text and
    // extra environment variables (EHOARDY_VIDEO defaults to headless, EHOARDY_TRACE to a file of
    // the folder).
    RunResult run(const std::vector<std::string>& arguments, const std::string& script,
                  std::map<std::string, std::string> environment = {},
                  const RunOptions& options = {}) const;

    // The same run started without waiting for it, so that several run in the folder at
    // once; each needs a `tag` of its own (it names the run's script, trace and output files).
    struct Started {
        pid_t pid = -1;
        std::string tag;
    };
    Started start(const std::vector<std::string>& arguments, const std::string& script,
                  std::map<std::string, std::string> environment, const std::string& tag,
                  const RunOptions& options = {}) const;
    // Waits for a started run to end and collects what it did.
    RunResult finish(const Started& started, const RunOptions& options = {}) const;

  private:
    TempFolder folder_{TempFolder::Enter::no, "ehoardy-run"};
};

// How many lines of the trace file at `path` (of a run still going) start with `prefix`.
int tracedLines(const std::filesystem::path& path, const std::string& prefix);

// The configuration file's bytes for the seven given lines.
std::string configText(const std::vector<std::string>& lines);

}  // namespace ehoardy::test
