// The league tool's command line, its versions and its players, through the real programs: a
// league made by scripted games of the door, then the tool on it.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

// The first line of the usage, on standard error.
const std::string usageStart = "Usage: hoardy-league --version\n";

TEST(LeagueTool, ACommandLineItDoesNotKnowGetsTheUsageAndExitStatus2) {
    // Words are matched exactly: case, number and order all count, so a known command with a
    // repeated option is refused like an unknown one. The first entry is empty and stands for the
    // tool started with no argument.
    const std::vector<std::vector<std::string>> commandLines = {
        {},
        {"player"},
        {"PLAYERS"},
        {"players", "extra"},
        {"players", "--tsv", "--tsv"},
        {"players", "--TSV"},
        {"--version", "players"},
        {"-v"},
    };
    // One folder serves all the command lines, so a lock file made by one of them would also fail
    // the check after each later one.
    GameFolder folder;
    for (const auto& arguments : commandLines) {
        std::string shown;
        // The brackets keep word boundaries visible in a failure message: the fourth entry shows
        // as " [players] [extra]", the empty one as nothing.
        for (const auto& argument : arguments)
            shown += " [" + argument + "]";
        RunResult r = runTool(folder, arguments);
        EXPECT_EQ(r.exitCode, 2) << shown;
        // A reverse search from position 0 can match only at the very start, so text printed ahead
        // of the usage fails here.
        EXPECT_EQ(r.err.rfind(usageStart, 0), 0u) << shown << "\n" << r.err;
        // The seven spaces put this form of the command under the first one, which follows "Usage:
        // ".
        EXPECT_NE(r.err.find("\n       hoardy-league players [--tsv]\n"), std::string::npos)
            << r.err;
        EXPECT_EQ(r.out, "") << shown;
        // Nothing of the league is touched, not even the lock.
        EXPECT_FALSE(folder.exists("hoardy.lck")) << shown;
    }
}

TEST(LeagueTool, EachProgramPrintsItsNameAndTheOneVersion) {
    // Group 1 is the program's name and group 2 the whole version with its optional suffix:
    // "hoardy 1.2+abc" gives "hoardy" and "1.2+abc". The whole output has to match, so a second
    // line or a missing line end fails.
    const std::regex form(R"(([a-z-]+) ([0-9]+\.[0-9]+(\+[0-9A-Za-z.]+)?)\n)");
    std::string version;
    GameFolder folder;
    for (const char* program : {EHOARDY_BINARY, HOARDY_BINARY, HOARDY_LEAGUE_BINARY}) {
        RunOptions options;
        options.program = program;
        RunResult r = folder.run({"--version"}, "", {}, options);
        std::smatch parts;
        // Stops the test on a mismatch, because the groups read below would be empty. They point
        // into r.out, so r has to live as long as parts.
        ASSERT_TRUE(std::regex_match(r.out, parts, form)) << program << ": " << r.out;
        EXPECT_EQ(r.exitCode, 0) << program;
        // Compares the file name after the last slash. Without a slash, rfind gives npos, adding 1
        // wraps to 0, and the whole string is compared.
        EXPECT_EQ(std::string(program).substr(std::string(program).rfind('/') + 1), parts[1]);
        // The first program sets the version that the following ones are held to.
        if (version.empty()) version = parts[2];
        EXPECT_EQ(parts[2], version) << program;
    }
    // The door asked anything else keeps its meaning: its usage for a word it does not know.
    RunResult door = folder.run({"--help"}, "");
    EXPECT_TRUE(door.has("console Invalid Command Line Parameter!!!"));
}

class LeagueOfThree : public ::testing::Test {
  protected:
    // A fatal failure here makes GoogleTest skip the test's body, so no test runs on a half-made
    // league. The player file is copied after the games, as the state that listing has to leave
    // unchanged.
    void SetUp() override {
        std::string trouble;
        ASSERT_TRUE(playDoor(folder, threePlayersLeague(), trouble)) << trouble;
        players = folder.read("hoplayer.dta");
    }
    GameFolder folder;
    std::string players;
};

