// The child process of a whole run: posix_spawn in the run's folder, then its exit code.
#include "support/ProgramRun.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <signal.h>

#include <cerrno>
#include <thread>

extern char** environ;

namespace ehoardy::test {

namespace {

std::vector<std::string> environmentOf(const ProgramRun& run) {
    std::vector<std::string> entries;
    for (char** e = environ; *e != nullptr; ++e) {
        std::string entry = *e;
        std::string name = entry.substr(0, entry.find('='));
        if (entry.rfind("EHOARDY_", 0) != 0 && run.environment.count(name) == 0)
            entries.push_back(entry);
    }
    for (const auto& [name, value] : run.environment)
        entries.push_back(name + "=" + value);
    return entries;
}

// The pointers an exec call takes, into `texts`, ended by a null pointer.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int startProgram(const ProgramRun& run) {
    std::vector<std::string> env = environmentOf(run);
    std::vector<std::string> args = {run.program};
    args.insert(args.end(), run.arguments.begin(), run.arguments.end());
    std::vector<char*> envp = pointersTo(env);
    std::vector<char*> argv = pointersTo(args);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (run.closeStandardInput)
        posix_spawn_file_actions_addclose(&actions, 0);
    else
        posix_spawn_file_actions_addopen(
            &actions, 0, run.stdinPath.empty() ? "/dev/null" : run.stdinPath.c_str(), O_RDONLY, 0);
    if (run.closeStandardOutput)
        posix_spawn_file_actions_addclose(&actions, 1);
    else
        posix_spawn_file_actions_addopen(&actions, 1, run.stdoutPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, run.stderrPath.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    for (auto [ours, theirs] : run.passedDescriptors)
        posix_spawn_file_actions_adddup2(&actions, ours, theirs);
    posix_spawn_file_actions_addchdir_np(&actions, run.folder.c_str());
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? static_cast<int>(pid) : -1;
}

int waitForProgram(int pid, std::chrono::milliseconds timeLimit, bool* timedOut) {
    if (pid <= 0) return -1;
    int status = 0;
    if (timeLimit.count() > 0) {
        auto until = std::chrono::steady_clock::now() + timeLimit;
        for (;;) {
            pid_t ended = waitpid(pid, &status, WNOHANG);
            if (ended == pid)
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            if (ended < 0 && errno != EINTR) return -1;
            if (std::chrono::steady_clock::now() >= until) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        kill(pid, SIGKILL);
        if (timedOut != nullptr) *timedOut = true;
    }
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

int runProgram(const ProgramRun& run) {
    return waitForProgram(startProgram(run));
}

}  // namespace ehoardy::test
