// `hoardy-league web DIR` as the sysop and the scheduler meet it: the pages made in a folder
// that is there, a folder that is not refused in one line, and a page that cannot be written
// logged and failed with the page before it left whole for the web server.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

TEST(LeagueToolWeb, ThePagesOfALeagueAndOfNone) {
    struct Case {
        const char* what;
        bool league;
    };
    // Each case gets its own game folder, so the one without a league stays untouched by the
    // scripted games.
    for (Case c : {Case{"a new game folder", false}, Case{"three players", true}}) {
        GameFolder folder;
        if (c.league) {
            std::string trouble;
            ASSERT_TRUE(playDoor(folder, threePlayersLeague(), trouble)) << trouble;
        }
        // The tool does not make the folder for the pages, so it has to be there before the run.
        fs::create_directory(folder.file("www"));
        RunResult run = runTool(folder, {"web", "www"});
        // Ends the test here on failure, since the pages read next would be missing.
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(run.out, "") << c.what;
        std::string page = folder.read("www/index.html");
        EXPECT_NE(page.find("<!DOCTYPE html>"), std::string::npos) << c.what;
        // Comparing two truth values checks both ways: the player is on the page of the played
        // league and is absent from the page of the new folder.
        EXPECT_EQ(page.find("Cy Young") != std::string::npos, c.league) << c.what;
        EXPECT_TRUE(folder.exists("www/hoardy.css")) << c.what;
        EXPECT_FALSE(folder.exists("www/league.html")) << "no league of boards set up";
        // Nothing made in the game folder of a league that has not begun.
        if (!c.league) {
            EXPECT_FALSE(folder.exists("hoplayer.dta"));
            EXPECT_FALSE(folder.exists("hoardy.hof"));
        }
    }
}

TEST(LeagueToolWeb, AFolderThatIsNotThereIsRefused) {
    GameFolder folder;
    // A plain file of that name exists, so a check for mere existence would let it through; the
    // refusal has to ask whether it is a folder.
    folder.write("afile", "");
    for (const char* dir : {"missing", "afile"}) {
        RunResult run = runTool(folder, {"web", dir});
        EXPECT_EQ(run.exitCode, 1) << dir;
        // The whole of standard error is compared, so the refusal is exactly one line, with the
        // folder named as it was typed.
        EXPECT_EQ(run.err, std::string("hoardy-league: ") + dir +
                               " is not a folder: make it first (the web server's folder for "
                               "the pages)\n");
    }
    // Leaving the folder out is a mistake in the command line and gives status 2 with the usage,
    // whereas a folder that cannot be used gives 1.
    RunResult usage = runTool(folder, {"web"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.err.find("hoardy-league web DIR"), std::string::npos) << usage.err;
}

TEST(LeagueToolWeb, APageThatCannotBeWrittenLeavesTheOldOneWhole) {
    GameFolder folder;
    std::string trouble;
    ASSERT_TRUE(playDoor(folder, threePlayersLeague(), trouble)) << trouble;
    fs::create_directory(folder.file("www"));
    // The tool would never produce this text, so finding it afterwards shows that the page was not
    // replaced.
    folder.write("www/index.html", "the page before");
    RunResult run = runTool(folder, {"web", "www"}, "fail write index.html ENOSPC 9\n");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("error 61 in section 700"), std::string::npos) << run.err;
    EXPECT_EQ(folder.read("www/index.html"), "the page before");
    EXPECT_NE(folder.read("ehoerror.log").find("Disk full error # 61 occured after line 700"),
              std::string::npos);
    // Apart from the stylesheet, every name has to end in .html. A leftover such as index.html.tmp
    // has the extension .tmp and fails.
    for (const auto& entry : fs::directory_iterator(folder.file("www")))
        EXPECT_EQ(entry.path().extension(),
                  entry.path().filename() == "hoardy.css" ? ".css" : ".html")
            << "no temporary file left: " << entry.path();
}

// Every file step of the command failed and killed in turn: each page the web server can
// serve is always a whole one, the old or the new, and the league is never touched.
TEST(LeagueToolWeb, EveryStepFailedOrKilledLeavesEachPageWhole) {
    GameFolder folder;
    std::string trouble;
    ASSERT_TRUE(playDoor(folder, threePlayersLeague(), trouble)) << trouble;
    // Taken before the tool's first run, so even the run without a fault is covered by the
    // comparisons in the loop.
    const std::string players = folder.read("hoplayer.dta");
    const std::string hallOfFame = folder.read("hoardy.hof");
    fs::create_directory(folder.file("www"));
    // A run without a fault does two jobs: it lists the file steps, and it leaves the new page and
    // stylesheet that later runs are compared with. That needs the same league to give the same
    // bytes each time.
    RunResult listed = runTool(folder, {"web", "www"}, "tracesteps\n");
    ASSERT_EQ(listed.exitCode, 0) << listed.err;
    const std::string newPage = folder.read("www/index.html");
    const std::string newStylesheet = folder.read("www/hoardy.css");
    std::vector<int> steps;
    // Five characters are dropped for the prefix, so "step 12" gives 12.
    for (const std::string& line : listed.lines("step "))
        steps.push_back(std::stoi(line.substr(5)));
    // With an empty list the loop below would run no case and the test would pass without checking
    // anything.
    ASSERT_GE(steps.size(), 10u) << "the lock, the reads and the two files' replacements";

    for (int step : steps) {
        // Two runs for each step: step 3 gives "failstep 3 EIO" and then "killstep 3".
        for (const std::string& fault :
             {"failstep " + std::to_string(step) + " EIO", "killstep " + std::to_string(step)}) {
            // The folder is made afresh because the run before may have put the new pages in
            // place, or been killed with a temporary file still there.
            fs::remove_all(folder.file("www"));
            fs::create_directory(folder.file("www"));
            folder.write("www/index.html", "old page");
            folder.write("www/hoardy.css", "old stylesheet");
            RunResult run = runTool(folder, {"web", "www"}, fault + "\n");
            const std::string page = folder.read("www/index.html");
            const std::string stylesheet = folder.read("www/hoardy.css");
            EXPECT_TRUE(page == "old page" || page == newPage) << fault;
            EXPECT_TRUE(stylesheet == "old stylesheet" || stylesheet == newStylesheet) << fault;
            // The stylesheet is replaced before the page, so a new page with the old stylesheet
            // must not occur. The reverse, an old page with the new stylesheet, is accepted as a
            // stop between the two.
            if (page == newPage) {
                EXPECT_EQ(stylesheet, newStylesheet) << "the stylesheet first";
            }
            // A killed program can neither tidy up nor choose its exit status, so both checks
            // apply to failed steps only. Status 0 is allowed, as a failed step need not fail the
            // whole command.
            if (fault.rfind("failstep", 0) == 0) {
                EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 1) << fault << run.err;
                for (const auto& entry : fs::directory_iterator(folder.file("www")))
                    EXPECT_NE(entry.path().extension(), ".tmp") << fault;
            }
            EXPECT_EQ(folder.read("hoplayer.dta"), players) << fault;
            EXPECT_EQ(folder.read("hoardy.hof"), hallOfFame) << fault;
        }
    }
}

}  // namespace
}  // namespace ehoardy::test
