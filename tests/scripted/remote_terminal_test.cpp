// The remote edition on a real terminal (tmux on a pseudo-terminal), as a caller of a board
// that runs its doors on standard I/O: the menu and the high scores, a whole game to a win, a
// forfeit, the terminal put back at every end, and the pane killed in mid-game. Keys are typed with
// send-keys and the screen is read back; the dice are the real ones (no script), so the tests
// answer what the game asks.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "rules/PlayerRecord.h"
#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"
#include "support/Desktop.h"
#include "support/HeldLock.h"
#include "support/TmuxTerminal.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// `players` records of today's games, with scores going down.
std::string thisMonthsLeague(int players) {
    std::time_t now = std::time(nullptr);
    char date[16];
    std::strftime(date, sizeof date, "%m-%d-%Y", std::localtime(&now));
    std::string bytes;
    for (int i = 0; i < players; ++i) {
        rules::PlayerRecord record;
        record.name = ("Player " + std::to_string(i + 1) + std::string(25, ' ')).substr(0, 25);
        record.lastDate = date;
        record.monthScore = 10000 * (players - i);
        record.daysPlayed = 1;
        record.wonLost = 512;
        auto encoded = record.encode();
        bytes.append(reinterpret_cast<const char*>(encoded.data()), encoded.size());
    }
    return bytes;
}

// The column (from 1) at which `text` starts on a line of UTF-8 characters; 0 when it is not
// there.
size_t columnOf(const std::string& line, const std::string& text) {
    size_t at = line.find(text);
    if (at == std::string::npos) return 0;
    size_t column = 1;
    for (size_t i = 0; i < at; ++i)
        if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
    return column;
}

// The program in the pane, the terminal's settings kept before and after it in the folder.
// The pane is a UTF-8 terminal, as a caller's terminal outside a board is.
// `variables` are more of the program's environment (NAME=VALUE ...).
std::string paneCommand(bool execProgram = false, const std::string& variables = "") {
    std::string program =
        "env ASAN_OPTIONS=detect_leaks=0 HOARDY_CHARSET=utf-8 " + variables + " " + HOARDY_BINARY;
    if (execProgram) return "stty -g > stty.before; exec " + program;
    return "stty -g > stty.before; " + program + "; stty -g > stty.after; sleep 60";
}

// The terminal's settings were kept after the program ended (the shell writes them whole).
bool settingsAfter(const GameFolder& folder) {
    std::string settings = folder.read("stty.after");
    return !settings.empty() && settings.back() == '\n';
}

bool canRun() {
    return onPath("tmux");
}

// From the game's start to the caller's first prompt to select. Without a script the dice and
// the coin are the real ones: the prompt comes after a roll (or two, when the first scores
// nothing), or after the computer's whole turn. The shortest delay ("<") keeps that turn short.
bool untilTheFirstSelection(TmuxTerminal& terminal, const GameFolder& folder) {
    if (!waitFor([&] { return folder.read("hoplayer.dta").size() == 53; }, 20s)) return false;
    terminal.keys("<<<<");
    return waitFor(
        [&] {
            std::string screen = terminal.screen();
            if (screen.find("Make your selection(s)") != std::string::npos) return true;
            if (screen.find("Lucky!") != std::string::npos) terminal.keys("r");
            return false;
        },
        60s);
}

TEST(RemoteTerminal, TheMenuAndTheHighScoresWithPaging) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    // A league of 23 players of this month (the real clock's): pages of 10, 10 and 3.
    folder.write("hoplayer.dta", thisMonthsLeague(23));
    TmuxTerminal terminal(paneCommand(), folder.path());

    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    // The menu's texts at their places, nothing scrolled on the 24 rows.
    EXPECT_EQ(columnOf(terminal.row(22), "Select: ["), 35u) << terminal.screen();
    EXPECT_EQ(columnOf(terminal.row(17), "[1] Play Hoardy"), 32u) << terminal.screen();
    EXPECT_NE(terminal.row(7).find("H O A R D Y"), std::string::npos) << terminal.screen();
    terminal.keys("2");
    ASSERT_TRUE(terminal.waitForScreen("ontinue or [")) << terminal.screen();
    EXPECT_NE(terminal.screen().find("High Scores"), std::string::npos);
    EXPECT_NE(terminal.screen().find("Player 10 "), std::string::npos) << terminal.screen();
    EXPECT_EQ(terminal.screen().find("Player 11 "), std::string::npos) << terminal.screen();
    terminal.keys("c");
    // The second page: its first player, and its prompt or the question after the last page.
    ASSERT_TRUE(terminal.waitForScreenWhere([](const std::string& screen) {
        bool prompted = screen.find("View Hall of Fame? (y/N)") != std::string::npos ||
                        screen.find("ontinue or [") != std::string::npos;
        return prompted && screen.find("Player 11 ") != std::string::npos;
    })) << terminal.screen();
    terminal.keys("c");
    ASSERT_TRUE(terminal.waitForScreen("View Hall of Fame? (y/N)")) << terminal.screen();
    EXPECT_NE(terminal.screen().find("Player 23 "), std::string::npos) << terminal.screen();
    terminal.keys("y");
    ASSERT_TRUE(terminal.waitForScreen("Hall of Fame")) << terminal.screen();
    ASSERT_TRUE(terminal.waitForScreen("Press a key to continue...")) << terminal.screen();
    terminal.keys("x");
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    terminal.keys("4");
    ASSERT_TRUE(terminal.waitForScreen("Thanks for playing, ")) << terminal.screen();
    ASSERT_TRUE(waitFor([&] { return settingsAfter(folder); }, 20s));
    // The terminal's settings are as they were before the program.
    EXPECT_EQ(folder.read("stty.after"), folder.read("stty.before"));
}

