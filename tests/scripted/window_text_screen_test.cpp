// The plain text screen in the window: started without a terminal (as a desktop menu starts
// it) with a window available, the name entry, the credits and the usage text are an 80 by 25
// text screen in the window, typed into there, and the same window then shows the graphics;
// started from a terminal, the plain text screen stays in the terminal.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "display/Glyphs.h"
#include "platform/Framebuffer.h"
#include "platform/TextScreen.h"
#include "scripted/WindowRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

using namespace std::chrono_literals;
using platform::Framebuffer;
using platform::TextScreen;

bool canRun() {
    return test::onPath("Xvfb") && test::onPath("xdotool");
}

// A run started as from a desktop menu: standard input on /dev/null.
WindowRunOptions fromDesktopMenu(std::vector<std::string> arguments) {
    return {.desktopWidth = 1920,
            .desktopHeight = 1080,
            .arguments = std::move(arguments),
            .input = std::nullopt};
}

// Whether the window (1280x960) shows `screen`: each pixel of the 640x350 text screen at the
// middle of the window pixels it takes.
bool windowShows(const WindowRun& run, const std::string& window, const TextScreen& screen) {
    Framebuffer frame;
    screen.draw(frame, display::glyphTable(14));
    test::ScreenImage shot = run.shot(window);
    if (shot.width != 1280 || shot.height != 960) return false;
    for (int row = 0; row < Framebuffer::height; ++row)
        for (int column = 0; column < Framebuffer::width; ++column) {
            platform::Rgb rgb = platform::egaColorToRgb(frame.palette[frame.at(column, row)]);
            uint32_t expected = uint32_t{rgb.red} << 16 | uint32_t{rgb.green} << 8 | rgb.blue;
            if (shot.at(2 * column, (2 * row + 1) * 960 / 700) != expected) return false;
        }
    return true;
}

bool showsSoon(const WindowRun& run, const std::string& window, const TextScreen& screen) {
    return test::waitFor([&] { return windowShows(run, window, screen); }, 5s);
}

TEST(WindowTextScreen, TheNameIsEnteredInTheWindowWhichThenShowsTheTitle) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run(fromDesktopMenu({"LOCAL"}));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitUntilShown("console Enter your FIRST and LAST names: \n", 20s))
        << run.trace();
    std::string window = run.window();
    ASSERT_FALSE(window.empty());

    TextScreen expected;
    expected.setColour(15, 0);
    expected.write("Enter your FIRST and LAST names: ");
    ASSERT_TRUE(showsSoon(run, window, expected));

    // A key typed before the window has the focus goes elsewhere: one is typed until it shows,
    // then taken back with Backspace.
    run.xdotool("windowfocus --sync " + window);
    TextScreen typed = expected;
    typed.setColour(3, 0);
    typed.write("x");
    bool echoed = false;
    for (int tries = 0; tries < 5 && !echoed; ++tries) {
        run.xdotool("key x");
        echoed = showsSoon(run, window, typed);
    }
    ASSERT_TRUE(echoed) << "the typed key is not echoed in the window";
    run.xdotool("key BackSpace");
    typed.eraseBack();
    EXPECT_TRUE(showsSoon(run, window, typed));
    run.xdotool("type --delay 30 'ann lee'");
    typed.write("ann lee");
    EXPECT_TRUE(showsSoon(run, window, typed));
    run.xdotool("key Return");

    ASSERT_TRUE(run.waitUntilShown("Select: [ ]", 20s)) << run.trace();
    std::string lines = run.trace();
    EXPECT_NE(lines.find("console Enter your FIRST and LAST names: \ninput ann lee\n"),
              std::string::npos)
        << lines;
    EXPECT_LT(lines.find("input ann lee"), lines.find("mode graphics"));
    EXPECT_NE(lines.find("text 25 2 15 1 1 Ann Lee"), std::string::npos) << lines;
    // The same window, and nothing on standard output.
    EXPECT_EQ(run.window(), window);
    EXPECT_EQ(run.standardOutput(), "");
    run.xdotool("key 4");
    EXPECT_TRUE(run.endsWithCodeZero(10s)) << run.trace();
}

// The text of the first console line of the trace that starts with `start`.
std::string consoleLine(const std::string& trace, const std::string& start) {
    size_t at = trace.find("console " + start);
    if (at == std::string::npos) return {};
    at += 8;
    return trace.substr(at, trace.find('\n', at) - at);
}

