// Failing and killing a whole scripted run at each of its file steps in turn, running the
// program again normally after it, and counting the runs that left the league damaged.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fault/LeagueChecks.h"
#include "fault/Scenarios.h"
#include "scripted/ScriptedRun.h"

namespace ehoardy::fault {

// One file step of a run as its trace lists it ("step N OP NAME").
struct Step {
    int number = 0;
    std::string op;
    std::string name;
    std::string text() const { return std::to_string(number) + " " + op + " " + name; }
};

// The run without a fault: its file steps, and what it wrote.
struct Reference {
    std::vector<Step> steps;
    std::map<std::string, std::string> files;  // the folder's files after it
    std::optional<std::string> handOff;        // what the stand-in was handed
    bool ended = false;                        // it reached its farewell or the hand-off
};
Reference referenceRun(const Scenario& scenario);

// The file steps a run's trace lists (its `tracesteps` lines), in order.
std::vector<Step> fileStepsOf(const test::RunResult& run);
// The script line that plants `fault` at step `number`: "failstep N FAULT" or "killstep N",
// with its line end; nothing for "none".
std::string faultLine(const std::string& fault, int number);
// The steps in short: runs of the same step on the same file as one "FIRST-LAST OP NAME".
std::string stepList(const std::vector<Step>& steps);

// "ENOSPC", "EIO", "EACCES" (a `failstep` of that error) or "kill" (a `killstep`); "none"
// runs without a fault.
extern const std::vector<std::string> stepFaults;

struct CaseResult {
    Step step;
    std::string fault;
    Findings findings;
};

// One run with `fault` at `step`, the normal run after it, and what they left.
CaseResult faultedRun(const Scenario& scenario, const Reference& reference, const Step& step,
                      const std::string& fault);

struct Tally {
    std::vector<Step> steps;
    std::map<std::string, int> runs;       // by fault
    std::map<std::string, int> damaged;    // by fault: runs that left a finding
    std::map<std::string, int> byKind;     // runs with a finding of each kind
    std::vector<CaseResult> damagedCases;  // in step order

    int totalRuns() const;
    int totalDamaged() const;
    // The counts, and the list of the steps.
    std::string summary(const std::string& title) const;
    // Each run that left damage: its step, its fault, its findings.
    std::string damagedList() const;
};

// Every step of the reference with every fault, on `workers` threads at once.
Tally faultEveryStep(const Scenario& scenario, const Reference& reference,
                     const std::vector<std::string>& faults, int workers);

// EHOARDY_FAULT_JOBS, or 4.
int faultWorkers();
// Calls `each(index, worker)` for every index below `count`, on `workers` threads at once;
// `worker` numbers the thread from 0, for a folder of its own.
void onWorkers(size_t count, int workers, const std::function<void(size_t, int)>& each);

}  // namespace ehoardy::fault
