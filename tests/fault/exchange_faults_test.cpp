// The league tool's exchange failed and killed at every one of its file steps: a league of a
// coordinator and two boards made by scripted games of the door and runs of the tool, the
// mailer's part played by moving the listed files from one board's outbound to the other's
// inbound. For each step in turn a copy of the league is run with `failstep N ERROR` or
// `killstep N`, then once more normally; afterwards every file of the boards and of their
// mailers' folders must be what the run without the fault and the same next run left (the
// error log aside), and right after the faulted run the league's standings and bulletins each
// whole, as before or as after.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "fault/StepFaults.h"
#include "scripted/ScriptedRun.h"
#include "support/GameScripts.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::fault {
namespace {

namespace fs = std::filesystem;

using test::readFile;
using test::writeFile;

struct Ran {
    int exitCode = -1;
    std::string out;
    std::string err;
    std::vector<std::string> trace;
};

// A program run in `folder`, its script, trace and output in `scratch`.
Ran runIn(const fs::path& folder, const fs::path& scratch, const std::string& program,
          const std::vector<std::string>& arguments, const std::string& script,
          const std::string& clock) {
    fs::create_directories(scratch);
    static std::atomic<int> runs{0};
    std::string tag = std::to_string(runs++);
    fs::path scriptPath = scratch / ("script" + tag);
    fs::path tracePath = scratch / ("trace" + tag);
    writeFile(scriptPath, script);
    test::ProgramRun run{program,
                         arguments,
                         {{"EHOARDY_VIDEO", "headless"},
                          {"EHOARDY_SCRIPT", scriptPath.string()},
                          {"EHOARDY_TRACE", tracePath.string()},
                          {"EHOARDY_CLOCK", clock}},
                         folder,
                         scratch / ("out" + tag),
                         scratch / ("err" + tag)};
    Ran ran;
    ran.exitCode = test::runProgram(run);
    ran.out = readFile(run.stdoutPath);
    ran.err = readFile(run.stderrPath);
    std::istringstream trace(readFile(tracePath));
    for (std::string line; std::getline(trace, line);)
        ran.trace.push_back(line);
    return ran;
}

// The league's boards under one folder, their settings naming their mailers' folders by
// paths relative to the game folder, so that a copy of the whole is a league of its own.
struct Board {
    std::string folder;   // "central"
    std::string address;  // "21:1/100"
    std::string name;
    std::string flow;  // its flow file's name in another's outbound
};
const std::vector<Board> boards = {{"central", "21:1/100", "Dice Central", "00010064.flo"},
                                   {"pit", "21:1/101", "The Dice Pit", "00010065.flo"},
                                   {"snake", "21:1/102", "Snake Eyes", "00010066.flo"}};

class League {
  public:
    explicit League(fs::path root) : root_(std::move(root)) {}

    const fs::path& root() const { return root_; }
    fs::path game(const std::string& board) const { return root_ / board; }
    fs::path inbound(const std::string& board) const { return root_ / "mail" / board / "in"; }
    fs::path outbound(const std::string& board) const { return root_ / "mail" / board / "out"; }
    fs::path scratch() const { return root_.parent_path() / (root_.filename().string() + "-runs"); }

    void make() {
        std::map<std::string, std::string> keys;
        for (const Board& board : boards) {
            fs::create_directories(game(board.folder));
            fs::create_directories(inbound(board.folder));
            fs::create_directories(outbound(board.folder));
            for (const char* file : {"die.img", "homain0.ega", "homain1.ega", "homain2.ega",
                                     "homain3.ega", "hoplayer.doc"})
                fs::copy_file(fs::path(EHOARDY_GAME_DIR) / file, game(board.folder) / file);
            writeFile(game(board.folder) / "hoconfig.dta",
                      test::configText({"Hoardy configuration", "reserved", "hotopten.ans",
                                        "hotopten.avt", "3", "2", "reserved"}));
            Ran key = tool(board.folder, {"key"}, "2026-05-14 09:00:00");
            keys[board.folder] = key.out.substr(0, key.out.find('\n'));
        }
        for (const Board& board : boards) {
            std::string text =
                "[league]\nnumber = 7\nname = Dice Net League\ncoordinator = 21:1/100\n";
            if (board.folder != "central") text += "coordinator-key = " + keys["central"] + "\n";
            text += "[board]\naddress = " + board.address + "\nname = " + board.name + "\n";
            text += "[mailer]\noutbound = ../mail/" + board.folder + "/out\ninbound = ../mail/" +
                    board.folder + "/in\n";
            text += "[bulletins]\nansi = holeague.ans\ntext = holeague.txt\n";
            if (board.folder == "central")
                text +=
                    "[roster]\n21:1/101 = " + keys["pit"] + "\n21:1/102 = " + keys["snake"] + "\n";
            writeFile(game(board.folder) / "hoardy-league.ini", text);
        }
    }

