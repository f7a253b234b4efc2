// Every file step of whole runs failed with ENOSPC, EIO and EACCES and killed in turn, each
// followed by a normal run: the league must come out whole every time.
#include <gtest/gtest.h>

#include <iostream>

#include "fault/Nodes.h"
#include "fault/Scenarios.h"
#include "fault/StepFaults.h"

namespace ehoardy::fault {
namespace {

class EveryFileStep : public ::testing::TestWithParam<std::string> {};

TEST_P(EveryFileStep, FailedOrKilledLeavesTheLeagueWhole) {
    const Scenario& s = scenario(GetParam());
    Reference reference = referenceRun(s);
    ASSERT_TRUE(reference.ended) << s.name << ": the run without a fault does not end as planned";
    ASSERT_FALSE(reference.steps.empty());
    // The checks themselves find nothing after the run without a fault.
    CaseResult clean = faultedRun(s, reference, Step{}, "none");
    ASSERT_TRUE(clean.findings.empty()) << s.name << ": " << clean.findings.front();

    Tally tally = faultEveryStep(s, reference, stepFaults, faultWorkers());
    report(tally.summary(s.name));
    std::cout << tally.damagedList();
    EXPECT_EQ(tally.totalDamaged(), 0) << s.name << ": runs that left damage (listed above)";
}

INSTANTIATE_TEST_SUITE_P(Runs, EveryFileStep,
                         ::testing::Values("NewPlayersGame", "ExistingPlayersGame",
                                           "FirstRunOfAMonth", "SerialCaller", "MakeUpDayAtTheEnd"),
                         [](const auto& run) { return run.param; });

}  // namespace
}  // namespace ehoardy::fault
