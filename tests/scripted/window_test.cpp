// The real window: runs under a virtual X server (Xvfb), with keys typed and clicks made in
// the window by xdotool as a person would, and a scripted run shown in a window drawing what
// headless draws.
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
#include "support/Desktop.h"

extern char** environ;

namespace ehoardy::testing {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using test::onPath;
using test::VirtualDisplay;
using test::waitFor;

// The window's system libraries (X11, Mesa, D-Bus) keep memory to the end of the process and
// unload some of it before a leak check could name it; the game's own memory is checked by
// every headless run.
const std::string noLeakCheck = "ASAN_OPTIONS=detect_leaks=0";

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

// `ehoardy LOCAL` in a real window on a virtual X server of its own, started as a sysop starts
// it (no scripted mode), the caller's name on standard input.
class WindowRun {
  public:
    WindowRun() {
        folder_.write("name.txt", "Ann Lee\n");
        if (x_.running())
            pid_ = spawn(
                {EHOARDY_BINARY, "LOCAL"},
                {"DISPLAY=" + x_.name(), "EHOARDY_TRACE=" + tracePath().string(), noLeakCheck},
                folder_.path().string(), folder_.file("name.txt").string());
    }
    ~WindowRun() {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    WindowRun(const WindowRun&) = delete;
    WindowRun& operator=(const WindowRun&) = delete;

    bool started() const { return pid_ > 0; }
    std::string trace() const { return slurp(tracePath()); }
    bool shows(const std::string& part) const { return trace().find(part) != std::string::npos; }
    // xdotool on the virtual display, with its output.
    std::string xdotool(const std::string& arguments) const { return x_.xdotool(arguments); }
    // Types `key` until the trace shows `part`, at most a few times: a key typed just before
    // the window has the focus goes elsewhere.
    bool typeUntilShown(const std::string& key, const std::string& part) const {
        for (int tries = 0; tries < 5; ++tries) {
            xdotool("key " + key);
            if (waitFor([&] { return shows(part); }, 2s)) return true;
        }
        return false;
    }
    // Whether the program ended within `limit` with exit code 0; killed when it did not end.
    bool endsWithCodeZero(std::chrono::milliseconds limit) {
        int status = 0;
        bool ended = waitFor([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, limit);
        if (!ended) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
        return ended && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }

  private:
    fs::path tracePath() const { return folder_.file("trace.txt"); }

    VirtualDisplay x_;
    GameFolder folder_;
    pid_t pid_ = -1;
};

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
}

// The value of NAME in xdotool's "--shell" output (NAME=value lines).
int shellValue(const std::string& text, const std::string& name) {
    size_t at = text.find(name + "=");
    return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + name.size() + 1);
}

TEST(Window, KeysTypedIntoTheWindowArriveAsTheKeyboardGaveThem) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run;
    ASSERT_TRUE(run.started());
    bool menu = waitFor([&] { return run.shows("Select: [ ]"); }, 20s);
    if (menu) {
        run.xdotool("search --sync --name Hoardy windowfocus --sync");
        run.typeUntilShown("x", "key X\n");
        for (const char* key : {"alt+m", "ctrl+v", "KP_4"}) {
            run.xdotool(std::string("key ") + key);
            std::this_thread::sleep_for(200ms);
        }
    }
    bool ended = run.endsWithCodeZero(10s);
    std::string lines = run.trace();
    ASSERT_TRUE(menu) << lines;
    EXPECT_TRUE(ended) << lines;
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

TEST(Window, AShortClickOnADieAndOnAKeyWordIsSeenOnce) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run;
    ASSERT_TRUE(run.started());
    bool menu = waitFor([&] { return run.shows("Select: [ ]"); }, 20s);
    std::string window = menu ? run.xdotool("search --sync --name Hoardy") : "";
    window = window.substr(0, window.find('\n'));
    bool selecting = false;
    if (!window.empty()) {
        run.xdotool("windowfocus --sync " + window);
        // A game, with the computer's pause at 0 so that its turns pass at once.
        selecting = run.typeUntilShown("1", "key 1\n");
        run.xdotool("key comma comma");
        selecting = selecting && waitFor(
                                     [&] {
                                         if (run.shows("message Lucky! Roll 'em again"))
                                             run.xdotool("key Return");
                                         return run.shows("message Make your selection(s)");
                                     },
                                     60s);
    }
    std::string before, afterDie, afterWord;
    if (selecting) {
        // Pixels of the 640x350 screen to the window: the screen keeps its 4:3 shape, centred.
        std::string geometry = run.xdotool("getwindowgeometry --shell " + window);
        int w = shellValue(geometry, "WIDTH"), h = shellValue(geometry, "HEIGHT");
        int areaW = w * 3 > h * 4 ? h * 4 / 3 : w, areaH = w * 3 > h * 4 ? h : w * 3 / 4;
        auto clickAt = [&](int horizontal, int vertical) {
            int wx = (w - areaW) / 2 + (2 * horizontal + 1) * areaW / 1280;
            int wy = (h - areaH) / 2 + (2 * vertical + 1) * areaH / 700;
            // xdotool's click sends the press and the release at once: both arrive between
            // two polls of the game.
            run.xdotool("mousemove --window " + window + " " + std::to_string(wx) + " " +
                        std::to_string(wy) + " click 1");
        };
        before = run.trace();
        clickAt(334, 103);  // the die of row 1, column 1
        waitFor([&] { return count(run.trace(), "key 5\n") > count(before, "key 5\n"); }, 10s);
        std::this_thread::sleep_for(500ms);
        afterDie = run.trace();
        clickAt(84, 203);  // the "R" of Redraw
        waitFor([&] { return count(run.trace(), "key R\n") > 0; }, 10s);
        std::this_thread::sleep_for(500ms);
        afterWord = run.trace();
        // Out of the game: forfeit, no high scores, no hall of fame.
        for (const char* key : {"q", "y", "n", "n"}) {
            run.xdotool(std::string("key ") + key);
            std::this_thread::sleep_for(200ms);
        }
    }
    bool ended = run.endsWithCodeZero(10s);
    ASSERT_TRUE(menu) << run.trace();
    ASSERT_TRUE(selecting) << run.trace();
    // Each click gave its key once: the die's "5", then the word's "R" and nothing else.
    EXPECT_EQ(count(afterDie, "key 5\n"), count(before, "key 5\n") + 1) << afterDie;
    std::string keysAfterDie = afterWord.substr(afterDie.size());
    EXPECT_EQ(count(keysAfterDie, "key R\n"), 1u) << keysAfterDie;
    EXPECT_EQ(count(keysAfterDie, "key "), 1u) << keysAfterDie;
    EXPECT_TRUE(ended) << run.trace();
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
