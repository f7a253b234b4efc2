// Running the built program in a temporary game folder and collecting what it did.
#include "scripted/ScriptedRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace ehoardy::testing {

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

std::string configText(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

GameFolder::GameFolder(const std::string& gamesPerDay, const std::string& makeUps) {
    std::string pattern = (fs::temp_directory_path() / "ehoardy-run-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    if (made == nullptr) throw std::runtime_error("cannot make a temporary folder");
    path_ = made;
    try {
        for (const char* name : {"die.img", "homain0.ega", "homain1.ega", "homain2.ega",
                                 "homain3.ega", "hoplayer.doc"})
            fs::copy_file(fs::path(EHOARDY_GAME_DIR) / name, path_ / name);
    } catch (...) {
        fs::remove_all(path_);
        throw;
    }
    write("hoconfig.dta", configText({"Hoardy configuration", "reserved", "hotopten.ans",
                                      "hotopten.avt", gamesPerDay, makeUps, "reserved"}));
}

GameFolder::~GameFolder() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void GameFolder::write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(path_ / name, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::string GameFolder::read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool GameFolder::exists(const std::string& name) const {
    return fs::exists(path_ / name);
}

void GameFolder::remove(const std::string& name) const {
    fs::remove(path_ / name);
}

namespace {
std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
}  // namespace

RunResult GameFolder::run(const std::vector<std::string>& arguments, const std::string& script,
                          std::map<std::string, std::string> environment,
                          const RunOptions& options) const {
    fs::path scriptPath = path_ / ".script";
    fs::path tracePath = path_ / ".trace";
    fs::path outPath = path_ / ".stdout";
    fs::path errPath = path_ / ".stderr";
    fs::remove(tracePath);
    write(".script", script);
    environment.try_emplace("EHOARDY_VIDEO", "headless");
    environment.try_emplace("EHOARDY_SCRIPT", scriptPath.string());
    environment.try_emplace("EHOARDY_TRACE", tracePath.string());
    environment.try_emplace("EHOARDY_SHOTS", path_.string());
    if (environment["EHOARDY_SCRIPT"].empty()) environment.erase("EHOARDY_SCRIPT");

    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (entry.rfind("EHOARDY_", 0) != 0 && environment.count(name) == 0) env.push_back(entry);
    }
    for (const auto& [name, value] : environment)
        env.push_back(name + "=" + value);
    std::vector<char*> envp;
    for (auto& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = {EHOARDY_BINARY};
    args.insert(args.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (options.closeStandardInput)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (options.closeStandardOutput)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addchdir_np(&actions, path_.c_str());
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);

    RunResult result;
    if (spawned != 0) return result;
    int status = 0;
    if (options.timeLimit.count() > 0) {
        auto until = std::chrono::steady_clock::now() + options.timeLimit;
        while (waitpid(pid, &status, WNOHANG) == 0) {
            if (std::chrono::steady_clock::now() >= until) {
                kill(pid, SIGKILL);
                waitpid(pid, &status, 0);
                result.timedOut = true;
                break;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    } else {
        waitpid(pid, &status, 0);
    }
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    result.out = slurp(outPath);
    result.err = slurp(errPath);
    std::istringstream trace(slurp(tracePath));
    for (std::string line; std::getline(trace, line);)
        result.trace.push_back(line);
    for (const auto& name : {".script", ".trace", ".stdout", ".stderr"})
        fs::remove(path_ / name);
    return result;
}

}  // namespace ehoardy::testing
