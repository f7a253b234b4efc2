// The error log's records in the system's log and on standard error: whole runs whose /dev/log
// is a socket of the test's own (a mount namespace of their own), a log that can be written
// and one that cannot, both editions, and standard error that is the caller's line.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "rules/LeagueFileName.h"
#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/CallerFiles.h"
#include "support/Desktop.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

// A datagram socket that stands for the system's log.
class SystemLog {
  public:
    SystemLog() {
        fd_ = socket(AF_UNIX, SOCK_DGRAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
        bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    }
    ~SystemLog() {
        if (fd_ >= 0) close(fd_);
    }
    SystemLog(const SystemLog&) = delete;
    SystemLog& operator=(const SystemLog&) = delete;

    const std::string& path() const { return path_; }
    bool bound() const { return bound_; }
    // The messages that came, once the run is over.
    std::vector<std::string> messages() {
        std::vector<std::string> got;
        char buffer[4096];
        for (;;) {
            ssize_t n = recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT);
            if (n <= 0) break;
            got.emplace_back(buffer, static_cast<size_t>(n));
        }
        return got;
    }

  private:
    TempFolder folder_{TempFolder::Enter::no, "ehoardy-log"};
    std::string path_ = (folder_.path() / "log").string();
    int fd_ = -1;
    bool bound_ = false;
};

// The run in a mount namespace of its own: the arguments are the socket, the program and
// the program's own arguments.
RunOptions withSystemLog() {
    RunOptions options;
    options.program = EHOARDY_WITH_DEV_LOG;
    return options;
}

bool canRun() {
    if (geteuid() != 0 || !onPath("unshare")) return false;
    SystemLog probe;
    return probe.bound() && shellOutput("'" + std::string(EHOARDY_WITH_DEV_LOG) + "' '" +
                                        probe.path() + "' echo ready 2>&1") == "ready\n";
}

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\n";
    return text;
}

TEST(SystemLog, EveryRecordGoesToTheSystemsLogAndToStandardError) {
    if (!canRun()) GTEST_SKIP() << "root and unshare are needed for a /dev/log of the test's own";
    struct Case {
        const char* what;
        std::string program;
        std::vector<std::string> arguments;  // after the program
        std::string script;
        std::map<std::string, std::string> environment;
        std::string recordPart;  // in the record's one line
        const char* priority;    // the system log's <facility * 8 + level>
        bool logWritten;
    };
    const Case cases[] = {
        {"a fatal failure",
         EHOARDY_BINARY,
         {"LOCAL"},
         "fail read hoconfig.dta EIO\n",
         {},
         "Device I/O error error # 57 occured after line 10; Last filename accessed = "
         "hoconfig.dta; Current player:; Logged onto port: 0; Baud Rate:",
         "<11>",
         true},
        {"a log that cannot be written",
         EHOARDY_BINARY,
         {"LOCAL"},
         "fail read hoconfig.dta EIO\nfail append ehoerror.log EROFS\n",
         {},
         "Device I/O error error # 57 occured after line 10",
         "<11>",
         false},
        {"the remote edition",
         HOARDY_BINARY,
         {},
         "fail open hoplayer.dta EIO\n",
         {},
         "Device I/O error error # 57 occured after line 310; Last filename accessed = "
         "hoplayer.dta; Current player: Ann Lee; Logged onto port: 0; Baud Rate: 38400",
         "<11>",
         true},
        {"a clock behind the league",
         EHOARDY_BINARY,
         {"LOCAL"},
         "type ann lee\nuntil Select:\nkey 4\n",
         {{"EHOARDY_CLOCK", "2026-04-30 10:00:00"}},
         "The clock (04-30-2026) is behind the league's month (05-2026): no new month begins",
         "<12>",
         true},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.write("horemote.dta", handOffFile());
        folder.write("hoardy.hof", "\"4\",\"Gus Grand\",\"14,500\"\r\n");
        SystemLog log;
        ASSERT_TRUE(log.bound()) << c.what;
        std::vector<std::string> arguments = {log.path(), c.program};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        RunResult r = folder.run(arguments, c.script, c.environment, withSystemLog());
        EXPECT_EQ(r.exitCode, 0) << c.what << r.err;
        std::string name = c.program == HOARDY_BINARY ? "hoardy" : "ehoardy";
        // One message for the record, under the program's name.
        std::vector<std::string> messages = log.messages();
        ASSERT_EQ(messages.size(), 1u) << c.what << joined(messages);
        EXPECT_EQ(messages[0].rfind(c.priority, 0), 0u) << c.what << messages[0];
        EXPECT_NE(messages[0].find(" " + name + "["), std::string::npos) << c.what << messages[0];
        EXPECT_NE(messages[0].find(c.recordPart), std::string::npos) << c.what << messages[0];
        // Standard error is a file of the test's, not the caller's line: the same line there.
        EXPECT_EQ(r.err.rfind(name + ": ", 0), 0u) << c.what << r.err;
        EXPECT_NE(r.err.find(c.recordPart), std::string::npos) << c.what << r.err;
        EXPECT_EQ(folder.exists("ehoerror.log"), c.logWritten) << c.what;
        if (!c.logWritten) {
            EXPECT_NE(r.out.find("The error log ehoerror.log cannot be written."),
                      std::string::npos)
                << c.what;
        }
    }
}

