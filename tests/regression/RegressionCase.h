// A recorded whole run: the folder that says how to start the run, and what the run gave.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace ehoardy::test {

// A case folder that cannot be used as it is; the message says what is wrong.
struct CaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a whole run gave: everything a replay compares.
struct Outcome {
    int exitCode = -1;
    std::string trace;
    std::string standardOutput;
    std::string standardError;
    // The files of the game folder after the run by their paths inside it, without the game's
    // own data: every file the run left, byte for byte.
    std::map<std::string, std::string> files;
    // The PNG files of the script's shot lines by their names.
    std::map<std::string, std::string> shots;
};

struct RegressionCase {
    std::string name;
    std::filesystem::path folder;
    std::string program = "ehoardy";
    std::vector<std::string> arguments;
    std::string clock;
    std::map<std::string, std::string> environment;
    // The game's own data files that the case leaves out of the game folder.
    std::vector<std::string> absentGameData;

    std::filesystem::path script() const { return folder / "script"; }
    std::filesystem::path start() const { return folder / "start"; }
    std::filesystem::path expected() const { return folder / "expected"; }
};

// The files the game comes with, taken from the build's game folder into every run.
extern const std::vector<std::string> gameDataNames;

// The names of the case folders under `root`, every folder there being one case.
std::vector<std::string> caseNames(const std::filesystem::path& root);

RegressionCase loadCase(const std::filesystem::path& folder);

// An outcome as written in a folder (expected/, or what a replay got beside it).
Outcome readOutcome(const std::filesystem::path& folder);
void writeOutcome(const Outcome& outcome, const std::filesystem::path& folder);

std::string readBytes(const std::filesystem::path& path);
void writeBytes(const std::filesystem::path& path, const std::string& bytes);

}  // namespace ehoardy::test