TEST_F(LeagueOfThree, PlayersAreListedAsTheHighScoresRankThem) {
    RunResult tsv = runTool(folder, {"players", "--tsv"});
    EXPECT_EQ(tsv.exitCode, 0) << tsv.err;
    // The fields are rank, name, score, won, lost, days and last day played, split by tabs, with
    // no heading and no commas in the numbers.
    EXPECT_EQ(tsv.out,
              "1\tCy Young\t10000\t2\t0\t2\t05-15-2026\n"
              "2\tAnn Lee\t5000\t1\t0\t1\t05-14-2026\n"
              "3\tBo Diddley\t0\t0\t1\t1\t05-14-2026\n");
    EXPECT_EQ(tsv.err, "");

    RunResult table = runTool(folder, {"players"});
    EXPECT_EQ(table.exitCode, 0) << table.err;
    // The same values for a reader: 10000 becomes 10,000, and 2 won with 0 lost becomes 2/0.
    EXPECT_EQ(table.out,
              "Rank  Name                              Score  Won/Lost Days  Last played\n"
              "   1  Cy Young                         10,000       2/0    2  05-15-2026\n"
              "   2  Ann Lee                           5,000       1/0    1  05-14-2026\n"
              "   3  Bo Diddley                            0       0/1    1  05-14-2026\n");
    // Listing changes nothing.
    EXPECT_EQ(folder.read("hoplayer.dta"), players);
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(LeagueTool, AMonthWithoutPlayersListsNobodyAndMakesNoPlayerFile) {
    GameFolder folder;
    RunResult tsv = runTool(folder, {"players", "--tsv"});
    EXPECT_EQ(tsv.exitCode, 0) << tsv.err;
    // With nobody to list, the tabbed form has no rows at all; the sentence for people appears in
    // the table form only.
    EXPECT_EQ(tsv.out, "");
    RunResult table = runTool(folder, {"players"});
    EXPECT_EQ(table.out, "Nobody has played this month.\n");
    // Looking for players must not create their file as a side effect of opening it.
    EXPECT_FALSE(folder.exists("hoplayer.dta"));
}

TEST_F(LeagueOfThree, AFailedStepEndsWithOneLineAndTheDoorsLogRecord) {
    struct Case {
        std::string fail;
        int exitCode;
        std::string line;    // on standard error; empty: none
        std::string record;  // the log record's second line; empty: no record
    };
    // Each fault is a line of the run's script. The system error decides the number shown: EIO
    // gives 57 and ENOSPC gives 61, the same on standard error and in the log.
    const std::vector<Case> cases = {
        {"fail open hoplayer.dta EIO", 1,
         "hoardy-league: open hoplayer.dta: Input/output error (Device I/O error, error 57 in "
         "section 370, recorded in ehoerror.log)\n",
         "Device I/O error error # 57 occured after line 370"},
        {"fail read hoplayer.dta ENOSPC", 1,
         "hoardy-league: read hoplayer.dta: No space left on device (Disk full, error 61 in "
         "section 370, recorded in ehoerror.log)\n",
         "Disk full error # 61 occured after line 370"},
        {"fail lock hoardy.lck EIO", 1,
         "hoardy-league: lock hoardy.lck: Input/output error (Device I/O error, error 57 in "
         "section 370, recorded in ehoerror.log)\n",
         "Device I/O error error # 57 occured after line 370"},
        // Refused access is retried, as the door retries it: once is no failure.
        {"fail open hoplayer.dta EACCES", 0, "", ""},
    };
    for (const Case& c : cases) {
        // Each case starts without a log. Otherwise the record of an earlier failure would still
        // be there when the last case expects none.
        folder.remove("ehoerror.log");
        RunResult r = runTool(folder, {"players", "--tsv"}, c.fail + "\n");
        EXPECT_EQ(r.exitCode, c.exitCode) << c.fail;
        EXPECT_EQ(r.err, c.line) << c.fail;
        // An absent log counts as an empty one, so both branches below can compare text.
        std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
        // An empty record marks a case that is expected to succeed, so players have to be listed.
        // In the other cases nothing may reach standard output, not even part of a list.
        if (c.record.empty()) {
            EXPECT_EQ(log, "") << c.fail;
            EXPECT_NE(r.out, "") << c.fail;
        } else {
            EXPECT_EQ(r.out, "") << c.fail;
            // Only the date, hour and minute are compared; the seconds are left open because they
            // depend on the run.
            EXPECT_EQ(log.rfind("05-14-2026 10:00:", 0), 0u) << c.fail << "\n" << log;
            // The line ends on both sides require the record to be a whole line, not a part of a
            // longer one.
            EXPECT_NE(log.find("\r\n" + c.record + "\r\n"), std::string::npos) << c.fail << log;
            EXPECT_NE(log.find("\r\n----------------------------------------\r\n"),
                      std::string::npos);
        }
        EXPECT_EQ(folder.read("hoplayer.dta"), players) << c.fail;
    }
}

}  // namespace
}  // namespace ehoardy::test
