// The sysop's guide's command lines, as each board fills them in, run against drop files
// that real boards wrote: the caller the guide promises is the caller the door finds.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "scripted/ScriptedRun.h"
#include "support/Desktop.h"
#include "support/TmuxTerminal.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::string testData(const std::string& name) {
    std::ifstream in(fs::path(EHOARDY_TEST_DATA) / "dropfiles" / name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The real file with its first line (the port) as the board writes it.
std::string withFirstLine(const std::string& bytes, const std::string& firstLine) {
    return firstLine + bytes.substr(bytes.find('\n'));
}

std::string bareRate(std::string bytes) {
    const std::string withParity = "\r\n38400 BAUD,N,8,1\r\n";
    bytes.replace(bytes.find(withParity), withParity.size(), "\r\n57600\r\n");
    return bytes;
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) break;
        out.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return out;
}

TEST(SysopGuide, EachBoardsCommandLineFindsItsRemoteCaller) {
    const std::string roo = testData("DOOR.SYS/roo_DOOR.SYS");  // Frank Boyd, 19200, LF
    struct Case {
        const char* board;
        const char* dropFile;  // where the board writes it, under the board's folder
        std::string bytes;
        const char* argument;  // the guide's command line, filled in as the board does
        const char* rate;      // line 4 of the hand-off
        const char* fullName;
    };
    const Case cases[] = {
        {"Synchronet %f", "sbbs/node1/DOOR.SYS", withFirstLine(roo, "COM1:"), "sbbs/node1/DOOR.SYS",
         "19200", "Frank Boyd"},
        {"Mystic %PDOOR.SYS", "mystic/temp1/DOOR.SYS", withFirstLine(roo, "COM1:"),
         "mystic/temp1/DOOR.SYS", "19200", "Frank Boyd"},
        {"ENiGMA {dropFilePath}", "enigma/drop/node1/DOOR.SYS", withFirstLine(roo, "COM1:"),
         "enigma/drop/node1/DOOR.SYS", "19200", "Frank Boyd"},
        {"WWIV %R", "wwiv/temp1/DOOR.SYS", withFirstLine(roo, "COM1"), "wwiv/temp1/DOOR.SYS",
         "19200", "Frank Boyd"},
        {"Talisman temp/N/door.sys", "talisman/temp/1/door.sys", withFirstLine(roo, "COM1:"),
         "talisman/temp/1/door.sys", "19200", "Frank Boyd"},
        {"MBSE $1/door.sys", "home/frank/door.sys", withFirstLine(roo, "COM1:"),
         "home/frank/door.sys", "19200", "Frank Boyd"},
        // Mystic's D3: comm type 2 with handle 0, which is no socket here: standard I/O.
        {"Mystic %Pdoor32.sys", "mystic/temp2/door32.sys",
         "2\r\n0\r\n38400\r\nMystic 1.12\r\n7\r\nFrank Boyd\r\nfrank\r\n10\r\n45\r\n1\r\n2\r\n",
         "mystic/temp2/door32.sys", "38400", "Frank Boyd"},
        // A board that writes the rate alone on line 5 of DORINFO1.DEF.
        {"DORINFO1.DEF with a bare rate", "enigma/drop/node2/DORINFO1.DEF",
         bareRate(testData("DORINFO/Jezebel_DORINFO1.DEF")), "enigma/drop/node2/DORINFO1.DEF",
         "57600", "Jason Kessler"},
    };
    for (const Case& c : cases) {
        GameFolder game;
        game.write("hoardy", "#!/bin/sh\ncp horemote.dta handed-over.dta\n");
        chmod(game.file("hoardy").c_str(), 0755);
        test::TempFolder board{test::TempFolder::Enter::no, "ehoardy-board"};
        fs::path dropFile = board.path() / c.dropFile;
        fs::create_directories(dropFile.parent_path());
        std::ofstream(dropFile, std::ios::binary) << c.bytes;

        RunResult r = game.run({(board.path() / c.argument).string()}, "");
        EXPECT_EQ(r.exitCode, 0) << c.board << r.err;
        EXPECT_TRUE(r.has("exec ./hoardy")) << c.board;
        EXPECT_FALSE(r.has("mode graphics")) << c.board;
        EXPECT_FALSE(game.exists("ehoerror.log")) << c.board;
        std::vector<std::string> handedOver = lines(game.read("handed-over.dta"));
        ASSERT_EQ(handedOver.size(), 11u) << c.board;
        EXPECT_EQ(handedOver[2].substr(0, handedOver[2].find_last_not_of(' ') + 1), c.fullName)
            << c.board;
        EXPECT_EQ(handedOver[3], c.rate) << c.board;
    }
}

