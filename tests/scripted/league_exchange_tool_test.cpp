// The league tool's key, exchange and standings on their own, without a mailer: the key made
// once and kept secret, the settings and the key each needed, a busy flag the mailer holds,
// and where a file goes in the outbound for a point, another zone and each flavour.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/GameScripts.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

// The value boardSettings puts on its coordinator-key line; no expectation below compares against
// it.
const std::string someKey = "AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=";

// The settings of board 21:1/101 of league 7 whose coordinator is `coordinator`, its mailer's
// folders under `mail`.
std::string boardSettings(const fs::path& mail, const std::string& coordinator = "21:1/100",
                          const std::string& flavour = "normal") {
    return "[league]\nnumber = 7\nname = Dice Net League\ncoordinator = " + coordinator +
           "\ncoordinator-key = " + someKey +
           "\n[board]\naddress = 21:1/101\nname = The Dice Pit\n[mailer]\noutbound = " +
           (mail / "out").string() + "\ninbound = " + (mail / "in").string() +
           "\nflavour = " + flavour + "\n";
}

// Paths come back relative to `folder`, so a test can compare them without knowing the temporary
// folder's name. A missing folder gives an empty list, where the iterator would throw.
std::vector<std::string> filesUnder(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), folder).string());
    // Directory iteration has no fixed order; sorting lets a caller compare the whole list at
    // once.
    std::sort(names.begin(), names.end());
    return names;
}

// A board with its settings, one played run and the mailer's two folders, the latter outside the
// game folder. No key is made here, so a test that wants an exchange to succeed first calls
// run({"key"}).
class ABoard : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::create_directories(mail.path() / "out");
        fs::create_directories(mail.path() / "in");
        game.write("hoardy-league.ini", boardSettings(mail.path()));
        std::string trouble;
        // This run is what the first exchange has to report. A failed assertion here also keeps
        // the test body from starting on a half-made board.
        ASSERT_TRUE(playDoor(game, {{winningRun("ann lee")}}, trouble)) << trouble;
    }
    // The clock is pinned so that results do not depend on the day the tests run.
    RunResult run(const std::vector<std::string>& arguments) {
        return runTool(game, arguments, "", {{"EHOARDY_CLOCK", "2026-05-15 12:00:00"}});
    }
    GameFolder game;
    TempFolder mail{TempFolder::Enter::no, "ehoardy-mail"};
};

