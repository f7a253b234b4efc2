// Runs of a scenario with a failure or a kill at one file step, and the checks after them.
#include "fault/StepFaults.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <thread>

#include "fault/LeagueBytes.h"
#include "scripted/ScriptedRun.h"

namespace ehoardy::fault {

namespace fs = std::filesystem;
using test::GameFolder;
using test::RunResult;

const std::vector<std::string> stepFaults = {"ENOSPC", "EIO", "EACCES", "kill"};

namespace {

const char* const bulletins[] = {"hotopten.ans", "hotopten.avt"};

std::unique_ptr<GameFolder> prepare(const Scenario& s) {
    auto folder = std::make_unique<GameFolder>(s.gamesPerDay, s.makeUps);
    for (const auto& [name, bytes] : s.files)
        folder->write(name, bytes);
    if (s.standIn) {
        folder->write("hoardy", standInScript);
        chmod(folder->file("hoardy").c_str(), 0755);
    }
    return folder;
}

struct Ran {
    RunResult result;
    pid_t pid = -1;
};

Ran runIn(const GameFolder& folder, const std::vector<std::string>& arguments,
          const std::string& script, const std::string& clock) {
    auto started = folder.start(arguments, script, {{"EHOARDY_CLOCK", clock}}, "");
    return {folder.finish(started), started.pid};
}

std::optional<std::string> fileBefore(const Scenario& s, const std::string& name) {
    auto it = s.files.find(name);
    if (it == s.files.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> fileOf(const Reference& r, const std::string& name) {
    auto it = r.files.find(name);
    if (it == r.files.end()) return std::nullopt;
    return it->second;
}

bool endedAsPlanned(const RunResult& r) {
    return r.findPart("Thanks for playing, ") >= 0 || r.has("exec ./hoardy");
}

// Why the normal run after a fault did not end as a run should; empty when it did.
std::string nextRunTrouble(const Ran& next, size_t logBefore, const GameFolder& folder) {
    std::string log = readIfThere(folder.file("ehoerror.log")).value_or("");
    if (log.size() > logBefore) {
        // The second line of the new record names the error and its section.
        std::string record = log.substr(logBefore);
        size_t first = record.find("\r\n");
        size_t second = first == std::string::npos ? first : record.find("\r\n", first + 2);
        if (second != std::string::npos) return record.substr(first + 2, second - first - 2);
        return "an error record";
    }
    if (next.result.exitCode != 0) return "exit code " + std::to_string(next.result.exitCode);
    if (next.result.findPart("Thanks for playing, ") < 0) return "no farewell";
    return {};
}

void checkLeague(const Scenario& s, const GameFolder& folder, bool nextRunEnded,
                 Findings& findings) {
    std::string players = readIfThere(folder.file("hoplayer.dta")).value_or("");
    PlayerFileContent before = splitRecords(
        s.files.count("hoplayer.dta") != 0 ? s.files.at("hoplayer.dta") : std::string());
    std::set<std::string> known = s.players;
    known.insert(nextRunPlayer);
    if (!s.newMonth)
        for (const auto& record : before.records)
            known.insert(recordName(record));
    checkPlayerFile(players, known, findings);

    PlayerFileContent now = splitRecords(players);
    auto recordOf = [&](const std::string& name) -> std::optional<std::string> {
        for (const auto& record : now.records)
            if (recordName(record) == name) return record;
        return std::nullopt;
    };
    for (const auto& record : before.records) {
        std::string name = recordName(record);
        if (s.players.count(name) != 0) continue;
        auto kept = recordOf(name);
        if (s.newMonth && kept) findings.push_back("old player kept: " + name);
        if (!s.newMonth && !kept) findings.push_back("player lost: " + name);
        if (!s.newMonth && kept && *kept != record)
            findings.push_back("other player's record changed: " + name);
    }
    if (nextRunEnded && !recordOf(nextRunPlayer))
        findings.push_back("booking lost: " + nextRunPlayer);

    checkHallOfFame(readIfThere(folder.file("hoardy.hof")), s.hallOfFameAfter, findings);
    if (nextRunEnded)
        for (int emulation : {1, 2}) {
            const char* name = bulletins[emulation - 1];
            if (!bulletinIsWhole(readIfThere(folder.file(name)).value_or(""), emulation))
                findings.push_back(std::string("bulletin torn after the next run: ") + name);
        }
}

}  // namespace

Reference referenceRun(const Scenario& s) {
    auto folder = prepare(s);
    Ran ran = runIn(*folder, s.arguments, "tracesteps\n" + s.script, s.clock);
    Reference reference;
    reference.steps = fileStepsOf(ran.result);
    for (const auto& entry : fs::directory_iterator(folder->path())) {
        std::string name = entry.path().filename().string();
        if (name[0] != '.' && entry.is_regular_file()) reference.files[name] = folder->read(name);
    }
    reference.handOff = readIfThere(folder->file("seen." + std::to_string(ran.pid)));
    reference.ended = endedAsPlanned(ran.result);
    return reference;
}

std::vector<Step> fileStepsOf(const RunResult& run) {
    std::vector<Step> steps;
    for (const auto& line : run.lines("step ")) {
        std::istringstream words(line.substr(5));
        Step step;
        words >> step.number >> step.op;
        std::getline(words >> std::ws, step.name);
        steps.push_back(step);
    }
    return steps;
}

std::string faultLine(const std::string& fault, int number) {
    if (fault == "none") return "";
    if (fault == "kill") return "killstep " + std::to_string(number) + "\n";
    return "failstep " + std::to_string(number) + " " + fault + "\n";
}

std::string stepList(const std::vector<Step>& steps) {
    std::string list;
    for (size_t i = 0; i < steps.size();) {
        size_t last = i;
        while (last + 1 < steps.size() && steps[last + 1].op == steps[i].op &&
               steps[last + 1].name == steps[i].name)
            ++last;
        if (!list.empty()) list += ", ";
        list += std::to_string(steps[i].number);
        if (last > i) list += "-" + std::to_string(steps[last].number);
        list += " " + steps[i].op + " " + steps[i].name;
        i = last + 1;
    }
    return list;
}

CaseResult faultedRun(const Scenario& s, const Reference& reference, const Step& step,
                      const std::string& fault) {
    CaseResult result{step, fault, {}};
    Findings& findings = result.findings;
    auto folder = prepare(s);
    Ran ran = runIn(*folder, s.arguments, "tracesteps\n" + faultLine(fault, step.number) + s.script,
                    s.clock);
    if (fault != "none" && !ran.result.has("step " + step.text()))
        findings.push_back("step not reached: " + step.text());
    int code = ran.result.exitCode;
    if (fault == "kill" ? code != 128 + 9 : (code != 0 && code != 3))
        findings.push_back("crash: exit code " + std::to_string(code));

    // What the board's callers and the remote edition see right after the run.
    for (const char* name : bulletins)
        checkReplacedFile("bulletin torn", name, readIfThere(folder->file(name)),
                          fileBefore(s, name), fileOf(reference, name), findings);
    checkReplacedFile("hand-off torn", "horemote.dta", readIfThere(folder->file("horemote.dta")),
                      fileBefore(s, "horemote.dta"), fileOf(reference, "horemote.dta"), findings);
    if (s.standIn) {
        auto seen = readIfThere(folder->file("seen." + std::to_string(ran.pid)));
        if (seen && seen != reference.handOff)
            findings.push_back("wrong hand-off read: " + std::to_string(seen->size()) + " bytes");
    }

    size_t logBefore = readIfThere(folder->file("ehoerror.log")).value_or("").size();
    Ran next = runIn(*folder, {"LOCAL"}, nextRunScript(), s.clock);
    std::string trouble = nextRunTrouble(next, logBefore, *folder);
    if (!trouble.empty()) findings.push_back("next run fails: " + trouble);
    checkLeague(s, *folder, trouble.empty(), findings);

    std::set<std::string> allowed = gameFolderFiles();
    for (const auto& [name, bytes] : s.files)
        allowed.insert(name);
    allowed.insert("hoardy");
    allowed.insert("seen.*");
    checkNoStrayFiles(folder->path(), allowed, findings);
    return result;
}

int Tally::totalRuns() const {
    int total = 0;
    for (const auto& [fault, count] : runs)
        total += count;
    return total;
}

int Tally::totalDamaged() const {
    int total = 0;
    for (const auto& [fault, count] : damaged)
        total += count;
    return total;
}

std::string Tally::summary(const std::string& title) const {
    std::ostringstream out;
    out << title << ": " << steps.size() << " file steps, " << totalRuns() << " faulted runs, "
        << totalDamaged() << " left damage\n"
        << "  steps: " << stepList(steps) << "\n";
    for (const auto& [fault, count] : runs)
        out << "  " << fault << ": " << count << " runs, " << damaged.at(fault) << " damaged\n";
    for (const auto& [kind, count] : byKind)
        out << "  finding '" << kind << "': " << count << " runs\n";
    return out.str();
}

std::string Tally::damagedList() const {
    std::ostringstream out;
    for (const auto& c : damagedCases) {
        out << "  step " << c.step.text() << ", " << c.fault << ":";
        for (const auto& finding : c.findings)
            out << " [" << finding << "]";
        out << "\n";
    }
    return out.str();
}

Tally faultEveryStep(const Scenario& s, const Reference& reference,
                     const std::vector<std::string>& faults, int workers) {
    struct Case {
        const Step* step;
        const std::string* fault;
        CaseResult result;
    };
    std::vector<Case> cases;
    for (const auto& step : reference.steps)
        for (const auto& fault : faults)
            cases.push_back({&step, &fault, {}});
    onWorkers(cases.size(), workers, [&](size_t i, int) {
        cases[i].result = faultedRun(s, reference, *cases[i].step, *cases[i].fault);
    });

    Tally tally;
    tally.steps = reference.steps;
    for (const auto& fault : faults) {
        tally.runs[fault] = 0;
        tally.damaged[fault] = 0;
    }
    for (auto& c : cases) {
        ++tally.runs[*c.fault];
        if (c.result.findings.empty()) continue;
        ++tally.damaged[*c.fault];
        std::set<std::string> kinds;
        for (const auto& finding : c.result.findings)
            kinds.insert(findingKind(finding));
        for (const auto& kind : kinds)
            ++tally.byKind[kind];
        tally.damagedCases.push_back(std::move(c.result));
    }
    return tally;
}

int faultWorkers() {
    const char* jobs = std::getenv("EHOARDY_FAULT_JOBS");
    int n = jobs != nullptr ? std::atoi(jobs) : 0;
    return n > 0 ? n : 4;
}

void onWorkers(size_t count, int workers, const std::function<void(size_t, int)>& each) {
    std::atomic<size_t> next{0};
    std::vector<std::thread> threads;
    for (int worker = 0; worker < std::max(workers, 1); ++worker)
        threads.emplace_back([&, worker] {
            for (size_t i = next++; i < count; i = next++)
                each(i, worker);
        });
    for (auto& thread : threads)
        thread.join();
}

}  // namespace ehoardy::fault
