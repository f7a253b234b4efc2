// The real window: runs under a virtual X server (Xvfb), with keys typed and clicks made in
// the window by xdotool as a person would, and a scripted run shown in a window drawing what
// headless draws.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <thread>

#include "scripted/ScriptedRun.h"
#include "scripted/WindowRun.h"
#include "support/Desktop.h"

namespace ehoardy::test {
namespace {

using namespace std::chrono_literals;
using test::onPath;
using test::VirtualDisplay;
using test::waitFor;

size_t count(const std::string& text, const std::string& part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++n;
    return n;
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
    // Shaded or not: a minute that passes on the real clock during the menu draws the status
    // line's minutes, which leaves the shadow off.
    size_t thanks = lines.find(" Thanks for playing, ");
    ASSERT_NE(thanks, std::string::npos) << lines;
    EXPECT_EQ(lines.rfind("text 5 30 11 0 ", thanks), thanks - 16) << lines;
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
        WindowRun::Geometry geometry = run.geometry(window);
        int w = geometry.width, h = geometry.height;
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

struct NoDisplayCase {
    const char* name;
    const char* script;  // empty: no scripted mode, standard input on /dev/null
    const char* out;
};

TEST(Window, WithoutADisplayTheTerminalSaysSoInOneLineOfItsOwn) {
    // No X display, no Wayland display and no runtime folder: SDL and the Wayland library
    // each have a line of their own to say so; only the game's own line reaches the terminal.
    const NoDisplayCase cases[] = {
        {"scripted", "type ann lee\n",
         "Enter your FIRST and LAST names: ann lee\n"
         "No graphics display was found: the game goes on in this terminal.\n"
         "The remote edition ./hoardy cannot be started: No such file or directory\n"},
        {"desktop menu", "",
         "Enter your FIRST and LAST names: \nNo name was entered; the game ends.\n"},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        std::map<std::string, std::string> environment = {
            {"EHOARDY_VIDEO", "window"},
            {"DISPLAY", ":1234"},
            {"WAYLAND_DISPLAY", "ehoardy-no-such-display"},
            {"XDG_RUNTIME_DIR", ""}};
        if (*c.script == '\0') environment["EHOARDY_SCRIPT"] = "";
        RunResult r = folder.run({"LOCAL"}, c.script, environment);
        EXPECT_EQ(r.exitCode, 0) << c.name;
        EXPECT_EQ(r.err, "") << c.name;
        EXPECT_EQ(r.out, c.out) << c.name;
    }
}

// The X display lost under the game (the X server ends, another client kills ours, another
// client destroys the window, as when a sysop's X session or `ssh -X` ends): the caller has
// left. The closing steps run (the bulletins), the exit code is 0, and no line of the X
// libraries reaches the terminal.
TEST(Window, LosingTheDisplayIsTheCallerLeaving) {
    if (!onPath("Xvfb") || !onPath("xdotool")) GTEST_SKIP() << "Xvfb and xdotool are needed";
    struct Case {
        const char* what;
        std::function<void(WindowRun&, const std::string& window)> lose;
    };
    const Case cases[] = {
        {"the X server ends", [](WindowRun& run, const std::string&) { run.endDisplay(); }},
        {"another client kills the game's",
         [](WindowRun& run, const std::string& window) { run.xdotool("windowkill " + window); }},
        {"another client destroys the window",
         [](WindowRun& run, const std::string& window) {
             test::shellOutput("DISPLAY=" + run.display().name() + " '" + EHOARDY_DESTROY_WINDOW +
                               "' " + window);
         }},
    };
    for (const Case& c : cases) {
        WindowRun run;
        ASSERT_TRUE(run.started()) << c.what;
        bool menu = waitFor([&] { return run.shows("Select: [ ]"); }, 20s);
        std::string window = menu ? run.window() : "";
        ASSERT_FALSE(window.empty()) << c.what << run.trace();
        c.lose(run, window);
        EXPECT_TRUE(run.endsWithCodeZero(20s)) << c.what << run.standardError();
        std::string lines = run.trace();
        size_t menuAt = lines.find("Select: [ ]");
        size_t bulletin = lines.find("file create hotopten.ans\n", menuAt);
        EXPECT_NE(bulletin, std::string::npos) << c.what << lines;
        EXPECT_EQ(lines.rfind("exit 0\n"), lines.size() - 7) << c.what << lines;
        for (const std::string& text : {run.standardError(), run.standardOutput()})
            for (const char* part : {"X connection", "XIO", "X Error", "Xlib", "BadWindow"})
                EXPECT_EQ(text.find(part), std::string::npos) << c.what << ": " << text;
    }
}

}  // namespace
}  // namespace ehoardy::test
