// Whole runs whose fsync, rename and unlink calls are interrupted by a signal (EINTR) every
// other time: each step tries again, as it does for every other system call, and the run
// leaves the same league as a run without interruptions.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::string caseFile(const std::string& name) {
    std::ifstream in(fs::path(EHOARDY_REGRESSION_CASES) / "month_rollover" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The variables of a run with the interrupting calls preloaded.
std::map<std::string, std::string> interruptedEnvironment() {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // A sanitized program wants its runtime first; the preloaded calls only pass through.
    return {
        {"LD_PRELOAD", EHOARDY_INTERRUPTING_CALLS},
        {"ASAN_OPTIONS", std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0"}};
}

// The first run of a month: the rollover (hoardy.tmp written, flushed, hoplayer.dta removed,
// hoardy.tmp renamed), a game, the bulletins replaced; then a serial caller's hand-off file.
RunResult runMonthStart(const GameFolder& folder, bool interrupted) {
    for (const char* name : {"hoardy.hof", "hoardy.tmp", "hoconfig.dta", "hoplayer.dta"})
        folder.write(name, caseFile(std::string("start/") + name));
    std::map<std::string, std::string> environment;
    if (interrupted) environment = interruptedEnvironment();
    environment["EHOARDY_CLOCK"] = "2026-05-02 09:00:00";
    return folder.run({"LOCAL"}, caseFile("script"), environment);
}

TEST(InterruptedCalls, EveryFileStepTriesAnInterruptedCallAgain) {
    GameFolder plain, interrupted;
    RunResult expected = runMonthStart(plain, false);
    RunResult got = runMonthStart(interrupted, true);
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    EXPECT_EQ(got.exitCode, 0) << got.err;
    EXPECT_FALSE(interrupted.exists("ehoerror.log"))
        << (interrupted.exists("ehoerror.log") ? interrupted.read("ehoerror.log") : "");
    EXPECT_EQ(got.trace, expected.trace);
    for (const char* name : {"hoardy.hof", "hoplayer.dta", "hotopten.ans", "hotopten.avt"})
        EXPECT_EQ(interrupted.read(name), plain.read(name)) << name;
    EXPECT_FALSE(interrupted.exists("hoardy.tmp"));

    // The hand-off file of a serial caller is replaced the same way.
    GameFolder handOff;
    handOff.write("hoardy", "#!/bin/sh\n");
    fs::permissions(handOff.file("hoardy"), fs::perms::owner_all);
    handOff.write("DOOR.SYS",
                  "COM1:\r\n38400\r\nx\r\nx\r\nx\r\nY\r\nx\r\nx\r\nx\r\nJANE DOE\r\nx\r\nx\r\n"
                  "x\r\nx\r\nx\r\nx\r\nx\r\nx\r\n45\r\nGR\r\n");
    RunResult handedOff = handOff.run({"DOOR.SYS"}, "", interruptedEnvironment());
    EXPECT_EQ(handedOff.exitCode, 0) << handedOff.err;
    EXPECT_FALSE(handOff.exists("ehoerror.log"));
    EXPECT_TRUE(handOff.read("horemote.dta").find("Jane Doe") != std::string::npos);
}

}  // namespace
}  // namespace ehoardy::test
