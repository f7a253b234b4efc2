// Every file step of the league tool's writes failed with ENOSPC, EIO and EACCES and killed in
// turn, on a league made by scripted games of the door; then the door plays on the files the
// tool left, and the tool's check reads them: the league must come out whole every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>

#include "fault/LeagueChecks.h"
#include "fault/Nodes.h"
#include "fault/StepFaults.h"
#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/GameScripts.h"

namespace ehoardy::fault {
namespace {

namespace fs = std::filesystem;
using test::GameFolder;
using test::RunResult;

// A command of the tool that writes, and the files its change may touch.
struct ToolScenario {
    std::string name;
    std::vector<std::string> arguments;
    std::vector<std::string> changed;  // paths in the game folder
};

// Named in test output by its name.
void PrintTo(const ToolScenario& s, std::ostream* out) {
    *out << s.name;
}

const std::vector<ToolScenario>& toolScenarios() {
    static const std::vector<ToolScenario> all = {
        {"Rename", {"rename", "bo diddley", "Bo Smith"}, {"hoplayer.dta"}},
        {"Remove", {"remove", "ann lee"}, {"hoplayer.dta"}},
        {"RemoveRecord", {"remove", "--record", "2"}, {"hoplayer.dta"}},
        {"SetGames", {"set", "games", "5"}, {"hoconfig.dta"}},
        // Into a folder that holds an older backup of another month, its player file among it.
        {"Backup",
         {"backup", "copies"},
         {"copies/hoplayer.dta", "copies/hoardy.hof", "copies/hoconfig.dta"}},
    };
    return all;
}

// The league's files once the door has played the league of three, made once.
const std::map<std::string, std::string>& leagueFiles() {
    static const std::map<std::string, std::string> files = [] {
        GameFolder folder;
        std::string trouble;
        if (!test::playDoor(folder, test::threePlayersLeague(), trouble))
            throw std::runtime_error(trouble);
        std::map<std::string, std::string> found;
        for (const char* name :
             {"hoplayer.dta", "hoardy.hof", "hoconfig.dta", "hotopten.ans", "hotopten.avt"})
            found[name] = folder.read(name);
        return found;
    }();
    return files;
}

std::unique_ptr<GameFolder> prepared() {
    auto folder = std::make_unique<GameFolder>();
    for (const auto& [name, bytes] : leagueFiles())
        folder->write(name, bytes);
    fs::create_directory(folder->file("copies"));
    folder->write("copies/hoplayer.dta", "April's players");
    folder->write("copies/hoardy.hof", "\"3\",\"Max Bell\",\"9,000\"\r\n");
    return folder;
}

std::map<std::string, std::optional<std::string>> changedFiles(const ToolScenario& s,
                                                               const GameFolder& folder) {
    std::map<std::string, std::optional<std::string>> files;
    for (const auto& name : s.changed)
        files[name] = readIfThere(folder.file(name));
    return files;
}

struct ToolReference {
    std::vector<Step> steps;
    std::map<std::string, std::optional<std::string>> before, after;
};

ToolReference referenceOf(const ToolScenario& s) {
    auto folder = prepared();
    ToolReference reference;
    reference.before = changedFiles(s, *folder);
    reference.steps = fileStepsOf(test::runTool(*folder, s.arguments, "tracesteps\n"));
    reference.after = changedFiles(s, *folder);
    return reference;
}

// The lines of a check's output that are not the leftover of a replacement a kill cut short.
std::vector<std::string> faultsBesideLeftovers(const std::string& out, bool killed) {
    std::vector<std::string> faults;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);)
        if (!killed || line.find(" is left from a change that was cut short (its process has "
                                 "ended)") == std::string::npos)
            faults.push_back(line);
    return faults;
}

