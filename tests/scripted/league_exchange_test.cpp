// The league of boards through the real programs and real binkd daemons on 127.0.0.1: a
// coordinator and two boards, each with its game folder where scripted games of the door book
// players, its own address, folders, port and session passwords. The standings go round
// through binkd's polls; bad files are refused or left, changing nothing; the month turns and
// names the league's champion.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <utime.h>

#include <csignal>
#include <thread>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "rules/LeagueFile.h"
#include "rules/LeagueFileName.h"
#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/Binkd.h"
#include "support/BrowserRun.h"
#include "support/GameScripts.h"
#include "support/HtmlCheck.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Makes a file look an hour old, as one that no mailer is writing any more.
void makeOld(const fs::path& path) {
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    utimbuf times{info.st_atime - 3600, info.st_mtime - 3600};
    ASSERT_EQ(utime(path.c_str(), &times), 0);
}

// One board of the league: its game folder, its mailer, its key.
struct Board {
    std::string name;
    std::string address;
    GameFolder game;
    std::unique_ptr<BinkdNode> mailer;
    std::string publicKey;

    fs::path inbound() const { return mailer->inbound(); }
    fs::path outbound() const { return mailer->outbound(); }
};

const std::string may15 = "2026-05-15 12:00:00";

class LeagueOfBoards : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_FALSE(binkdProgram().empty())
            << "binkd is not installed: scripts/install-deps.sh installs it";
        coordinator = addBoard("Dice Central", "21:1/100", "central");
        pit = addBoard("The Dice Pit", "21:1/101", "pit");
        snake = addBoard("Snake Eyes", "21:1/102", "snake");
        BinkdNode::link(*coordinator->mailer, *pit->mailer, "pitsecret");
        BinkdNode::link(*coordinator->mailer, *snake->mailer, "snakesecret");
        for (Board* board : boards())
            writeSettings(*board);
        for (Board* board : boards())
            ASSERT_TRUE(board->mailer->start()) << board->name << board->mailer->logTail();

        play(*coordinator, {{winningRun("ann lee")}});
        play(*pit, {{winningRun("cy young")},
                    {losingRun("bo diddley")},
                    {winningRun("cy young"), "2026-05-15 09:00:00"}});
        play(*snake, {{winningRun("dee dee")}});
    }

    std::unique_ptr<Board> addBoard(const std::string& name, const std::string& address,
                                    const std::string& folderName) {
        auto board = std::make_unique<Board>();
        board->name = name;
        board->address = address;
        board->mailer = std::make_unique<BinkdNode>(mail.path(), folderName, address);
        RunResult key = runTool(board->game, {"key"});
        EXPECT_EQ(key.exitCode, 0) << key.err;
        board->publicKey = key.out.substr(0, key.out.find('\n'));
        return board;
    }

    std::vector<Board*> boards() { return {coordinator.get(), pit.get(), snake.get()}; }

    // The settings of `board`; another league's number, or other mailer's folders, for a
    // board that pretends to be it.
    std::string settingsOf(const Board& board, int league = 7, fs::path outbound = {},
                           fs::path inbound = {}) {
        if (outbound.empty()) outbound = board.outbound();
        if (inbound.empty()) inbound = board.inbound();
        std::string text = "[league]\nnumber = " + std::to_string(league) +
                           "\nname = Dice Net League\ncoordinator = 21:1/100\n";
        if (&board != coordinator.get())
            text += "coordinator-key = " + coordinator->publicKey + "\n";
        text += "[board]\naddress = " + board.address + "\nname = " + board.name + "\n";
        text +=
            "[mailer]\noutbound = " + outbound.string() + "\ninbound = " + inbound.string() + "\n";
        text += "[bulletins]\nansi = holeague.ans\navatar = holeague.avt\ntext = holeague.txt\n";
        if (&board == coordinator.get())
            text += "[roster]\n" + pit->address + " = " + pit->publicKey + "\n" + snake->address +
                    " = " + snake->publicKey + "\n";
        return text;
    }

    // The file a board of its own key makes as if it were `board` (of league `league`), with
    // `board`'s players, for `to`: made by the tool in a game folder and mailer's folders of
    // its own.
    std::string impostorsFile(const Board& board, int league, const std::string& to) {
        GameFolder impostor;
        runTool(impostor, {"key"});
        fs::path folders = mail.path() / ("impostor-" + std::to_string(impostors++));
        fs::create_directories(folders / "out");
        fs::create_directories(folders / "in");
        impostor.write("hoardy-league.ini",
                       settingsOf(board, league, folders / "out", folders / "in"));
        impostor.write("hoplayer.dta", board.game.read("hoplayer.dta"));
        exchange(impostor);
        fs::path spool = impostor.file("exchange/spool/" + to);
        std::vector<std::string> made = filesIn(spool);
        EXPECT_EQ(made.size(), 1u);
        return made.empty() ? std::string() : readFile(spool / made[0]);
    }
    int impostors = 0;

    void writeSettings(const Board& board) {
        board.game.write("hoardy-league.ini", settingsOf(board));
    }

    void play(const Board& board, const std::vector<DoorRun>& runs) {
        std::string trouble;
        ASSERT_TRUE(playDoor(board.game, runs, trouble)) << board.name << ": " << trouble;
    }

    RunResult exchange(const GameFolder& game, const std::string& clock = may15) {
        RunResult r = runTool(game, {"exchange"}, "", {{"EHOARDY_CLOCK", clock}});
        EXPECT_EQ(r.exitCode, 0) << game.path() << ": " << r.err;
        EXPECT_EQ(r.out, "") << game.path();
        return r;
    }
    RunResult exchange(const Board& board, const std::string& clock = may15) {
        return exchange(board.game, clock);
    }
    std::string standings(const Board& board) {
        RunResult r = runTool(board.game, {"standings", "--tsv"});
        EXPECT_EQ(r.exitCode, 0) << board.name << ": " << r.err;
        return r.out;
    }
    void poll(const Board& board) {
        EXPECT_EQ(board.mailer->poll(*coordinator->mailer), 0)
            << board.name << " polling the coordinator\n"
            << board.mailer->logTail();
    }

    // Both boards send, the coordinator merges, both boards hear the league's standings.
    void roundTrip(const std::string& clock = may15) {
        exchange(*pit, clock);
        exchange(*snake, clock);
        poll(*pit);
        poll(*snake);
        exchange(*coordinator, clock);
        poll(*pit);
        poll(*snake);
        exchange(*pit, clock);
        exchange(*snake, clock);
    }

    std::string logOf(const Board& board) {
        return board.game.exists("ehoerror.log") ? board.game.read("ehoerror.log") : "";
    }

    TempFolder mail{TempFolder::Enter::no, "ehoardy-mail"};
    std::unique_ptr<Board> coordinator;
    std::unique_ptr<Board> pit;
    std::unique_ptr<Board> snake;
};