    Ran tool(const std::string& board, const std::vector<std::string>& arguments,
             const std::string& clock, const std::string& script = "") const {
        return runIn(game(board), scratch(), HOARDY_LEAGUE_BINARY, arguments, script, clock);
    }
    void exchange(const std::string& board, const std::string& clock) const {
        Ran ran = tool(board, {"exchange"}, clock);
        EXPECT_EQ(ran.exitCode, 0) << board << ": " << ran.err;
    }
    void play(const std::string& board, const std::string& script, const std::string& clock) const {
        Ran ran = runIn(game(board), scratch(), EHOARDY_BINARY, {"LOCAL"}, script, clock);
        EXPECT_EQ(ran.exitCode, 0) << board << ": " << ran.err;
    }
    // The mailer's part: every file `from` listed for `to` moved to `to`'s inbound.
    void deliver(const std::string& from, const std::string& to) const {
        auto target = std::find_if(boards.begin(), boards.end(),
                                   [&](const Board& b) { return b.folder == to; });
        fs::path flow = outbound(from) / target->flow;
        if (!fs::exists(flow)) return;
        std::istringstream lines(readFile(flow));
        for (std::string line; std::getline(lines, line);) {
            fs::path file = line.substr(1);
            fs::rename(file, inbound(to) / file.filename());
        }
        fs::remove(flow);
    }

  private:
    fs::path root_;
};

// Every file under `root` but the error log, the locks and the temporary files of a run,
// with `root` in their bytes written as ROOT (the flow files' paths).
std::map<std::string, std::string> filesOf(const fs::path& root) {
    std::map<std::string, std::string> files;
    std::string rootText = root.string();
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        std::string name = fs::relative(entry.path(), root).string();
        std::string base = entry.path().filename().string();
        if (base == "ehoerror.log" || base.ends_with(".lck")) continue;
        std::string bytes = readFile(entry.path());
        for (size_t at = bytes.find(rootText); at != std::string::npos;
             at = bytes.find(rootText, at))
            bytes.replace(at, rootText.size(), "ROOT");
        files[name] = bytes;
    }
    return files;
}

std::string differences(const std::map<std::string, std::string>& got,
                        const std::map<std::string, std::string>& expected) {
    std::string text;
    for (const auto& [name, bytes] : expected) {
        auto found = got.find(name);
        if (found == got.end())
            text += " missing " + name + ";";
        else if (found->second != bytes)
            text += " changed " + name + ";";
    }
    for (const auto& [name, bytes] : got)
        if (!expected.contains(name)) text += " stray " + name + ";";
    return text;
}

struct StepLine {
    int number = 0;
    std::string text;
};

std::vector<StepLine> stepsOf(const Ran& ran) {
    std::vector<StepLine> steps;
    for (const std::string& line : ran.trace)
        if (line.rfind("step ", 0) == 0)
            steps.push_back({std::stoi(line.substr(5)), line.substr(5)});
    return steps;
}

// One faulted exchange: which board, when, and the files whose whole bytes must be as before
// or as after right after the fault.
struct Scenario {
    std::string name;
    std::string board;
    std::string clock;
};
void PrintTo(const Scenario& scenario, std::ostream* out) {
    *out << scenario.name;
}

// The league in May, its standings gone round once; then in June the Pit's first caller, a
// late May file of Snake Eyes and a file cut short in the coordinator's inbound, and the
// coordinator's run that takes them in, makes May final and sends June to both boards. For
// the board's scenario that run is made and its file delivered to the Pit, which has a new
// player of June to send.
void makeLeague(const League& league, bool forTheBoard) {
    const std::string may15 = "2026-05-15 12:00:00";
    league.play("central", test::winningRun("ann lee"), "2026-05-14 10:00:00");
    league.play("pit", test::winningRun("cy young"), "2026-05-14 10:00:00");
    league.play("pit", test::losingRun("bo diddley"), "2026-05-14 11:00:00");
    league.play("pit", test::winningRun("cy young"), "2026-05-15 09:00:00");
    league.play("snake", test::winningRun("dee dee"), "2026-05-14 10:00:00");
    for (const char* board : {"pit", "snake"}) {
        league.exchange(board, may15);
        league.deliver(board, "central");
    }
    league.exchange("central", may15);
    for (const char* board : {"pit", "snake"}) {
        league.deliver("central", board);
        league.exchange(board, may15);
    }
    const std::string june10 = "2026-06-10 12:00:00";
    league.play("snake", test::winningRun("dee dee"), "2026-05-31 20:00:00");
    league.play("pit", test::winningRun("cy young"), "2026-06-10 10:00:00");
    for (const char* board : {"pit", "snake"}) {
        league.exchange(board, june10);
        league.deliver(board, "central");
    }
    writeFile(league.inbound("central") / "07zzzz00.h01",
              "HOLG\x01"
              "B cut short long ago");
    fs::last_write_time(league.inbound("central") / "07zzzz00.h01",
                        fs::file_time_type::clock::now() - std::chrono::hours(1));
    if (!forTheBoard) return;
    league.exchange("central", june10);
    league.deliver("central", "pit");
    league.play("pit", test::winningRun("eve moss"), "2026-06-10 11:00:00");
}

