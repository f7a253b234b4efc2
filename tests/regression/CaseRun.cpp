// A case run in a temporary folder that holds the game folder and, beside it, the harness's
// own files (script, trace, standard output and error, shots), so that the run sees no trace
// of the harness and what it left is exactly the game folder.
#include "regression/CaseRun.h"

#include <algorithm>
#include <sstream>

#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {

namespace fs = std::filesystem;

std::map<std::string, std::string> programList(const std::string& list) {
    std::map<std::string, std::string> programs;
    std::istringstream entries(list);
    for (std::string entry; std::getline(entries, entry, '|');) {
        size_t equals = entry.find('=');
        if (equals != std::string::npos)
            programs[entry.substr(0, equals)] = entry.substr(equals + 1);
    }
    return programs;
}

namespace {

void putGameFolder(const RegressionCase& c, const fs::path& gameData, const fs::path& game) {
    fs::create_directories(game);
    for (const std::string& name : gameDataNames)
        if (std::find(c.absentGameData.begin(), c.absentGameData.end(), name) ==
            c.absentGameData.end())
            fs::copy_file(gameData / name, game / name);
    if (fs::exists(c.start()))
        fs::copy(c.start(), game,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

// The lock files the program takes its locks on: left in the game folder, and empty.
const std::vector<std::string> lockFileNames = {"hoardy.lck", "horemote.lck"};

// The files of the game folder, without the game data that is still as it came and without
// the empty lock files (a lock file that holds anything is kept, and differs).
std::map<std::string, std::string> filesLeft(const fs::path& game, const fs::path& gameData) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), game).generic_string();
        std::string bytes = readBytes(entry.path());
        bool gameDataAsItCame =
            std::find(gameDataNames.begin(), gameDataNames.end(), name) != gameDataNames.end() &&
            bytes == readBytes(gameData / name);
        bool emptyLockFile = bytes.empty() && std::find(lockFileNames.begin(), lockFileNames.end(),
                                                        name) != lockFileNames.end();
        if (!gameDataAsItCame && !emptyLockFile) files[name] = std::move(bytes);
    }
    return files;
}

std::map<std::string, std::string> shotsTaken(const fs::path& shots) {
    std::map<std::string, std::string> taken;
    for (const auto& entry : fs::directory_iterator(shots))
        if (entry.is_regular_file())
            taken[entry.path().filename().string()] = readBytes(entry.path());
    return taken;
}

}  // namespace

Outcome runCase(const RegressionCase& c, const RunSetting& setting) {
    auto program = setting.programs.find(c.program);
    if (program == setting.programs.end())
        throw CaseError(c.name + ": no built program named " + c.program);
    TempFolder temporary;
    const fs::path& place = temporary.path();
    fs::path game = place / "game";
    fs::path shots = place / "shots";
    putGameFolder(c, setting.gameData, game);
    fs::create_directories(shots);

    ProgramRun run;
    run.program = program->second;
    run.arguments = c.arguments;
    run.environment = c.environment;
    run.environment.try_emplace("EHOARDY_VIDEO", "headless");
    run.environment["EHOARDY_SCRIPT"] = fs::absolute(c.script()).string();
    run.environment["EHOARDY_CLOCK"] = c.clock;
    run.environment["EHOARDY_TRACE"] = (place / "trace").string();
    run.environment["EHOARDY_SHOTS"] = shots.string();
    run.folder = game;
    run.stdoutPath = place / "stdout";
    run.stderrPath = place / "stderr";

    Outcome outcome;
    outcome.exitCode = runProgram(run);
    if (outcome.exitCode == -1) throw CaseError(c.name + ": cannot start " + run.program);
    if (fs::exists(place / "trace")) outcome.trace = readBytes(place / "trace");
    outcome.standardOutput = readBytes(run.stdoutPath);
    outcome.standardError = readBytes(run.stderrPath);
    outcome.files = filesLeft(game, setting.gameData);
    outcome.shots = shotsTaken(shots);
    return outcome;
}

}  // namespace ehoardy::test
