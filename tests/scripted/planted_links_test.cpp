// Symbolic links planted at the league's file names: a whole run (the month's rollover, a
// game, the bulletins, the error log) never writes through one to the file it points at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

const std::string forfeitedGame =
    "type rex rover\nuntil Select:\ndraw 0.9\nkey 1\ndice 1 2 2 3 3 4 4 6 6\n"
    "until Make your selection(s)\nkey Q\nuntil forfeit game\nkey Y\n"
    "until Game over. View High Scores? (Y/n)\nkey N\nuntil View Hall of Fame? (y/N)\nkey N\n";

TEST(PlantedLinks, NoRunWritesThroughALinkAtALeagueFile) {
    struct Case {
        const char* name;
        const char* before;  // script lines first, to reach the file
    };
    const Case cases[] = {
        {"hoplayer.dta", ""}, {"hoardy.hof", ""},
        {"hoardy.tmp", ""},   {"hotopten.ans", ""},
        {"hotopten.avt", ""}, {"ehoerror.log", "fail read hoconfig.dta EIO\n"},
        {"hoardy.lck", ""},
    };
    const std::string precious = "not the game's to write\r\n";
    for (const Case& c : cases) {
        GameFolder folder;
        // May's league on the first of June: the rollover goes through "hoardy.tmp".
        folder.write("hoardy.hof", "\"4\",\"Ann Smith\",\"1,000\"\r\n");
        folder.write("hoplayer.dta", std::string(53, 'x'));
        folder.write("precious.txt", precious);
        fs::path at = fs::path(folder.path()) / c.name;
        fs::remove(at);
        ASSERT_EQ(symlink("precious.txt", at.c_str()), 0) << c.name;
        RunResult r = folder.run({"LOCAL"}, std::string(c.before) + forfeitedGame,
                                 {{"EHOARDY_CLOCK", "2026-06-01 10:00:30"}});
        EXPECT_EQ(r.exitCode, 0) << c.name << r.err;
        EXPECT_EQ(folder.read("precious.txt"), precious) << c.name;
        bool reached = false;
        for (const auto& line : r.lines("file "))
            reached = reached || line.substr(line.rfind(' ') + 1) == c.name;
        // The run came to the file: a step on it, or for the lock file (whose steps have no
        // `file` line) the log record of its failure.
        if (std::string(c.name) == "hoardy.lck") reached = folder.exists("ehoerror.log");
        EXPECT_TRUE(reached) << c.name;
    }
}

}  // namespace
}  // namespace ehoardy::test