const std::string mayStandings =
    "1\tCy Young\tThe Dice Pit\t10000\t2\t0\t2\n"
    "2\tAnn Lee\tDice Central\t5000\t1\t0\t1\n"
    "3\tDee Dee\tSnake Eyes\t5000\t1\t0\t1\n"
    "4\tBo Diddley\tThe Dice Pit\t0\t0\t1\t1\n";

TEST_F(LeagueOfBoards, TheStandingsGoRoundThroughTheMailersPolls) {
    exchange(*pit);
    // The board's file waits in its spool, listed for binkd to send and remove.
    fs::path flow = pit->outbound() / "00010064.flo";
    ASSERT_TRUE(fs::exists(flow));
    std::vector<std::string> spooled = filesIn(pit->game.file("exchange/spool/21-1-100"));
    ASSERT_EQ(spooled.size(), 1u);
    EXPECT_EQ(readFile(flow),
              "^" + pit->game.file("exchange/spool/21-1-100/" + spooled[0]).string() + "\n");
    EXPECT_FALSE(fs::exists(pit->outbound() / "00010064.bsy"));

    exchange(*snake);
    poll(*pit);
    poll(*snake);
    // binkd sent each file and removed it, and its flow file with it.
    EXPECT_FALSE(fs::exists(flow));
    EXPECT_EQ(filesIn(pit->game.file("exchange/spool/21-1-100")).size(), 0u);
    EXPECT_EQ(filesIn(coordinator->inbound()).size(), 2u);

    exchange(*coordinator);
    EXPECT_EQ(filesIn(coordinator->inbound()).size(), 0u) << "both taken in";
    EXPECT_EQ(standings(*coordinator), mayStandings);
    EXPECT_TRUE(fs::exists(coordinator->outbound() / "00010065.flo"));
    EXPECT_TRUE(fs::exists(coordinator->outbound() / "00010066.flo"));

    poll(*pit);
    poll(*snake);
    exchange(*pit);
    exchange(*snake);
    for (Board* board : boards()) {
        EXPECT_EQ(standings(*board), mayStandings) << board->name;
        std::string bulletin = board->game.read("holeague.txt");
        EXPECT_NE(bulletin.find("   1  Cy Young                   10,000       The Dice Pit       2"
                                "   0     2\r\n"),
                  std::string::npos)
            << board->name << "\n"
            << bulletin;
        EXPECT_NE(bulletin.find("   3  Dee Dee                    5,000        Snake Eyes         1"
                                "   0     1\r\n"),
                  std::string::npos)
            << bulletin;
        EXPECT_NE(board->game.read("holeague.ans").find("\x1b[1;36;40m   2  Ann Lee"),
                  std::string::npos);
        EXPECT_NE(board->game.read("holeague.avt").find("\x16\x01\x0b   4  Bo Diddley"),
                  std::string::npos);
        EXPECT_EQ(logOf(*board), "") << board->name;
    }
    RunResult table = runTool(pit->game, {"standings"});
    EXPECT_EQ(table.out.substr(0, table.out.find('\n')), "Dice Net League, May 2026");

    // Nothing arrived and nothing changed: nothing is sent again.
    for (Board* board : boards()) {
        exchange(*board);
        exchange(*board);
        EXPECT_EQ(filesIn(board->outbound()).size(), 0u) << board->name;
        for (const auto& entry :
             fs::recursive_directory_iterator(board->game.file("exchange/spool")))
            EXPECT_FALSE(entry.is_regular_file()) << entry.path();
    }
    poll(*pit);
    EXPECT_EQ(filesIn(pit->inbound()).size(), 0u);
}