struct Outcome {
    std::string step;
    std::string fault;
    std::string trouble;
};

class ExchangeFaults : public ::testing::TestWithParam<Scenario> {};

TEST_P(ExchangeFaults, EveryFileStepFailedOrKilledLeavesWhatARunWithoutTheFaultLeaves) {
    const Scenario& scenario = GetParam();
    test::TempFolder work(test::TempFolder::Enter::no, "ehoardy-exchange-faults");
    League start(work.path() / "start");
    start.make();
    makeLeague(start, scenario.board == "pit");
    ASSERT_FALSE(HasFailure());
    const auto before = filesOf(start.root());

    // The run without a fault, and the same next run after it.
    League reference(work.path() / "reference");
    fs::copy(start.root(), reference.root(), fs::copy_options::recursive);
    Ran plain = reference.tool(scenario.board, {"exchange"}, scenario.clock, "tracesteps\n");
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    reference.exchange(scenario.board, scenario.clock);
    const auto after = filesOf(reference.root());
    const std::vector<StepLine> steps = stepsOf(plain);
    ASSERT_GT(steps.size(), 20u);
    ASSERT_NE(differences(after, before), "") << "the run changed nothing";

    const std::vector<std::string> whole = {
        scenario.board + "/exchange/league.hlg", scenario.board + "/exchange/board.hlg",
        scenario.board + "/holeague.txt", scenario.board + "/holeague.ans"};
    std::vector<Outcome> damaged;
    std::mutex lock;
    std::atomic<int> cases{0};
    onWorkers(steps.size() * stepFaults.size(), faultWorkers(), [&](size_t i, int id) {
        const StepLine& step = steps[i / stepFaults.size()];
        const std::string& fault = stepFaults[i % stepFaults.size()];
        League copy(work.path() / ("case" + std::to_string(id)));
        fs::remove_all(copy.root());
        fs::copy(start.root(), copy.root(), fs::copy_options::recursive);
        copy.tool(scenario.board, {"exchange"}, scenario.clock, faultLine(fault, step.number));
        std::string trouble;
        auto right = filesOf(copy.root());
        for (const std::string& name : whole) {
            auto got = right.find(name);
            auto was = before.find(name);
            auto will = after.find(name);
            bool asBefore = (got == right.end()) == (was == before.end()) &&
                            (got == right.end() || got->second == was->second);
            bool asAfter = got != right.end() && will != after.end() && got->second == will->second;
            if (!asBefore && !asAfter) trouble += " " + name + " neither before nor after;";
        }
        Ran again = copy.tool(scenario.board, {"exchange"}, scenario.clock);
        if (again.exitCode != 0) trouble += " the next run ended with " + again.err;
        trouble += differences(filesOf(copy.root()), after);
        ++cases;
        if (!trouble.empty()) {
            std::lock_guard<std::mutex> guard(lock);
            damaged.push_back({step.text, fault, trouble});
        }
    });

    std::string report;
    for (const Outcome& o : damaged)
        report += "step " + o.step + ", " + o.fault + ":" + o.trouble + "\n";
    EXPECT_TRUE(damaged.empty()) << damaged.size() << " of " << cases << " runs left damage:\n"
                                 << report;
    RecordProperty("steps", static_cast<int>(steps.size()));
    RecordProperty("runs", cases.load());
}

INSTANTIATE_TEST_SUITE_P(Exchange, ExchangeFaults,
                         ::testing::Values(Scenario{"Coordinator", "central",
                                                    "2026-06-10 12:00:00"},
                                           Scenario{"Board", "pit", "2026-06-10 12:30:00"}),
                         [](const auto& param) { return param.param.name; });

}  // namespace
}  // namespace ehoardy::fault
