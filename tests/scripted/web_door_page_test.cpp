// The door-only web page in a real browser: websocketd on 127.0.0.1 runs the door (the sample
// script of the guide) for each WebSocket connection behind a web server that authenticates
// the caller; Chromium shows the door's title and menu in the xterm.js terminal, a key event
// starts a game that rolls, Alt+M has xterm.js report its mouse and a real click on "[Q]uit"
// asks the forfeit's question, and closing the tab ends the door within a second through the
// closing steps, with the league as after a hang-up. A connection that skips the web server's
// authentication is refused.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "rules/PlayerRecord.h"
#include "scripted/ScriptedRun.h"
#include "support/BrowserRun.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> traceOf(const GameFolder& folder) {
    std::vector<std::string> lines;
    std::istringstream in(folder.read("trace.txt"));
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(WebDoorPage, ACallerPlaysInTheBrowserUntilTheTabCloses) {
    ASSERT_TRUE(doorPagePackagesInstalled())
        << "the door-only page's npm packages are missing: run scripts/install-deps.sh";
    GameFolder folder;
    folder.addRemoteEdition();
    fs::copy_file(EHOARDY_BINARY, folder.file("ehoardy"), fs::copy_options::overwrite_existing);
    fs::path out = browserOutFolder("door-page");

    BrowserReport report =
        runBrowserDriver("door_page_check.mjs",
                         {"--game=" + folder.path().string(),
                          "--script=" + (doorPageFolder() / "hoardy-websocket.sh").string(),
                          "--trace=" + folder.file("trace.txt").string(), "--out=" + out.string()},
                         out);
    ASSERT_EQ(report.exitCode, 0) << report.out << report.err;

    // Straight to websocketd, without the web server's user: refused, no game.
    EXPECT_EQ(report.value("unauthenticated"),
              "\"Log on to the board's web site first: this door plays as your user.\"");
    EXPECT_EQ(report.value("upgrades"), "1");

    std::string title = report.screen("title");
    for (const char* text : {"H O A R D Y", "The Game of Dice and Decisions", "[1] Play Hoardy",
                             "[4] Quit", "Select: [", "Webtester"})
        EXPECT_NE(title.find(text), std::string::npos) << text << " in\n" << title;
    // The box lines arrive as the characters they are, not as letters of another code page.
    EXPECT_NE(title.find("\u250c\u2500\u2500"), std::string::npos) << title;

    std::string dice = report.screen("dice");
    EXPECT_NE(dice.find("Games today   1  of 3"), std::string::npos) << dice;
    EXPECT_NE(dice.find("\u25a0"), std::string::npos) << "the pips of the dice rolled";
    // Alt+M switched xterm.js's mouse reports on; a real click on "[Q]uit" was the key Q.
    std::string forfeit = report.screen("forfeit");
    EXPECT_NE(forfeit.find("Quit and forfeit game? (y/N)"), std::string::npos) << forfeit;
    EXPECT_EQ(report.value("page-errors"), "0");
    EXPECT_TRUE(fs::exists(out / "door-page.png"));

    int endedMs = std::stoi(report.value("door-ended-ms"));
    EXPECT_GE(endedMs, 0) << "the door did not end after the tab closed";
    EXPECT_LE(endedMs, 1000);

    // As after a hang-up: the line's end noted, the closing steps run (the bulletins written),
    // the game's booking kept, and the program's own end.
    std::vector<std::string> trace = traceOf(folder);
    auto altM = std::find(trace.begin(), trace.end(), "key <0><50>");
    ASSERT_NE(altM, trace.end());
    auto firstKeyAfter = std::find_if(altM + 1, trace.end(),
                                      [](const std::string& l) { return l.rfind("key ", 0) == 0; });
    ASSERT_NE(firstKeyAfter, trace.end());
    EXPECT_EQ(*firstKeyAfter, "key Q");
    auto hangUp = std::find(trace.begin(), trace.end(), "hangup");
    ASSERT_NE(hangUp, trace.end());
    EXPECT_NE(std::find(hangUp, trace.end(), "file create hotopten.ans"), trace.end());
    EXPECT_EQ(trace.back(), "exit 0");
    std::string players = folder.read("hoplayer.dta");
    ASSERT_EQ(players.size(), rules::PlayerRecord::bytes);
    auto record = rules::PlayerRecord::decode(reinterpret_cast<const uint8_t*>(players.data()));
    EXPECT_EQ(record.name, "Webtester" + std::string(16, ' '));
    EXPECT_EQ(record.gamesToday, 1);
}

// The sample script alone, as websocketd starts it: a connection without the web server's user,
// or with a user name that cannot be a player's, is refused before the door starts; a caller
// it takes plays (here the connection is already gone) and leaves no drop file behind.
TEST(WebDoorPage, TheScriptTakesOnlyTheAuthenticatedUsersName) {
    struct Case {
        std::string user;
        std::string said;  // what the connection is sent; empty: the door plays
    };
    const std::string logOn =
        "Log on to the board's web site first: this door plays as your user.\r\n";
    const std::string notAName = "This user name cannot be a player's name.\r\n";
    const Case cases[] = {
        {"", logOn},
        {"ann\nlee", notAName},  // a line end would add lines to the drop file
        {"ann;id", notAName},
        {"$(id)", notAName},
        {"ann\\", notAName},
        {std::string(26, 'a'), "This user name is longer than a player's name may be.\r\n"},
        {"ann lee", ""},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.addRemoteEdition();
        fs::copy_file(EHOARDY_BINARY, folder.file("ehoardy"), fs::copy_options::overwrite_existing);
        TempFolder drops(TempFolder::Enter::no, "hoardy-drops");
        ProgramRun run;
        run.program = "/bin/sh";
        run.arguments = {(doorPageFolder() / "hoardy-websocket.sh").string()};
        run.environment = {{"HTTP_X_HOARDY_USER", c.user},
                           {"HOARDY_GAME", folder.path().string()},
                           {"TMPDIR", drops.path().string()}};
        run.folder = folder.path();
        run.stdoutPath = folder.file("sent.txt");
        run.stderrPath = folder.file("err.txt");
        int status = runProgram(run);
        if (c.said.empty()) {
            EXPECT_EQ(status, 0) << c.user << folder.read("err.txt");
            EXPECT_TRUE(folder.exists("hoplayer.dta")) << "the door started";
            EXPECT_NE(folder.read("sent.txt").find("H O A R D Y"), std::string::npos);
        } else {
            EXPECT_EQ(status, 1) << c.user;
            EXPECT_EQ(folder.read("sent.txt"), c.said) << c.user;
            EXPECT_FALSE(folder.exists("horemote.dta")) << "no door for " << c.user;
            EXPECT_FALSE(folder.exists("hoplayer.dta")) << "no door for " << c.user;
        }
        EXPECT_TRUE(fs::is_empty(drops.path())) << "the drop file's folder is removed";
    }
}

}  // namespace
}  // namespace ehoardy::test