// The league tool's records (a file of the exchange refused) reach the system's log too; its
// standard error keeps to its own one-line messages.
TEST(SystemLog, TheLeagueToolsRefusalsGoToTheSystemsLog) {
    if (!canRun()) GTEST_SKIP() << "root and unshare are needed for a /dev/log of the test's own";
    GameFolder folder;
    TempFolder mail{TempFolder::Enter::no, "ehoardy-mail"};
    std::filesystem::create_directories(mail.path() / "out");
    std::filesystem::create_directories(mail.path() / "in");
    folder.write("hoardy-league.ini",
                 "[league]\nnumber = 7\nname = Dice Net League\ncoordinator = 21:1/100\n"
                 "coordinator-key = AQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQEBAQE=\n"
                 "[board]\naddress = 21:1/101\nname = The Dice Pit\n[mailer]\noutbound = " +
                     (mail.path() / "out").string() +
                     "\ninbound = " + (mail.path() / "in").string() + "\n");
    ASSERT_EQ(runTool(folder, {"key"}).exitCode, 0);
    // A file of the coordinator's name that holds three bytes of nothing.
    const std::string name = rules::leagueFileName(7, {21, 1, 100, 0}, 1);
    {
        std::ofstream junk(mail.path() / "in" / name, std::ios::binary);
        junk << "HLG";
    }
    SystemLog log;
    ASSERT_TRUE(log.bound());
    RunResult r = folder.run({log.path(), HOARDY_LEAGUE_BINARY, "exchange"}, "",
                             {{"EHOARDY_CLOCK", "2026-05-15 12:00:00"}}, withSystemLog());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> messages = log.messages();
    ASSERT_EQ(messages.size(), 1u) << joined(messages);
    EXPECT_NE(messages[0].find(" hoardy-league["), std::string::npos) << messages[0];
    EXPECT_NE(messages[0].find("League file " + name + " refused: not a file of the league"),
              std::string::npos)
        << messages[0];
    EXPECT_EQ(r.err.find("refused"), std::string::npos) << r.err;
    EXPECT_NE(folder.read("ehoerror.log").find("refused: not a file of the league"),
              std::string::npos);
}

// Standard error on the same open file as the caller's screen (a board that gives the door
// one descriptor for both): the record is not written there, where the caller would read it.
TEST(SystemLog, StandardErrorThatIsTheCallersLineGetsNoRecord) {
    GameFolder folder;
    RunOptions options;
    options.program = "/bin/sh";
    RunResult r = folder.run({"-c", "exec \"$0\" LOCAL 2>&1", EHOARDY_BINARY},
                             "fail read hoconfig.dta EIO\n", {}, options);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(folder.exists("ehoerror.log"));
    EXPECT_NE(r.out.find("An unrecoverable error has occured!"), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("occured after line"), std::string::npos) << r.out;
    EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace ehoardy::test