TEST_F(ABoard, TheKeyIsMadeOnceReadableByItsOwnerAloneAndNeverShown) {
    ::umask(0);  // whatever the board's umask, the key is its owner's alone
    // The tool inherits the mask of 0, so the mode checked below is what the tool itself asks for.
    // Under a mask of 077 a carelessly created file would come out as 0600 too.
    RunResult first = run({"key"});
    ::umask(022);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // One line: 44 characters and the newline.
    ASSERT_EQ(first.out.size(), 45u) << first.out;
    EXPECT_EQ(first.out.back(), '\n');
    struct stat info {};
    ASSERT_EQ(stat(game.file("hoardy-league.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    const std::string keyFile = game.read("hoardy-league.key");
    // The secret is the first 44 characters of the key file's second line, taken from the file
    // because no run may print it.
    const std::string secret = keyFile.substr(keyFile.find('\n') + 1, 44);

    RunResult again = run({"key"});
    EXPECT_EQ(again.out, first.out) << "one key pair";
    EXPECT_EQ(game.read("hoardy-league.key"), keyFile);
    RunResult exchange = run({"exchange"});
    EXPECT_EQ(exchange.exitCode, 0) << exchange.err;
    // The secret is looked for in both output streams and in the trace of each of the three runs,
    // the exchange included, since that one reads the key to do its work.
    for (const RunResult* r : {&first, &again, &exchange}) {
        EXPECT_EQ(r->out.find(secret), std::string::npos);
        EXPECT_EQ(r->err.find(secret), std::string::npos);
        for (const std::string& line : r->trace)
            EXPECT_EQ(line.find(secret), std::string::npos);
    }
    EXPECT_FALSE(game.exists("ehoerror.log"));

    // A key others may read is refused, as is a file that holds no key.
    fs::permissions(game.file("hoardy-league.key"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    RunResult open = run({"exchange"});
    EXPECT_EQ(open.exitCode, 1);
    EXPECT_EQ(open.err,
              "hoardy-league: hoardy-league.key may be read by others than its owner: chmod 600 "
              "hoardy-league.key\n");
    // The command that makes the key refuses the open file as well, rather than replacing it with
    // a new key.
    EXPECT_EQ(run({"key"}).exitCode, 1);
    fs::permissions(game.file("hoardy-league.key"), fs::perms::owner_read | fs::perms::owner_write);
    game.write("hoardy-league.key", "not a key\n");
    // The mode is set again after the write, so that the refusal below can come only from the
    // contents and not from the permissions the write left.
    fs::permissions(game.file("hoardy-league.key"), fs::perms::owner_read | fs::perms::owner_write);
    RunResult garbage = run({"key"});
    EXPECT_EQ(garbage.exitCode, 1);
    EXPECT_EQ(garbage.err, "hoardy-league: hoardy-league.key is not a key of this program\n");
}

// Each case lacks one thing and expects its own message, exit code 1 and nothing on standard
// output.
TEST_F(ABoard, ExchangeAndStandingsNeedTheSettingsAndTheKey) {
    struct Case {
        const char* what;
        std::string settings;  // empty: no file
        bool key;
        std::vector<std::string> arguments;
        std::string err;
    };
    const std::string good = boardSettings(mail.path());
    const std::vector<Case> cases = {
        {"no settings",
         "",
         true,
         {"exchange"},
         "hoardy-league: hoardy-league.ini is missing: the league of boards is not set up here\n"},
        {"no settings",
         "",
         true,
         {"standings", "--tsv"},
         "hoardy-league: hoardy-league.ini is missing: the league of boards is not set up here\n"},
        {"a mistake",
         "[league]\nnumber = x\n",
         true,
         {"exchange"},
         "hoardy-league: hoardy-league.ini line 2: the league's number is 1 to 1295\n"},
        {"no key",
         good,
         false,
         {"exchange"},
         "hoardy-league: hoardy-league.key is missing: make this board's key with "
         "hoardy-league key\n"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        if (!c.settings.empty()) folder.write("hoardy-league.ini", c.settings);
        // The key is made even where the settings are missing or wrong, so that the message
        // expected next is about the settings and not about the key.
        if (c.key) runTool(folder, {"key"});
        RunResult r = runTool(folder, c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.what;
        EXPECT_EQ(r.err, c.err) << c.what;
        EXPECT_EQ(r.out, "") << c.what;
        // A refused run leaves no exchange folder behind.
        EXPECT_FALSE(folder.exists("exchange")) << c.what;
    }
    // Set up, before anything was heard: nobody listed.
    run({"key"});
    // The fixture's own folder, where a run was played but no exchange was made: an empty table is
    // a success, not an error.
    RunResult heard = run({"standings", "--tsv"});
    EXPECT_EQ(heard.exitCode, 0) << heard.err;
    EXPECT_EQ(heard.out, "");
}

// A process that has ended: its number names no running process.
int numberOfAnEndedProcess() {
    // The child leaves through _exit, which skips the test program's exit handlers and buffered
    // output. The wait matters too: until it is reaped, an ended child still holds its process
    // number.
    pid_t child = fork();
    if (child == 0) _exit(0);
    int status = 0;
    waitpid(child, &status, 0);
    return child;
}

TEST_F(ABoard, ABusyFlagTheMailerHoldsLeavesTheFileForTheNextRun) {
    run({"key"});
    // The name is the coordinator's address 21:1/100 in hex, four digits each for net and node: 1
    // is 0001 and 100 is 0064. The flag and the flow file differ only in their ending.
    const fs::path busy = mail.path() / "out/00010064.bsy";
    const fs::path flow = mail.path() / "out/00010064.flo";
    // binkd's flag, of a process that is running (this test's).
    const std::string held = std::to_string(getpid()) + "\n";
    // The temporary stream closes at the end of this statement, so the number is on disk before
    // the tool starts.
    std::ofstream(busy) << held;
    auto start = std::chrono::steady_clock::now();
    RunResult left = run({"exchange"});
    EXPECT_EQ(left.exitCode, 0) << left.err;
    // The tool waits at least two seconds for the flag before it gives up, and giving up still
    // counts as a successful run. The steady clock keeps the measure free of changes to the system
    // time.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(flow)) << "a flow file written under the mailer";
    EXPECT_EQ(test::readFile(busy.string()), held) << "the mailer's flag was touched";
    // The file made for the coordinator waits in the spool, with nothing yet in the outbound
    // pointing to it.
    EXPECT_EQ(filesUnder(game.file("exchange/spool")).size(), 1u);
    EXPECT_FALSE(game.exists("exchange/listed"));

    // The flag given back: the next run lists the file, and gives its own flag back.
    fs::remove(busy);
    RunResult sent = run({"exchange"});
    EXPECT_EQ(sent.exitCode, 0) << sent.err;
    ASSERT_TRUE(fs::exists(flow));
    EXPECT_FALSE(fs::exists(busy));
    const std::string listed = test::readFile(flow.string());

    // A flag a crash left (its process gone) is taken over at once.
    std::string trouble;
    // A second run played gives the next exchange something new to list, so an appended line can
    // be told from a rewritten one.
    ASSERT_TRUE(playDoor(game, {{winningRun("bo diddley")}}, trouble)) << trouble;
    std::ofstream(busy) << numberOfAnEndedProcess() << "\n";
    start = std::chrono::steady_clock::now();
    RunResult takenOver = run({"exchange"});
    EXPECT_EQ(takenOver.exitCode, 0) << takenOver.err;
    // Less than the two seconds spent on a live holder: a dead one is recognised without waiting.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    EXPECT_FALSE(fs::exists(busy));
    std::string both = test::readFile(flow.string());
    // A search from the end limited to position 0 is a test for a prefix: the earlier line must
    // still open the file, with the new one after it.
    EXPECT_EQ(both.rfind(listed, 0), 0u) << "the first line kept";
    EXPECT_EQ(std::count(both.begin(), both.end(), '\n'), 2) << both;
}

// Opening a pipe to read normally blocks until somebody writes to it, and nobody does here. The
// time limit turns such a hang into a failed expectation, which is why this test passes its own
// options instead of calling run.
TEST_F(ABoard, APipeAtTheBusyFlagsNameIsAFlagHeldNotAHang) {
    run({"key"});
    const fs::path busy = mail.path() / "out/00010064.bsy";
    ASSERT_EQ(mkfifo(busy.c_str(), 0644), 0);
    RunOptions options;
    options.program = HOARDY_LEAGUE_BINARY;
    options.timeLimit = std::chrono::seconds(20);
    RunResult r = game.run({"exchange"}, "", {{"EHOARDY_CLOCK", "2026-05-15 12:00:00"}}, options);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(fs::exists(mail.path() / "out/00010064.flo"));
    EXPECT_TRUE(fs::is_fifo(busy));
}

TEST(LeagueOutbound, EachAddressAndFlavourHasItsPlace) {
    struct Case {
        std::string coordinator;
        std::string flavour;
        std::string flowFile;  // under the mail folder
    };
    // Net and node are four hex digits each, so 300/4 is 012c0004. A point moves into a .pnt
    // folder under its node and is named by eight digits. The board is in zone 21, so zone 22 gets
    // a folder of its own with the zone in hex, out.016. The flavour picks flo, clo or hlo.
    const std::vector<Case> cases = {
        {"21:1/100", "normal", "out/00010064.flo"},
        {"21:1/100", "crash", "out/00010064.clo"},
        {"21:1/100", "hold", "out/00010064.hlo"},
        {"21:1/100.5", "normal", "out/00010064.pnt/00000005.flo"},
        {"22:3/4", "crash", "out.016/00030004.clo"},
        {"22:300/4.2", "hold", "out.016/012c0004.pnt/00000002.hlo"},
    };
    for (const Case& c : cases) {
        GameFolder game;
        TempFolder mail(TempFolder::Enter::no, "ehoardy-mail");
        fs::create_directories(mail.path() / "out");
        fs::create_directories(mail.path() / "in");
        game.write("hoardy-league.ini", boardSettings(mail.path(), c.coordinator, c.flavour));
        runTool(game, {"key"});
        RunResult r = runTool(game, {"exchange"});
        EXPECT_EQ(r.exitCode, 0) << c.coordinator << " " << r.err;
        // The whole mail folder is compared, so a leftover busy flag or a second flow file fails
        // the case as well. No game was played here: a first exchange has a file to send even so.
        std::vector<std::string> made = filesUnder(mail.path());
        EXPECT_EQ(made, std::vector<std::string>{c.flowFile}) << c.coordinator << " " << c.flavour;
        std::string flow = test::readFile((mail.path() / c.flowFile).string());
        std::string spool = game.file("exchange/spool/").string();
        EXPECT_EQ(flow.rfind("^" + spool, 0), 0u) << flow;
        // Dropping the leading ^ and the final newline leaves the bare path, which must name a
        // real file. This holds only while the flow file has a single line.
        EXPECT_TRUE(fs::exists(flow.substr(1, flow.size() - 2))) << flow;
    }
}

}  // namespace
}  // namespace ehoardy::test
