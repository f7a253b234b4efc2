// The name entry on a real terminal (tmux on a pseudo-terminal): Backspace erases whether the
// terminal sends it as ^H or as DEL, on the screen and in the name; the kill character takes
// the whole line back.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "scripted/ScriptedRun.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"
#include "support/TmuxTerminal.h"

namespace ehoardy::test {
namespace {

using namespace std::chrono_literals;

TEST(TerminalNameEntry, BackspaceAsControlHOrDelErases) {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is needed";
    struct Case {
        const char* name;
        std::string typedBefore;        // typed first, then the keys, then "ocal" and Enter
        std::vector<std::string> keys;  // as tmux names them
    };
    const Case cases[] = {
        {"^H", "Lenny Lx", {"C-h"}},
        {"DEL", "Lenny Lx", {"BSpace"}},
        {"^H twice", "Lenny Lxy", {"C-h", "C-h"}},
        {"^U", "Somebody Else", {"C-u"}},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        std::string trace = folder.file("trace.txt").string();
        // Without a display the caller is handed off after the entry; there is no ./hoardy,
        // so the run ends there and the hand-off file holds the name.
        TmuxTerminal terminal("env EHOARDY_VIDEO=none ASAN_OPTIONS=detect_leaks=0 EHOARDY_TRACE='" +
                                  trace + "' '" + EHOARDY_BINARY + "' LOCAL; sleep 60",
                              folder.path());
        ASSERT_TRUE(terminal.waitForScreen("Enter your FIRST and LAST names:")) << c.name;
        terminal.keys(c.typedBefore);
        ASSERT_TRUE(terminal.waitForScreen(c.typedBefore)) << c.name;
        for (const std::string& key : c.keys)
            terminal.keys(key, false);
        terminal.keys(std::string(c.name) == "^U" ? "Lenny Local" : "ocal");
        ASSERT_TRUE(terminal.waitForScreen("Lenny Local")) << c.name << terminal.screen();
        std::string shown = terminal.row(1);
        terminal.keys("Enter", false);
        bool ended = waitFor(
            [&] { return folder.read("trace.txt").find("exit 0") != std::string::npos; }, 20s);
        EXPECT_TRUE(ended) << c.name << folder.read("trace.txt");
        EXPECT_NE(shown.find("Enter your FIRST and LAST names: Lenny Local"), std::string::npos)
            << c.name << ": " << shown;
        EXPECT_EQ(shown.find("^"), std::string::npos) << c.name << ": " << shown;
        std::string traced = folder.read("trace.txt");
        EXPECT_NE(traced.find("\ninput Lenny Local\n"), std::string::npos) << c.name << traced;
        std::string handOff = folder.read("horemote.dta");
        EXPECT_NE(handOff.find("\r\nLenny Local              \r\n"), std::string::npos)
            << c.name << handOff;
    }
}

}  // namespace
}  // namespace ehoardy::test
