// Rules of program control as tables: names, switches, numbers, configuration bounds, the
// hand-off file, and the wait of whole seconds across midnight.
#include <gtest/gtest.h>

#include "platform/Display.h"
#include "platform/script/ScriptedPlatform.h"
#include "rules/CommandLine.h"
#include "rules/Config.h"
#include "rules/HandOff.h"
#include "rules/NameCapitalisation.h"
#include "session/KeyInput.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "support/LocalRun.h"

namespace ehoardy {
namespace {

TEST(CapitaliseName, Table) {
    const std::pair<const char*, const char*> cases[] = {
        {"john mcdonald", "John McDonald"},
        {"MARY ANN SMITH", "Mary Ann Smith"},
        {"o'brien", "O'brien"},
        {"mcgee", "Mcgee"},
        {"ann-marie", "Ann-marie"},
        {"ronald  mcmc", "Ronald  McMc"},
        {"", ""},
        {"a", "A"},
        {"abcdefghijklmnopqrstuvwxyz0123", "Abcdefghijklmnopqrstuvwxy"},
    };
    for (auto [in, out] : cases)
        EXPECT_EQ(rules::capitaliseName(in), out) << in;
}

TEST(ParseSwitches, Table) {
    struct Case {
        const char* line;
        const char* path;
        int16_t init, cts;
        const char* baud;
    };
    const Case cases[] = {
        {"LOCAL /INIT", "LOCAL ", 1, 0, ""},
        {"C:\\BBS\\DOOR.SYS /INIT /B:19200", "C:\\BBS\\DOOR.SYS ", 1, 0, "19200"},
        {"/B:96 /CTS", "", 0, 1, "96 /C"},
        {"/HOME/BBS/NODE1/DOOR.SYS /INIT /CTS", "/HOME/BBS/NODE1/DOOR.SYS ", 1, 1, ""},
        {"/HOME/BBS/DOOR.SYS", "/HOME/BBS/DOOR.SYS", 0, 0, ""},
        {"/BBS/A/INIT/DOOR.SYS", "/BBS/A/INIT/DOOR.SYS", 0, 0, ""},
        {"X /B:2400", "X ", 0, 0, "2400"},
        // A switch written right after the drop file's name begins the switches.
        {"DOOR.SYS/INIT", "DOOR.SYS", 1, 0, ""},
        {"/BBS/NODE1/DOOR.SYS/INIT/CTS/B:19200", "/BBS/NODE1/DOOR.SYS", 1, 1, "19200"},
        {"C:\\BBS\\DORINFO1.DEF/B:38400", "C:\\BBS\\DORINFO1.DEF", 0, 0, "38400"},
        {"CALLINFO.BBS/CTS", "CALLINFO.BBS", 0, 1, ""},
        {"PCBOARD.SYS/INIT /B:2400", "PCBOARD.SYS", 1, 0, "2400"},
        {"/BBS/LASTUS01.DAT/INIT/CTS", "/BBS/LASTUS01.DAT", 1, 1, ""},
        {"DOOR.SYS/INIT /CTS", "DOOR.SYS", 1, 1, ""},
        // Slashes inside a path keep their meaning, also where a folder looks like a switch or
        // like a drop file's name.
        {"/BBS/NODE1/DOOR.SYS", "/BBS/NODE1/DOOR.SYS", 0, 0, ""},
        {"/BBS/INITIAL/DOOR.SYS", "/BBS/INITIAL/DOOR.SYS", 0, 0, ""},
        {"/BBS/CTS/B:/DORINFO1.DEF", "/BBS/CTS/B:/DORINFO1.DEF", 0, 0, ""},
        {"/BBS/NODE.DAT/INIT/DOOR.SYS", "/BBS/NODE.DAT/INIT/DOOR.SYS", 0, 0, ""},
        {"/BBS/DOOR.SYS/INITIAL/DOOR.SYS /INIT", "/BBS/DOOR.SYS/INITIAL/DOOR.SYS ", 1, 0, ""},
        // Only the drop files' names: LOCAL/INIT stays whole and is not LOCAL.
        {"LOCAL/INIT", "LOCAL/INIT", 0, 0, ""},
    };
    for (const Case& c : cases) {
        std::string line = c.line;
        int16_t init = 9, cts = 9;
        std::string baud;
        rules::parseSwitches(line, init, cts, baud);
        EXPECT_EQ(line, c.path) << c.line;
        EXPECT_EQ(init, c.init) << c.line;
        EXPECT_EQ(cts, c.cts) << c.line;
        EXPECT_EQ(baud, c.baud) << c.line;
    }
    // Without /B: the locked baud rate stays as it was.
    std::string line = "DOOR.SYS /INIT";
    int16_t init = 0, cts = 0;
    std::string baud = "kept";
    rules::parseSwitches(line, init, cts, baud);
    EXPECT_EQ(baud, "kept");
}

TEST(CommandLine, UpperCasedWithoutLeadingBlanks) {
    EXPECT_EQ(rules::normaliseCommandLine("  local "), "LOCAL ");
    EXPECT_EQ(rules::normaliseCommandLine("/home/bbs/Door.sys"), "/HOME/BBS/DOOR.SYS");
    EXPECT_EQ(rules::normaliseCommandLine("caf\xe9"), "CAF\xe9");
}

TEST(Numbers, ValueOfATextAndRounding) {
    const std::pair<const char*, double> values[] = {
        {"12", 12}, {"  -3", -3}, {"2.5 games", 2.5}, {"abc", 0},   {"", 0},
        {"+7", 7},  {".5", 0.5},  {"- 4", 0},         {"3.5", 3.5}, {"10x", 10},
    };
    for (auto [text, value] : values)
        EXPECT_DOUBLE_EQ(numericValue(text), value) << text;
    const std::pair<double, int16_t> rounded[] = {
        {2.5, 2}, {3.5, 4},    {-2.5, -2},     {0.5, 0},
        {1.5, 2}, {2.4999, 2}, {99999, 32767}, {-99999, -32768},
    };
    for (auto [value, result] : rounded)
        EXPECT_EQ(roundHalfEven16(value), result) << value;
    EXPECT_EQ(numberText(45), " 45");
    EXPECT_EQ(numberText(-1), "-1");
    EXPECT_EQ(numberField(45), " 45 ");
}

TEST(Config, BoundsAreAppliedToTheText) {
    struct Case {
        const char* games;
        const char* makeUps;
        const char* gamesAfter;
        const char* makeUpsAfter;
        int16_t allowed;
    };
    const Case cases[] = {
        {"-3", "-1", "1", "0", 1},      {"0", "0", "0", "0", 0},
        {"12", "15", "10", "10", 10},   {"2.5", "2", "2.5", "2", 2},
        {"3.5", "2", "3.5", "2", 4},    {"many", "x", "many", "x", 0},
        {"10.4", "10", "10", "10", 10}, {"10", "10.5", "10", "10", 10},
    };
    for (const Case& c : cases) {
        rules::Config config;
        config.lines[4] = c.games;
        config.lines[5] = c.makeUps;
        config.applyBounds();
        EXPECT_EQ(config.lines[4], c.gamesAfter) << c.games;
        EXPECT_EQ(config.lines[5], c.makeUpsAfter) << c.makeUps;
        EXPECT_EQ(config.gamesAllowed(), c.allowed) << c.games;
    }
}

class WithRun : public ::testing::Test {
  protected:
    std::unique_ptr<platform::script::ScriptedPlatform> platform_;
    std::unique_ptr<test::LocalRun> run_;