TEST(RemoteTerminal, AGameForfeitedThenTheHighScores) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    TmuxTerminal terminal(paneCommand(), folder.path());
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    terminal.keys("1");
    ASSERT_TRUE(untilTheFirstSelection(terminal, folder)) << terminal.screen();
    // The player selects and then quits the game.
    terminal.keys("a");
    terminal.keys("q");
    ASSERT_TRUE(terminal.waitForScreen("forfeit game")) << terminal.screen();
    terminal.keys("y");
    ASSERT_TRUE(terminal.waitForScreen("Game over. View High Scores? (Y/n)")) << terminal.screen();
    terminal.keys("Enter", false);
    ASSERT_TRUE(terminal.waitForScreen("High Scores")) << terminal.screen();
    ASSERT_TRUE(terminal.waitForScreen("Ann Lee")) << terminal.screen();
    ASSERT_TRUE(terminal.waitForScreen("View Hall of Fame? (y/N)")) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(terminal.waitForScreen("Thanks for playing, ")) << terminal.screen();
    ASSERT_TRUE(waitFor([&] { return settingsAfter(folder); }, 30s)) << terminal.screen();
    EXPECT_EQ(folder.read("stty.after"), folder.read("stty.before"));
    // The game booked, the bulletins written.
    std::string players = folder.read("hoplayer.dta");
    ASSERT_EQ(players.size(), 53u);
    EXPECT_EQ(players.substr(0, 25), "Ann Lee                  ");
    EXPECT_FALSE(folder.read("hotopten.ans").empty());
}

TEST(RemoteTerminal, AWholeGamePlayedToItsWin) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    fs::path trace = folder.file("trace.txt");
    TmuxTerminal terminal(paneCommand(false, "EHOARDY_TRACE='" + trace.string() + "'"),
                          folder.path());
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    terminal.keys("1");
    ASSERT_TRUE(waitFor([&] { return folder.read("hoplayer.dta").size() == 53; }, 20s));
    terminal.keys("<<<<");
    // The player takes every scoring die and banks at once, and passes a lucky roll, until
    // one side has won: the trace tells each new question.
    int answered = 0;
    int lucky = 0;
    bool over = waitFor(
        [&] {
            if (tracedLines(trace, "message Play again? (Y/n)") > 0) return true;
            int asked = tracedLines(trace, "message Make your selection(s)");
            if (asked > answered) {
                answered = asked;
                terminal.keys("ae");
            }
            int luckyAsked = tracedLines(trace, "message Lucky!");
            if (luckyAsked > lucky) {
                lucky = luckyAsked;
                terminal.keys("p");
            }
            return false;
        },
        100s);
    ASSERT_TRUE(over) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(terminal.waitForScreen("Game over. View High Scores? (Y/n)")) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(terminal.waitForScreen("View Hall of Fame? (y/N)")) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(waitFor([&] { return settingsAfter(folder); }, 30s)) << terminal.screen();
    EXPECT_EQ(folder.read("stty.after"), folder.read("stty.before"));
    // The game's end booked: one game won or lost.
    std::string players = folder.read("hoplayer.dta");
    ASSERT_EQ(players.size(), 53u);
    auto record = rules::PlayerRecord::decode(reinterpret_cast<const uint8_t*>(players.data()));
    EXPECT_EQ(record.wins() + record.losses(), 1);
}

