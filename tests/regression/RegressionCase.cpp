// Reading a case folder and reading and writing the outcomes of its runs.
#include "regression/RegressionCase.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace ehoardy::test {

namespace fs = std::filesystem;

const std::vector<std::string> gameDataNames = {"die.img",     "homain0.ega", "homain1.ega",
                                                "homain2.ega", "homain3.ega", "hoplayer.doc"};

std::string readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw CaseError("cannot read " + path.string());
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void writeBytes(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw CaseError("cannot write " + path.string());
}

namespace {

// The lines of a file without their line ends; a last line end makes no empty line.
std::vector<std::string> lines(const fs::path& path) {
    std::vector<std::string> found;
    std::istringstream text(readBytes(path));
    for (std::string line; std::getline(text, line);)
        found.push_back(line);
    return found;
}

std::string oneLine(const fs::path& path) {
    std::vector<std::string> found = lines(path);
    if (found.size() != 1) throw CaseError(path.string() + " must hold exactly one line");
    return found.front();
}

// Variables that the replay itself sets for every run.
const std::set<std::string> harnessVariables = {"EHOARDY_SCRIPT", "EHOARDY_TRACE", "EHOARDY_SHOTS",
                                                "EHOARDY_CLOCK"};

std::map<std::string, std::string> environmentOf(const fs::path& path) {
    std::map<std::string, std::string> variables;
    if (!fs::exists(path)) return variables;
    for (const std::string& line : lines(path)) {
        if (line.empty() || line[0] == '#') continue;
        size_t equals = line.find('=');
        if (equals == 0 || equals == std::string::npos)
            throw CaseError(path.string() + ": not NAME=VALUE: " + line);
        std::string name = line.substr(0, equals);
        if (harnessVariables.count(name) != 0)
            throw CaseError(path.string() + ": " + name + " is set by the replay itself");
        variables[name] = line.substr(equals + 1);
    }
    return variables;
}

// Every regular file under `root` by its path inside it.
std::map<std::string, std::string> filesUnder(const fs::path& root) {
    std::map<std::string, std::string> files;
    if (!fs::exists(root)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), root).generic_string()] = readBytes(entry.path());
    return files;
}

void writeFiles(const std::map<std::string, std::string>& files, const fs::path& root) {
    for (const auto& [name, bytes] : files)
        writeBytes(root / name, bytes);
}

}  // namespace

std::vector<std::string> caseNames(const fs::path& root) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(root))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

RegressionCase loadCase(const fs::path& folder) {
    RegressionCase c;
    c.name = folder.filename().string();
    c.folder = folder;
    bool plainName = !c.name.empty() && std::all_of(c.name.begin(), c.name.end(), [](char ch) {
        return std::isalnum(static_cast<unsigned char>(ch)) || ch == '_';
    });
    if (!plainName) throw CaseError("a case folder is named with letters, digits and _: " + c.name);
    for (const char* needed : {"args", "clock", "script"})
        if (!fs::exists(folder / needed)) throw CaseError(c.name + " has no " + needed + " file");
    if (fs::exists(folder / "program")) c.program = oneLine(folder / "program");
    c.arguments = lines(folder / "args");
    c.clock = oneLine(folder / "clock");
    c.environment = environmentOf(folder / "env");
    if (fs::exists(folder / "absent")) c.absentGameData = lines(folder / "absent");
    for (const std::string& name : c.absentGameData)
        if (std::find(gameDataNames.begin(), gameDataNames.end(), name) == gameDataNames.end())
            throw CaseError(c.name + "/absent names a file that is no game data: " + name);
    return c;
}

Outcome readOutcome(const fs::path& folder) {
    if (!fs::exists(folder / "exit")) throw CaseError(folder.string() + " holds no recorded run");
    Outcome outcome;
    outcome.exitCode = std::stoi(oneLine(folder / "exit"));
    outcome.trace = readBytes(folder / "trace");
    outcome.standardOutput = readBytes(folder / "stdout");
    outcome.standardError = readBytes(folder / "stderr");
    outcome.files = filesUnder(folder / "files");
    outcome.shots = filesUnder(folder / "shots");
    return outcome;
}

void writeOutcome(const Outcome& outcome, const fs::path& folder) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeBytes(folder / "exit", std::to_string(outcome.exitCode) + "\n");
    writeBytes(folder / "trace", outcome.trace);
    writeBytes(folder / "stdout", outcome.standardOutput);
    writeBytes(folder / "stderr", outcome.standardError);
    writeFiles(outcome.files, folder / "files");
    writeFiles(outcome.shots, folder / "shots");
}

}  // namespace ehoardy::test