TEST_F(LeagueOfBoards, BadFilesAreRefusedOrLeftAndChangeNothing) {
    roundTrip();
    // A second file of the Pit's, taken: the first is now a replay.
    fs::path taken = coordinator->game.file("exchange/months/2026-05/21-1-101.hlg");
    const std::string firstOfPit = readFile(taken);
    play(*pit, {{winningRun("ann lee"), "2026-05-15 10:00:00"}});
    exchange(*pit);
    poll(*pit);
    exchange(*coordinator);
    const std::string secondOfPit = readFile(taken);
    ASSERT_EQ(rules::sequenceOf(secondOfPit), 2u);
    const std::string league = coordinator->game.read("exchange/league.hlg");
    const std::string before = standings(*coordinator);
    ASSERT_NE(before.find("Ann Lee\tThe Dice Pit"), std::string::npos);

    // A board signed with a key the roster does not hold, and one of another league, each
    // under the Pit's address.
    const std::string forged = impostorsFile(*pit, 7, "21-1-100");
    const std::string otherLeague = impostorsFile(*pit, 8, "21-1-100");
    std::string changed = secondOfPit;
    changed[changed.size() / 2] ^= 0x20;

    // Sent by the Pit's mailer as it sends any file: listed in its flow file.
    const rules::FtnAddress pitAddress{21, 1, 101, 0};
    struct Sent {
        std::string name;
        std::string bytes;
        std::string why;
    };
    const std::vector<Sent> sent = {
        {rules::leagueFileName(7, pitAddress, 90), forged, "its signature does not hold"},
        {rules::leagueFileName(7, pitAddress, 91), changed, "its signature does not hold"},
        {rules::leagueFileName(7, pitAddress, 92), firstOfPit,
         "sequence 1 is not newer than 2, the last taken from 21:1/101"},
        {rules::leagueFileName(7, pitAddress, 93), otherLeague, "of league 8, not of this league"},
    };
    fs::path outgoing = mail.path() / "outgoing";
    fs::create_directories(outgoing);
    std::string flow;
    for (const Sent& s : sent) {
        writeFile(outgoing / s.name, s.bytes);
        flow += "^" + (outgoing / s.name).string() + "\n";
    }
    writeFile(pit->outbound() / "00010064.flo", flow);
    poll(*pit);
    ASSERT_EQ(filesIn(coordinator->inbound()).size(), sent.size());
    // Left in the inbound by a mailer: one cut short long ago, one being written now.
    const std::string truncatedName = rules::leagueFileName(7, pitAddress, 94);
    writeFile(coordinator->inbound() / truncatedName, secondOfPit.substr(0, 100));
    makeOld(coordinator->inbound() / truncatedName);
    play(*pit, {{winningRun("eve moss"), "2026-05-15 11:00:00"}});
    exchange(*pit);
    std::vector<std::string> waiting = filesIn(pit->game.file("exchange/spool/21-1-100"));
    ASSERT_EQ(waiting.size(), 1u);
    const std::string third = readFile(pit->game.file("exchange/spool/21-1-100/" + waiting[0]));
    fs::remove(pit->outbound() / "00010064.flo");
    writeFile(coordinator->inbound() / waiting[0], third.substr(0, third.size() / 2));

    auto flows = [&] {
        std::map<std::string, std::string> texts;
        for (const std::string& name : filesIn(coordinator->outbound()))
            texts[name] = readFile(coordinator->outbound() / name);
        return texts;
    };
    const auto flowsBefore = flows();
    exchange(*coordinator);
    EXPECT_EQ(coordinator->game.read("exchange/league.hlg"), league) << "the standings changed";
    EXPECT_EQ(standings(*coordinator), before);
    EXPECT_EQ(flows(), flowsBefore) << "something was sent";
    std::vector<std::string> refused = filesIn(coordinator->game.file("exchange/refused"));
    EXPECT_EQ(refused.size(), sent.size() + 1);
    EXPECT_EQ(filesIn(coordinator->inbound()), std::vector<std::string>{waiting[0]});
    std::string log = logOf(*coordinator);
    for (const Sent& s : sent) {
        EXPECT_NE(log.find("League file " + s.name + " refused: " + s.why +
                           "\r\nMoved to "
                           "exchange/refused/" +
                           s.name + "\r\n"),
                  std::string::npos)
            << s.why << "\n"
            << log;
        EXPECT_EQ(readFile(coordinator->game.file("exchange/refused/" + s.name)), s.bytes);
    }
    EXPECT_NE(log.find("League file " + truncatedName + " refused: cut short\r\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("League file " + waiting[0] +
                       " in the inbound not complete yet: left for the next run\r\n"),
              std::string::npos)
        << log;

    // Written whole at last, it is taken on the next run.
    writeFile(coordinator->inbound() / waiting[0], third);
    exchange(*coordinator);
    EXPECT_EQ(filesIn(coordinator->inbound()).size(), 0u);
    EXPECT_NE(standings(*coordinator).find("\tEve Moss\tThe Dice Pit\t5000\t1\t0\t1\n"),
              std::string::npos);
    // The same file again (a mailer's second delivery, renamed as binkd renames it) is taken
    // once: removed, nothing changed, nothing recorded.
    std::string heard = coordinator->game.read("exchange/league.hlg");
    std::string logBefore = logOf(*coordinator);
    writeFile(coordinator->inbound() / (waiting[0] + ".1"), third);
    exchange(*coordinator);
    EXPECT_EQ(filesIn(coordinator->inbound()).size(), 0u);
    EXPECT_EQ(coordinator->game.read("exchange/league.hlg"), heard);
    EXPECT_EQ(logOf(*coordinator), logBefore);

    // A transfer that binkd had under way when its session broke: its own partial files
    // (.dt and .hr), which the exchange leaves alone; the next session brings the whole file.
    play(*pit, {{winningRun("fay wray"), "2026-05-15 11:30:00"}});
    exchange(*pit);
    pit->mailer->setExtraLines({"oblksize 128", "limit-rate all 64 *"});
    pid_t slow = pit->mailer->startPoll(*coordinator->mailer);
    bool partial = false;
    for (int i = 0; i < 1000 && !partial; ++i) {
        for (const std::string& name : filesIn(coordinator->inbound()))
            partial = partial ||
                      (name.ends_with(".dt") && fs::file_size(coordinator->inbound() / name) > 0);
        if (!partial) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(slow, SIGKILL);
    waitForProgram(slow);
    ASSERT_TRUE(partial) << pit->mailer->logTail();
    const std::vector<std::string> partials = filesIn(coordinator->inbound());
    heard = coordinator->game.read("exchange/league.hlg");
    logBefore = logOf(*coordinator);
    exchange(*coordinator);
    EXPECT_EQ(filesIn(coordinator->inbound()), partials);
    EXPECT_EQ(coordinator->game.read("exchange/league.hlg"), heard);
    EXPECT_EQ(logOf(*coordinator), logBefore);
    // binkd's busy flags of the killed session are a crash's (its kill-old-bsy removes them).
    for (const std::string& name : filesIn(pit->outbound()))
        if (name.ends_with(".bsy") || name.ends_with(".csy")) fs::remove(pit->outbound() / name);
    pit->mailer->setExtraLines({});
    // The coordinator's side of the broken session ends once it sees the line gone.
    for (int i = 0; i < 3000 && fs::exists(coordinator->outbound() / "00010065.bsy"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    poll(*pit);
    exchange(*coordinator);
    EXPECT_NE(standings(*coordinator).find("\tFay Wray\tThe Dice Pit\t5000\t1\t0\t1\n"),
              std::string::npos)
        << filesIn(coordinator->inbound()).size() << "\n"
        << filesIn(pit->outbound()).size() << "\n"
        << pit->mailer->logTail();

    // At a board: a board's file, and a league's file signed as the coordinator's with a key
    // that is not the coordinator's.
    std::string snakeHeard = snake->game.read("exchange/league.hlg");
    std::string snakeBefore = standings(*snake);
    const std::string forgedLeague = impostorsFile(*coordinator, 7, "21-1-102");
    writeFile(snake->inbound() / rules::leagueFileName(7, pitAddress, 95), secondOfPit);
    writeFile(snake->inbound() / rules::leagueFileName(7, {21, 1, 100, 0}, 96), forgedLeague);
    exchange(*snake);
    EXPECT_EQ(snake->game.read("exchange/league.hlg"), snakeHeard);
    EXPECT_EQ(filesIn(snake->game.file("exchange/refused")).size(), 2u);
    std::string snakeLog = logOf(*snake);
    EXPECT_NE(snakeLog.find("refused: a board's standings, which only the coordinator takes\r\n"),
              std::string::npos)
        << snakeLog;
    EXPECT_NE(snakeLog.find(rules::leagueFileName(7, {21, 1, 100, 0}, 96) +
                            " refused: its signature does not hold\r\n"),
              std::string::npos)
        << snakeLog;
    EXPECT_EQ(standings(*snake), snakeBefore);
}

TEST_F(LeagueOfBoards, TheMonthTurnsAndNamesTheLeaguesChampion) {
    roundTrip();
    // On May 31 Dee Dee wins twice more at Snake Eyes, and Bo Diddley once at the Pit.
    play(*snake, {{winningRun("dee dee"), "2026-05-31 20:00:00"},
                  {winningRun("dee dee"), "2026-05-31 21:00:00"}});
    play(*pit, {{winningRun("bo diddley"), "2026-05-31 22:00:00"}});

    // June 3: no caller at Snake Eyes yet, so its players are still May's; the coordinator's
    // month has turned, and May's table, open for a week, takes them.
    const std::string june3 = "2026-06-03 12:00:00";
    exchange(*snake, june3);
    poll(*snake);
    exchange(*coordinator, june3);
    RunResult june = runTool(coordinator->game, {"standings"});
    EXPECT_EQ(june.out.substr(0, june.out.find('\n')), "Dice Net League, June 2026");
    EXPECT_EQ(standings(*coordinator), "") << "nobody has played in June";
    poll(*snake);
    exchange(*snake, june3);
    std::string bulletin = snake->game.read("holeague.txt");
    EXPECT_NE(bulletin.find("Dee Dee - 15,000 (Snake Eyes)\r\n"), std::string::npos) << bulletin;

    // June 9: the Pit's May file comes too late: May's table is final.
    const std::string june9 = "2026-06-09 12:00:00";
    exchange(*pit, june9);
    poll(*pit);
    exchange(*coordinator, june9);
    EXPECT_NE(logOf(*coordinator).find("refused: about May 2026, whose table is final\r\n"),
              std::string::npos)
        << logOf(*coordinator);
    EXPECT_TRUE(coordinator->game.exists("exchange/months/2026-05.hlg"));
    EXPECT_FALSE(coordinator->game.exists("exchange/months/2026-05"));
    poll(*pit);
    exchange(*pit, june9);
    bulletin = pit->game.read("holeague.txt");
    EXPECT_NE(bulletin.find("Dee Dee - 15,000 (Snake Eyes)\r\n"), std::string::npos) << bulletin;
    EXPECT_NE(
        bulletin.find(" May 2026        Dee Dee                         15,000  Snake Eyes\r\n"),
        std::string::npos)
        << bulletin;

    // The first caller of June at the Pit rolls its month over; its June players join June's.
    play(*pit, {{winningRun("cy young"), "2026-06-09 13:00:00"}});
    exchange(*pit, june9);
    poll(*pit);
    exchange(*coordinator, june9);
    EXPECT_EQ(standings(*coordinator), "1\tCy Young\tThe Dice Pit\t5000\t1\t0\t1\n");
}

TEST_F(LeagueOfBoards, ABackupCopiesTheExchangesFilesAsTheyStand) {
    roundTrip();
    const fs::path into = mail.path() / "backup";
    RunResult first = runTool(coordinator->game, {"backup", into.string()});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    EXPECT_EQ(first.out, "Copied into " + into.string() +
                             ": hoplayer.dta hoardy.hof hoconfig.dta hoardy-league.ini "
                             "hoardy-league.key exchange/board.hlg exchange/league.hlg "
                             "exchange/listed exchange/months/2026-05/21-1-100.hlg "
                             "exchange/months/2026-05/21-1-101.hlg "
                             "exchange/months/2026-05/21-1-102.hlg.\n");
    for (const char* name :
         {"hoardy-league.key", "exchange/league.hlg", "exchange/months/2026-05/21-1-102.hlg"})
        EXPECT_EQ(readFile(into / name), coordinator->game.read(name)) << name;
    struct stat info {};
    ASSERT_EQ(stat((into / "hoardy-league.key").c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the key's copy is as secret as the key";

    // May made final: the next backup into the same folder holds June's moment alone.
    exchange(*coordinator, "2026-06-09 12:00:00");
    RunResult second = runTool(coordinator->game, {"backup", into.string()});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    EXPECT_FALSE(fs::exists(into / "exchange/months/2026-05/21-1-101.hlg"));
    EXPECT_EQ(readFile(into / "exchange/months/2026-05.hlg"),
              coordinator->game.read("exchange/months/2026-05.hlg"));
    EXPECT_EQ(readFile(into / "exchange/champions.hlg"),
              coordinator->game.read("exchange/champions.hlg"));
}

// The league's page of a board that heard the standings, in a real browser: each player with
// the board, in the order `standings --tsv` gives, the month, and this board's page linking it.
TEST_F(LeagueOfBoards, TheLeaguesPageInABrowser) {
    ASSERT_TRUE(doorPagePackagesInstalled())
        << "the browser tests' npm packages are missing: run scripts/install-deps.sh";
    roundTrip();
    fs::path out = browserOutFolder("league-of-boards");
    fs::path web = out / "www";
    fs::create_directory(web);
    RunResult made = runTool(pit->game, {"web", web.string()}, "", {{"EHOARDY_CLOCK", may15}});
    ASSERT_EQ(made.exitCode, 0) << made.err;
    for (const char* page : {"index.html", "league.html"}) {
        HtmlCheck check = checkHtml(web / page);
        EXPECT_EQ(check.exitCode, 0) << page << ":\n" << check.report;
    }
    EXPECT_NE(readFile(web / "index.html").find("<a href=\"league.html\">"), std::string::npos);
    EXPECT_NE(readFile(web / "league.html").find("Dice Net League, May 2026"), std::string::npos);

    BrowserReport report = openPage(web, "league", out);
    ASSERT_EQ(report.exitCode, 0) << report.out << report.err;
    std::vector<std::string> rows = report.values("row");
    ASSERT_EQ(rows.size(), 4u) << report.out;
    // The listing's lines, the score with its commas and won/lost together.
    EXPECT_EQ(rows[0], "1\tCy Young\tThe Dice Pit\t10,000\t2/0\t2");
    EXPECT_EQ(rows[1], "2\tAnn Lee\tDice Central\t5,000\t1/0\t1");
    EXPECT_EQ(rows[2], "3\tDee Dee\tSnake Eyes\t5,000\t1/0\t1");
    EXPECT_EQ(rows[3], "4\tBo Diddley\tThe Dice Pit\t0\t0/1\t1");
    EXPECT_EQ(standings(*pit), mayStandings);
    EXPECT_EQ(report.value("scripts"), "0");
    expectNoHorizontalScroll(report, out, "league");

    // A board whose settings are broken says so, and writes no page.
    pit->game.write("hoardy-league.ini", "[league]\nnumber = x\n");
    fs::path other = out / "www-broken";
    fs::create_directory(other);
    RunResult broken = runTool(pit->game, {"web", other.string()});
    EXPECT_EQ(broken.exitCode, 1);
    EXPECT_NE(broken.err.find("hoardy-league.ini"), std::string::npos) << broken.err;
    EXPECT_TRUE(fs::is_empty(other));
}

}  // namespace
}  // namespace ehoardy::test