Findings faultedToolRun(const ToolScenario& s, const ToolReference& reference, const Step& step,
                        const std::string& fault) {
    Findings findings;
    auto folder = prepared();
    bool killed = fault == "kill";
    RunResult r =
        test::runTool(*folder, s.arguments, "tracesteps\n" + faultLine(fault, step.number));
    if (!r.has("step " + step.text())) findings.push_back("step not reached: " + step.text());
    if (killed ? r.exitCode != 128 + 9 : (r.exitCode != 0 && r.exitCode != 1))
        findings.push_back("crash: exit code " + std::to_string(r.exitCode));
    if (r.exitCode == 1 &&
        (r.err.rfind("hoardy-league: ", 0) != 0 || r.err.find('\n') != r.err.size() - 1))
        findings.push_back("not one line on standard error: " + r.err);
    if (r.exitCode == 1 && !folder->exists("ehoerror.log"))
        findings.push_back("no error record: " + r.err);

    // Each file the command changes is as it was or as the command writes it, never torn.
    for (const auto& [name, now] : changedFiles(s, *folder)) {
        if (now != reference.before.at(name) && now != reference.after.at(name))
            findings.push_back("torn: " + name + " holds " +
                               (now ? std::to_string(now->size()) + " bytes" : "nothing"));
        if (r.exitCode == 0 && now != reference.after.at(name))
            findings.push_back("done but not written: " + name);
    }

    // The door plays on what the tool left; the check finds nothing but a kill's leftover.
    size_t logBefore = readIfThere(folder->file("ehoerror.log")).value_or("").size();
    std::string trouble;
    if (!test::playDoor(*folder, {{test::winningRun("rex rover")}}, trouble))
        findings.push_back("next run fails: " + trouble);
    if (readIfThere(folder->file("ehoerror.log")).value_or("").size() != logBefore)
        findings.push_back("next run fails: an error record");
    RunResult checked = test::runTool(*folder, {"check"});
    for (const auto& found : faultsBesideLeftovers(checked.out, killed))
        findings.push_back("check finds: " + found);

    std::set<std::string> allowed = gameFolderFiles();
    allowed.insert("copies");
    if (killed) {
        allowed.insert("hoplayer.dta.*");
        allowed.insert("hoconfig.dta.*");
    }
    checkNoStrayFiles(folder->path(), allowed, findings);
    return findings;
}

class EveryToolStep : public ::testing::TestWithParam<ToolScenario> {};

TEST_P(EveryToolStep, FailedOrKilledLeavesTheLeagueWhole) {
    const ToolScenario& s = GetParam();
    ToolReference reference = referenceOf(s);
    ASSERT_FALSE(reference.steps.empty());
    for (const auto& name : s.changed)
        ASSERT_NE(reference.after.at(name), reference.before.at(name)) << name << " unchanged";

    struct Case {
        Step step;
        std::string fault;
        Findings findings;
    };
    std::vector<Case> cases;
    for (const Step& step : reference.steps)
        for (const std::string& fault : stepFaults)
            cases.push_back({step, fault, {}});
    onWorkers(cases.size(), faultWorkers(), [&](size_t i, int) {
        cases[i].findings = faultedToolRun(s, reference, cases[i].step, cases[i].fault);
    });

    int damaged = 0;
    std::ostringstream list;
    for (const Case& c : cases) {
        if (c.findings.empty()) continue;
        ++damaged;
        list << "  step " << c.step.text() << ", " << c.fault << ":";
        for (const auto& finding : c.findings)
            list << " [" << finding << "]";
        list << "\n";
    }
    report(s.name + ": " + std::to_string(reference.steps.size()) + " file steps, " +
           std::to_string(cases.size()) + " faulted runs, " + std::to_string(damaged) +
           " left damage\n  steps: " + stepList(reference.steps) + "\n");
    std::cout << list.str();
    EXPECT_EQ(damaged, 0) << s.name << ": runs that left damage (listed above)";
}

INSTANTIATE_TEST_SUITE_P(Commands, EveryToolStep, ::testing::ValuesIn(toolScenarios()),
                         [](const auto& scenario) { return scenario.param.name; });

}  // namespace
}  // namespace ehoardy::fault