TEST(SysopGuide, ALocalLogOnPlaysAtTheConsoleAndAFolderNamedLikeADropFileEndsTheRun) {
    struct Case {
        const char* what;
        const char* dropFile;
        bool playsHere;
        const char* logged;  // the log's line 2, when the run ends in the trap
    };
    const Case cases[] = {
        {"the sysop at the board's console", "sbbs/node1/DOOR.SYS", true, ""},
        {"a folder with .dat in its name", "bbs/my.dat/node1/DOOR.SYS", false,
         "Input past end of file error # 62 occured after line 0"},
    };
    const std::string local = testData("DOOR.SYS/EDandD_DOOR.SYS");  // COM0:, CR LF
    for (const Case& c : cases) {
        GameFolder game;
        test::TempFolder board{test::TempFolder::Enter::no, "ehoardy-board"};
        fs::path dropFile = board.path() / c.dropFile;
        fs::create_directories(dropFile.parent_path());
        std::ofstream(dropFile, std::ios::binary) << local;

        RunResult r = game.run({dropFile.string()}, "until Select:\nkey 4\n");
        EXPECT_EQ(r.exitCode, 0) << c.what << r.err;
        EXPECT_EQ(r.has("mode graphics"), c.playsHere) << c.what;
        EXPECT_FALSE(r.has("exec ./hoardy")) << c.what;
        if (c.playsHere) {
            EXPECT_GE(r.findPart("John Stephenson"), 0) << c.what;
            EXPECT_FALSE(game.exists("ehoerror.log")) << c.what;
        } else {
            ASSERT_TRUE(game.exists("ehoerror.log")) << c.what;
            EXPECT_EQ(lines(game.read("ehoerror.log")).at(1), c.logged) << c.what;
        }
    }
}

// The guide's script for SSH logins, as written there, with the game folder and the temporary
// folder moved to the test's: the files the door makes stay writable for the players' group
// (umask 002), and the caller's temporary folder is removed when the connection drops.
TEST(SysopGuide, TheSshScriptKeepsTheLeagueGroupWritableAndCleansUpOnAHangUp) {
    if (!onPath("tmux")) GTEST_SKIP() << "tmux is needed";
    std::ifstream in(fs::path(EHOARDY_TEST_DATA) / "../../docs/sysop.md", std::ios::binary);
    std::string guide{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string start = "#!/bin/sh\n# /usr/local/bin/hoardy-ssh:";
    size_t at = guide.find(start);
    ASSERT_NE(at, std::string::npos);
    std::string script = guide.substr(at, guide.find("```", at) - at);
    GameFolder game;
    game.addRemoteEdition();
    fs::copy_file(EHOARDY_BINARY, game.file("ehoardy"));
    test::TempFolder temporary{test::TempFolder::Enter::no, "ehoardy-ssh"};
    auto moved = [&](const std::string& from, const std::string& to) {
        size_t where = script.find(from);
        ASSERT_NE(where, std::string::npos) << from;
        script.replace(where, from.size(), to);
    };
    moved("/tmp/hoardy-XXXXXX", (temporary.path() / "hoardy-XXXXXX").string());
    moved("cd /srv/hoardy", "cd '" + game.path().string() + "'");
    game.write("hoardy-ssh", script);
    TmuxTerminal terminal("umask 022; env ASAN_OPTIONS=detect_leaks=0 sh ./hoardy-ssh; sleep 60",
                          game.path());
    ASSERT_TRUE(terminal.waitForScreen("Select:")) << terminal.screen();
    auto entries = [&] {
        return std::distance(fs::directory_iterator(temporary.path()), fs::directory_iterator());
    };
    EXPECT_EQ(entries(), 1);
    struct stat info {};
    ASSERT_EQ(stat(game.file("hoplayer.dta").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0664u);
    int door = terminal.panePid();
    terminal.killPane();
    // The door's closing steps come first; on a loaded machine they may take some seconds.
    EXPECT_TRUE(waitFor([&] { return entries() == 0; }, std::chrono::seconds(30)))
        << "the caller's temporary folder is left";
    EXPECT_TRUE(waitFor([&] { return !processRuns(door); }, std::chrono::seconds(30)));
}

}  // namespace
}  // namespace ehoardy::test