    void start(const std::string& clock) {
        auto begin = platform::script::parseClockStart(clock);
        ASSERT_TRUE(begin);
        platform_ = std::make_unique<platform::script::ScriptedPlatform>(
            std::vector<platform::script::ScriptLine>{}, *begin, ".",
            platform::makeDisplay("headless"));
        run_ = std::make_unique<test::LocalRun>(*platform_);
    }
};

TEST_F(WithRun, HandOffFileLines) {
    start("2026-05-14 10:00:30");
    rules::CallerInfo& c = run_->caller.info;
    c.setDropFilePath("C:\\BBS\\CALLINFO.BBS");
    c.setFirstName("Jane");
    c.setFullName("Jane Doe");
    c.setConnection("2400");
    c.comPort = 1;
    c.localDisplay = -1;
    c.minutesLeft = 30;
    c.emulation = 1;
    run_->caller.switches.initFossil = 1;
    run_->caller.switches.lockedBaud = "19200";
    std::string expected = "C:\\BBS\\CALLINFO.BBS" + std::string(21, ' ') + "\r\n" +
                           "Jane           \r\n" + "Jane Doe                 \r\n" + "2400 \r\n" +
                           " 1 \r\n" + "-1 \r\n" + " 30 \r\n" + " 1 \r\n" + " 1 \r\n" + " 0 \r\n" +
                           "19200\r\n";
    EXPECT_EQ(rules::handOffText(run_->caller.info, run_->caller.switches), expected);
    c.setDropFilePath(std::string(60, 'P'));
    EXPECT_EQ(rules::handOffText(run_->caller.info, run_->caller.switches).substr(0, 42),
              std::string(40, 'P') + "\r\n");
}

TEST_F(WithRun, WaitSecondsAcrossMidnight) {
    start("2026-05-14 23:59:59");
    waitSeconds(*run_, 2);
    platform::ClockReading after = platform_->readClock();
    EXPECT_EQ(after.date(), "05-15-2026");
    EXPECT_EQ(after.timeOfDay(), "00:00:01");
}

TEST_F(WithRun, WaitSecondsWaitsAtLeastTheSeconds) {
    start("2026-05-14 10:00:30");
    double before = platform_->secondsSinceMidnight();
    waitSeconds(*run_, 3);
    double elapsed = platform_->secondsSinceMidnight() - before;
    EXPECT_GE(elapsed, 3.0);
    EXPECT_LT(elapsed, 3.1);
}

}  // namespace
}  // namespace ehoardy