TEST(RemoteTerminal, APaneKilledInMidGameEndsTheProgramWithTheFilesWhole) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    TmuxTerminal terminal(paneCommand(true), folder.path());
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    int pid = terminal.panePid();
    ASSERT_GT(pid, 0);
    terminal.keys("1");
    ASSERT_TRUE(waitFor([&] { return folder.read("hoplayer.dta").size() == 53; }, 20s));
    ASSERT_GE(terminal.waitForAnyOf({"Make your selection(s)", "Computer"}, 60s), 0)
        << terminal.screen();
    terminal.killPane();
    // The figure (within a second) is measured by bench/remote-hang-up.sh; here it must end.
    EXPECT_TRUE(waitFor([&] { return !processRuns(pid); }, 20s));
    std::string players = folder.read("hoplayer.dta");
    EXPECT_EQ(players.size(), 53u);
    EXPECT_EQ(players.substr(0, 25), "Ann Lee                  ");
    // The closing steps ran: both bulletins whole.
    EXPECT_NE(folder.read("hotopten.ans").find("Ann Lee"), std::string::npos);
    EXPECT_NE(folder.read("hotopten.avt").find("Ann Lee"), std::string::npos);
}

// The first child process of `pid` (the program the pane's shell runs), or -1.
int childOf(int pid) {
    std::ifstream children("/proc/" + std::to_string(pid) + "/task/" + std::to_string(pid) +
                           "/children");
    int child = -1;
    children >> child;
    return child;
}

TEST(RemoteTerminal, TheTerminalIsPutBackAtEveryEnd) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    struct Case {
        const char* name;
        bool withoutConfiguration;  // a fatal error at the start
        int signal;                 // sent at the menu; 0: none
        const char* shown;          // on the screen before the end
    };
    const std::vector<Case> cases = {
        {"fatal error", true, 0, "An unrecoverable error has occured!"},
        {"SIGINT", false, SIGINT, "Select: ["},
        {"SIGQUIT", false, SIGQUIT, "Select: ["},
        {"SIGTERM", false, SIGTERM, "Select: ["},
    };
    for (const auto& c : cases) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile());
        if (c.withoutConfiguration) folder.remove("hoconfig.dta");
        TmuxTerminal terminal(paneCommand(), folder.path());
        ASSERT_TRUE(terminal.waitForScreen(c.shown)) << c.name << terminal.screen();
        if (c.signal != 0) {
            int program = -1;
            ASSERT_TRUE(waitFor([&] { return (program = childOf(terminal.panePid())) > 0; }, 10s));
            kill(program, c.signal);
        }
        ASSERT_TRUE(waitFor([&] { return settingsAfter(folder); }, 30s))
            << c.name << terminal.screen();
        EXPECT_EQ(folder.read("stty.after"), folder.read("stty.before")) << c.name;
    }
}

// Another node holds the league's lock when the caller starts a game from the menu: the
// caller's screen says that the game waits for it, over the status line, and the board comes
// whole once the lock is free, the status line back.
TEST(RemoteTerminal, ACallerWaitingForAnotherNodeIsToldOnTheScreen) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    TmuxTerminal terminal(paneCommand(), folder.path());
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    HeldLock otherNode(folder.file("hoardy.lck"));
    terminal.keys("1");
    ASSERT_TRUE(terminal.waitForScreen("Waiting for another node...", 10s)) << terminal.screen();
    EXPECT_EQ(terminal.row(24).rfind("Waiting for another node...", 0), 0u) << terminal.screen();
    otherNode.release();
    ASSERT_TRUE(terminal.waitForScreen("Minutes left")) << terminal.screen();
    ASSERT_TRUE(terminal.waitForScreenWhere([](const std::string& screen) {
        return screen.find("Waiting for another node...") == std::string::npos &&
               screen.find(" min") != std::string::npos;
    })) << terminal.screen();
    EXPECT_NE(terminal.row(24).find("Ann Lee"), std::string::npos) << terminal.screen();
}

// The colour codes (SGR parameters) before `text` on its line of a screen captured with its
// colours, joined by ";"; empty when there are none.
std::string coloursBefore(const std::string& screen, const std::string& text) {
    size_t at = screen.find(text);
    if (at == std::string::npos) return "?";
    size_t lineStart = screen.rfind('\n', at);
    lineStart = lineStart == std::string::npos ? 0 : lineStart + 1;
    std::string codes;
    for (size_t i = lineStart; i < at; ++i) {
        if (screen[i] != '\x1b' || i + 1 >= at || screen[i + 1] != '[') return "text before";
        size_t end = screen.find('m', i);
        if (end == std::string::npos || end > at) return "?";
        codes += (codes.empty() ? "" : ";") + screen.substr(i + 2, end - i - 2);
        i = end;
    }
    return codes;
}