TEST(WindowTextScreen, TheCreditsAreShownInTheWindowUntilAKey) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run(fromDesktopMenu({"AUTHOR"}));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitUntilShown("console Press a key to continue...", 20s)) << run.trace();
    std::string window = run.window();
    ASSERT_FALSE(window.empty());
    std::string credits = consoleLine(run.trace(), "EGA Hoardy");
    ASSERT_EQ(credits.size(), 127u);

    TextScreen expected;
    expected.setColour(7, 0);
    expected.newLine();
    expected.newLine();
    expected.write(credits);
    expected.newLine();
    expected.newLine();
    expected.write("Press a key to continue...");
    EXPECT_TRUE(showsSoon(run, window, expected));

    run.xdotool("windowfocus --sync " + window);
    run.xdotool("key space");
    EXPECT_TRUE(run.endsWithCodeZero(10s)) << run.trace();
    EXPECT_EQ(run.standardOutput(), "");
}

TEST(WindowTextScreen, TheUsageTextStaysInTheWindowUntilAKey) {
    if (!canRun()) GTEST_SKIP() << "Xvfb and xdotool are needed";
    WindowRun run(fromDesktopMenu({"HELP"}));
    ASSERT_TRUE(run.started());
    ASSERT_TRUE(run.waitUntilShown("exit 0", 20s)) << run.trace();
    std::string window = run.window();
    ASSERT_FALSE(window.empty());
    EXPECT_NE(run.trace().find("console Invalid Command Line Parameter!!!"), std::string::npos);
    TextScreen shown;
    // The whole usage text, line by line as the trace has it.
    std::string lines = run.trace();
    for (size_t at = lines.find("console "); at != std::string::npos;
         at = lines.find("console ", at + 1)) {
        size_t end = lines.find('\n', at);
        shown.setColour(7, 0);
        shown.write(lines.substr(at + 8, end - at - 8));
        shown.newLine();
    }
    EXPECT_TRUE(showsSoon(run, window, shown));
    // The program has ended its run, but its text stays until it was seen.
    std::this_thread::sleep_for(1s);
    EXPECT_TRUE(run.running());
    run.xdotool("windowfocus --sync " + window);
    run.xdotool("key Return");
    EXPECT_TRUE(run.endsWithCodeZero(10s));
}

TEST(WindowTextScreen, FromATerminalThePlainTextScreenStaysInTheTerminal) {
    if (!canRun() || !test::onPath("tmux")) GTEST_SKIP() << "Xvfb, xdotool and tmux are needed";
    test::VirtualDisplay x;
    ASSERT_TRUE(x.running());
    GameFolder folder;
    test::TempFolder temp;
    std::string socket = (temp.path() / "tmux").string();
    std::string trace = folder.file("trace.txt").string();
    auto tmux = [&](const std::string& arguments) {
        return test::shellOutput("tmux -S '" + socket + "' " + arguments + " 2>&1");
    };
    tmux("new-session -d -x 80 -y 25 -c '" + folder.path().string() + "' \"env DISPLAY=" +
         x.name() + " WAYLAND_DISPLAY=ehoardy-no-such-display ASAN_OPTIONS=detect_leaks=0" +
         " EHOARDY_TRACE='" + trace + "' '" + EHOARDY_BINARY + "' LOCAL; sleep 60\"");
    auto traced = [&](const std::string& part) {
        return test::waitFor(
            [&] { return folder.read("trace.txt").find(part) != std::string::npos; }, 20s);
    };
    bool asked = traced("console Enter your FIRST and LAST names: ");
    std::string screen = tmux("capture-pane -p");
    bool noWindow = x.xdotool("search --name Hoardy").empty();
    tmux("send-keys 'ann lee' Enter");
    bool menu = traced("Select: [ ]");
    std::string window = x.xdotool("search --name Hoardy");
    if (!window.empty()) {
        window = window.substr(0, window.find('\n'));
        x.xdotool("windowfocus --sync " + window);
        x.xdotool("key 4");
    }
    bool ended = traced("exit 0");
    tmux("kill-server");

    ASSERT_TRUE(asked) << folder.read("trace.txt");
    EXPECT_NE(screen.find("Enter your FIRST and LAST names:"), std::string::npos) << screen;
    EXPECT_TRUE(noWindow);
    EXPECT_TRUE(menu) << folder.read("trace.txt");
    EXPECT_FALSE(window.empty());
    EXPECT_TRUE(ended);
}

}  // namespace
}  // namespace ehoardy::test
