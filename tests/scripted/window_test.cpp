// The real window: a run under a virtual X server (Xvfb), with keys typed into the window by
// xdotool as a person would, and a scripted run shown in a window drawing what headless draws.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "scripted/ScriptedRun.h"

extern char** environ;

namespace ehoardy::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// The window's system libraries (X11, Mesa, D-Bus) keep memory to the end of the process and
// unload some of it before a leak check could name it; the game's own memory is checked by
// every headless run.
const std::string noLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

bool onPath(const std::string& program) {
    return std::system(("command -v " + program + " >/dev/null 2>&1").c_str()) == 0;
}

pid_t spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
            const std::string& folder = "", const std::string& input = "") {
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::string(*e).rfind("EHOARDY_", 0) != 0 && std::string(*e).rfind("DISPLAY=", 0) != 0)
            env.push_back(*e);
    env.insert(env.end(), extraEnv.begin(), extraEnv.end());
    std::vector<char*> envp;
    for (auto& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = args;
    std::vector<char*> argv;
    for (auto& a : argCopy)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, input.empty() ? "/dev/null" : input.c_str(),
                                     O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

std::string slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

bool waitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(50ms);
    }
    return done();
}

// A virtual X server for the length of a test. Xvfb picks a free display itself and says which
// (-displayfd), so that tests running side by side never share one.
class VirtualDisplay {
  public:
    VirtualDisplay() {
        int fds[2];
        if (pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        std::vector<std::string> args = {"Xvfb", "-displayfd",  "3",         "-screen",
                                         "0",    "1024x768x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        std::string number;
        pollfd wait{fds[0], POLLIN, 0};
        char c = 0;
        while (pid_ > 0 && poll(&wait, 1, 10000) > 0 && read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        close(fds[0]);
        if (number.empty()) {
            stop();
            return;
        }
        display_ = ":" + number;
    }
    ~VirtualDisplay() { stop(); }
    bool running() const { return pid_ > 0; }
    const std::string& name() const { return display_; }

  private:
    void stop() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
        pid_ = -1;
    }
    pid_t pid_ = -1;
    std::string display_;
};

TEST(Window, KeysTypedIntoTheWindowArriveAsTheKeyboardGaveThem) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    VirtualDisplay x;
    ASSERT_TRUE(x.running());
    GameFolder folder;
    folder.write("name.txt", "Ann Lee\n");
    fs::path trace = folder.file("trace.txt");
    pid_t game = spawn({EHOARDY_BINARY, "LOCAL"},
                       {"DISPLAY=" + x.name(), "EHOARDY_TRACE=" + trace.string(), noLeakCheck},
                       folder.path().string(), folder.file("name.txt").string());
    ASSERT_GT(game, 0);
    bool menu = waitFor([&] { return slurp(trace).find("Select: [ ]") != std::string::npos; }, 20s);
    auto xdotool = [&](std::vector<std::string> args) {
        args.insert(args.begin(), "xdotool");
        pid_t pid = spawn(args, {"DISPLAY=" + x.name()});
        int status = 0;
        waitpid(pid, &status, 0);
        return status;
    };
    if (menu) {
        xdotool({"search", "--sync", "--name", "Hoardy", "windowfocus", "--sync"});
        for (const char* key : {"x", "alt+m", "ctrl+v", "KP_4"}) {
            xdotool({"key", key});
            std::this_thread::sleep_for(200ms);
        }
    }
    int status = 0;
    bool ended = waitFor([&] { return waitpid(game, &status, WNOHANG) == game; }, 10s);
    if (!ended) {
        kill(game, SIGKILL);
        waitpid(game, &status, 0);
    }
    ASSERT_TRUE(menu) << slurp(trace);
    ASSERT_TRUE(ended) << slurp(trace);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    std::string lines = slurp(trace);
    EXPECT_NE(lines.find("mode graphics\n"), std::string::npos);
    size_t x1 = lines.find("key X\n");
    size_t alt = lines.find("key <0><50>\n", x1);
    size_t ctrl = lines.find("key <22>\n", alt);
    size_t keypad = lines.find("key 4\n", ctrl);
    EXPECT_NE(x1, std::string::npos) << lines;
    EXPECT_NE(alt, std::string::npos) << lines;
    EXPECT_NE(ctrl, std::string::npos) << lines;
    EXPECT_NE(keypad, std::string::npos) << lines;
    EXPECT_NE(lines.find("text 5 30 11 0 1 Thanks for playing, "), std::string::npos);
}

TEST(Window, AScriptedRunInAWindowDrawsWhatHeadlessDraws) {
    if (!onPath("Xvfb")) GTEST_SKIP() << "Xvfb is needed";
    VirtualDisplay x;
    ASSERT_TRUE(x.running());
    GameFolder folder, other;
    const std::string script = "type ann lee\nuntil Select:\nshot menu.png\nkey 4\n";
    RunResult inWindow = folder.run(
        {"LOCAL"}, script,
        {{"EHOARDY_VIDEO", "window"}, {"DISPLAY", x.name()}, {"ASAN_OPTIONS", "detect_leaks=0"}});
    RunResult headless = other.run({"LOCAL"}, script);
    EXPECT_EQ(inWindow.exitCode, 0);
    EXPECT_TRUE(inWindow.has("mode graphics"));
    ASSERT_FALSE(folder.read("menu.png").empty());
    EXPECT_EQ(folder.read("menu.png"), other.read("menu.png"));
    EXPECT_EQ(inWindow.trace, headless.trace);
}

TEST(Window, NoDisplayMakesTheGraphicsModeFail) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, "type ann lee\n",
                             {{"EHOARDY_VIDEO", "window"}, {"DISPLAY", ":1234"}});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.has("mode failed"));
    EXPECT_TRUE(r.has("exec ./hoardy"));
}

}  // namespace
}  // namespace ehoardy::testing