// What the shell prints after the session stands at the start of a line of its own below
// the session's screen (the status line kept), in the terminal's own colours.
TEST(RemoteTerminal, TheSessionEndsWithTheColoursPutBackAndItsLineEnded) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    struct Case {
        const char* name;
        bool quit;          // the menu's quit entry; else SIGTERM at the menu
        const char* above;  // the session's lowest text, on the row above the shell's
    };
    const Case cases[] = {
        {"the farewell", true, "Performing house-keeping, please wait..."},
        {"the board ending the node at the menu", false, "EGA Hoardy v1.2"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile());
        TmuxTerminal terminal("env ASAN_OPTIONS=detect_leaks=0 HOARDY_CHARSET=utf-8 " +
                                  std::string(HOARDY_BINARY) + "; printf AFTER; sleep 60",
                              folder.path());
        ASSERT_TRUE(terminal.waitForScreen("Select: [")) << c.name << terminal.screen();
        if (c.quit) {
            terminal.keys("4");
        } else {
            int program = -1;
            ASSERT_TRUE(waitFor([&] { return (program = childOf(terminal.panePid())) > 0; }, 10s));
            kill(program, SIGTERM);
        }
        ASSERT_TRUE(terminal.waitForScreen("AFTER")) << c.name << terminal.screen();
        std::istringstream rows(terminal.screen());
        std::string row, previous;
        while (std::getline(rows, row) && row.find("AFTER") == std::string::npos)
            previous = row;
        EXPECT_EQ(row.rfind("AFTER", 0), 0u) << c.name << ":\n" << terminal.screen();
        EXPECT_NE(previous.find(c.above), std::string::npos) << c.name << ":\n"
                                                             << terminal.screen();
        // Nothing but resets to the terminal's default colours (0, 39, 49).
        std::string codes = coloursBefore(terminal.screenWithColours(), "AFTER");
        std::istringstream parameters(codes);
        for (std::string parameter; std::getline(parameters, parameter, ';');)
            EXPECT_TRUE(parameter == "0" || parameter == "39" || parameter == "49")
                << c.name << ": " << codes;
    }
}

// The caller's terminal on a real one: the arrows move the keyboard selection's frame, Alt+M
// has the terminal send its mouse's reports (tmux says so of the pane), a click on "[Q]uit"
// asks the forfeit's question, a window made smaller is told in one line what the game needs,
// and the end switches the reports off again.
TEST(RemoteTerminal, ArrowsTheMouseAndTheWindowOnARealTerminal) {
    if (!canRun()) GTEST_SKIP() << "tmux is needed";
    GameFolder folder;
    folder.write("horemote.dta", handOffFile());
    TmuxTerminal terminal(paneCommand(), folder.path());
    ASSERT_TRUE(terminal.waitForScreen("Select: [")) << terminal.screen();
    terminal.keys("1");
    ASSERT_TRUE(untilTheFirstSelection(terminal, folder)) << terminal.screen();
    // The frame round the first die (its corner at row 6, column 38), then the second's.
    EXPECT_EQ(columnOf(terminal.row(6), "\u250c"), 38u) << terminal.screen();
    terminal.keys("Right", false);
    EXPECT_TRUE(waitFor([&] { return columnOf(terminal.row(6), "\u250c") == 50u; }, 10s))
        << terminal.screen();
    EXPECT_EQ(terminal.paneFormat("#{mouse_sgr_flag}#{mouse_button_flag}"), "00");
    terminal.keys("M-m", false);
    EXPECT_TRUE(waitFor(
        [&] { return terminal.paneFormat("#{mouse_sgr_flag}#{mouse_button_flag}") == "11"; }, 10s));
    // The terminal reports a click on "[Q]uit" (row 15, column 20) as xterm does.
    terminal.keys("\x1b[<0;20;15M\x1b[<0;20;15m");
    ASSERT_TRUE(terminal.waitForScreen("Quit and forfeit game? (y/N)")) << terminal.screen();
    terminal.keys("n");
    terminal.resize(70, 20);
    ASSERT_TRUE(terminal.waitForScreen("This game needs 80x24; your screen is 70x20."))
        << terminal.screen();
    terminal.resize(80, 24);
    terminal.keys("q");
    ASSERT_TRUE(terminal.waitForScreen("Quit and forfeit game? (y/N)")) << terminal.screen();
    terminal.keys("y");
    ASSERT_TRUE(terminal.waitForScreen("View High Scores? (Y/n)")) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(terminal.waitForScreen("View Hall of Fame? (y/N)")) << terminal.screen();
    terminal.keys("n");
    ASSERT_TRUE(waitFor([&] { return settingsAfter(folder); }, 20s));
    EXPECT_EQ(terminal.paneFormat("#{mouse_sgr_flag}#{mouse_button_flag}"), "00");
    EXPECT_EQ(folder.read("stty.after"), folder.read("stty.before"));
}

}  // namespace
}  // namespace ehoardy::test
