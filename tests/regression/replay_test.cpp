// The regression folders replayed: one test per folder under tests/regression, each run as
// recorded and compared with its expected/ (tests/regression/README.md). With
// EHOARDY_REGRESSION_RECORD=1 the tests record expected/ from the runs instead.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "regression/CaseRun.h"
#include "regression/OutcomeDifference.h"
#include "regression/RecordCheck.h"
#include "regression/RegressionCase.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

const fs::path casesFolder = EHOARDY_REGRESSION_CASES;
const fs::path mismatchFolder = EHOARDY_REGRESSION_OUT;

RunSetting runSetting() {
    return {programList(EHOARDY_REGRESSION_PROGRAMS), EHOARDY_GAME_DIR};
}

bool recording() {
    const char* value = std::getenv("EHOARDY_REGRESSION_RECORD");
    return value != nullptr && std::string(value) == "1";
}

// A test name for a folder name: what is not a letter or a digit becomes _ (CMake's
// MAKE_C_IDENTIFIER does the same for the CTest names).
std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0]))) name = "_" + name;
    return name;
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (const auto& part : parts)
        text += part + "\n";
    return text;
}

// Writes both outcomes side by side under the build tree; returns where.
fs::path keepMismatch(const RegressionCase& c, const Outcome& expected, const Outcome& got,
                      const std::vector<std::string>& found) {
    fs::path folder = mismatchFolder / c.name;
    writeOutcome(expected, folder / "expected");
    writeOutcome(got, folder / "got");
    writeBytes(folder / "differences", joined(found));
    return folder;
}

void record(const RegressionCase& c, const RunSetting& setting) {
    Outcome first = runCase(c, setting);
    // A harness stop (2: the script or the clock is unusable, 3: the run could not go on)
    // is no whole run of the program.
    ASSERT_NE(first.exitCode, 2) << c.name << ": the script cannot be used\n"
                                 << first.standardError;
    ASSERT_NE(first.exitCode, 3) << c.name << ": the harness stopped the run\n"
                                 << first.standardError;
    auto unmet = unmetUntil(readBytes(c.script()), first.trace);
    ASSERT_FALSE(unmet) << c.name << ": the run never showed the text of script " << *unmet;
    auto untaken = untakenShot(readBytes(c.script()), first.shots);
    ASSERT_FALSE(untaken) << c.name << ": the run ended before script " << *untaken;
    std::vector<std::string> unsteady = differences(first, runCase(c, setting));
    ASSERT_TRUE(unsteady.empty()) << c.name << ": two runs differ, nothing recorded\n"
                                  << joined(unsteady);
    writeOutcome(first, c.expected());
    std::cout << "recorded " << c.expected().string() << "\n";
}

class Replay : public ::testing::TestWithParam<std::string> {};

TEST_P(Replay, Run) {
    RegressionCase c = loadCase(casesFolder / GetParam());
    RunSetting setting = runSetting();
    if (recording()) {
        record(c, setting);
        return;
    }
    ASSERT_TRUE(fs::exists(c.expected() / "exit"))
        << c.name << " is not recorded yet: tests/regression/record.sh " << c.name;
    fs::remove_all(mismatchFolder / c.name);  // left by an earlier replay that differed
    Outcome expected = readOutcome(c.expected());
    Outcome got = runCase(c, setting);
    std::vector<std::string> found = differences(expected, got);
    if (found.empty()) return;
    fs::path kept = keepMismatch(c, expected, got, found);
    ADD_FAILURE() << c.name << " replays differently:\n"
                  << joined(found) << "What it got is beside what it expected in " << kept.string()
                  << " (diff -r " << (kept / "expected").string() << " " << (kept / "got").string()
                  << ")";
}

INSTANTIATE_TEST_SUITE_P(Regression, Replay, ::testing::ValuesIn(caseNames(casesFolder)), testName);

}  // namespace
}  // namespace ehoardy::test

// A filter that names no case runs no test: that is a failure, not a pass.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    int result = RUN_ALL_TESTS();
    if (::testing::UnitTest::GetInstance()->test_to_run_count() == 0) {
        std::cerr << "no regression case matched\n";
        return 1;
    }
    return result;
}
