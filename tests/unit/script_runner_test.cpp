// When the lines of a script take effect in the scripted mode: input lines wait for their
// read, the others act at once, until and wait hold back, the virtual clock, clicks, injected
// failures, the harness stop and the shots.
#include <gtest/gtest.h>
#include <png.h>

#include <cerrno>
#include <cmath>
#include <filesystem>
#include <vector>

#include "platform/PlatformFactory.h"
#include "platform/RunEnd.h"
#include "platform/script/ScriptRunner.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using platform::FileOp;
using platform::HarnessStop;
using platform::script::ScriptError;

// Reads the keyboard until a key comes, at most `limit` times; the number of reads it took,
// or 0 when none came.
int readsUntilKey(platform::Platform& platform, const std::string& want, int limit = 100000) {
    for (int reads = 1; reads <= limit; ++reads) {
        auto key = platform.readKey();
        if (key.empty()) continue;
        EXPECT_EQ(key, want);
        return reads;
    }
    return 0;
}

TEST(ScriptRunner, LinesWithoutInputActAtOnce) {
    auto platform =
        test::scriptedPlatform("dice 3\ndraw 0.25\nfail open a.txt EIO\nmouse 10 20 1\nkey a\n");
    EXPECT_EQ(platform->scriptedDraw(), 2.5 / 6);
    EXPECT_EQ(platform->scriptedDraw(), 0.25);
    EXPECT_EQ(platform->scriptedDraw(), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "a.txt"), EIO);
    auto mouse = platform->mouseRead();
    EXPECT_EQ(mouse.horizontal, 10);
    EXPECT_EQ(mouse.vertical, 20);
    EXPECT_EQ(mouse.buttons, 1);
}

TEST(ScriptRunner, LinesAfterAnInputActRightAfterItIsTaken) {
    auto keys = test::scriptedPlatform("key a b\ndice 4\n");
    EXPECT_EQ(keys->scriptedDraw(), std::nullopt);
    EXPECT_EQ(keys->readKey(), "a");
    EXPECT_EQ(keys->scriptedDraw(), std::nullopt);  // the line still has a key to give
    EXPECT_EQ(keys->readKey(), "b");
    EXPECT_EQ(keys->scriptedDraw(), 3.5 / 6);

    auto line = test::scriptedPlatform("type Ann Lee\ndice 2\n");
    EXPECT_EQ(line->scriptedDraw(), std::nullopt);
    EXPECT_EQ(line->readLine(), "Ann Lee");
    EXPECT_EQ(line->scriptedDraw(), 1.5 / 6);

    auto click = test::scriptedPlatform("click 5 6\ndice 1\n");
    EXPECT_EQ(click->scriptedDraw(), std::nullopt);
    EXPECT_EQ(click->mouseRead().buttons, 1);
    EXPECT_EQ(click->scriptedDraw(), 0.5 / 6);
}

TEST(ScriptRunner, InputIsGivenOnlyToTheReadOfItsKind) {
    auto platform = test::scriptedPlatform("type Bob\nkey x\n");
    EXPECT_EQ(platform->readKey(), "");
    EXPECT_EQ(platform->readLine(), "Bob");
    EXPECT_EQ(platform->readKey(), "x");
    EXPECT_EQ(platform->readKey(), "");
}

TEST(ScriptRunner, UntilWaitsForTextShownAfterThePreviousUntilWasMet) {
    auto platform = test::scriptedPlatform("until Hello\nkey x\nuntil World\nkey y\n");
    auto& trace = platform->trace();
    EXPECT_EQ(platform->readKey(), "");
    trace.text(1, 1, 15, 0, false, "World");  // before Hello: does not count for World
    trace.message("Hello");                   // messages are not shown texts
    EXPECT_EQ(platform->readKey(), "");
    trace.platformText(2, 2, "say Hello there");
    EXPECT_EQ(platform->readKey(), "x");
    EXPECT_EQ(platform->readKey(), "");
    platform->console().write("Hello World", 15, 0, true);
    EXPECT_EQ(platform->readKey(), "y");
}

TEST(ScriptRunner, TextShownBeforeTheKeyIsTakenCountsForTheNextUntil) {
    auto platform = test::scriptedPlatform("until A\nkey x\nuntil B\nkey y\n");
    platform->trace().text(1, 1, 15, 0, false, "A");
    platform->readClock();  // the until is met; the key waits for its read
    platform->trace().text(1, 1, 15, 0, false, "B");
    EXPECT_EQ(platform->readKey(), "x");
    EXPECT_EQ(platform->readKey(), "y");
}

TEST(ScriptRunner, TheEventThatMeetsAnUntilDoesNotMeetTheNext) {
    auto platform = test::scriptedPlatform("until Your Turn\nkey x\nuntil Turn\nkey y\n");
    platform->trace().text(3, 36, 15, 1, false, "Your Turn");
    EXPECT_EQ(platform->readKey(), "x");
    EXPECT_EQ(platform->readKey(), "");
    platform->trace().text(3, 36, 15, 1, false, " My turn ");  // case matters
    EXPECT_EQ(platform->readKey(), "");
    platform->trace().text(3, 36, 15, 1, false, "Your Turn");
    EXPECT_EQ(platform->readKey(), "y");
}

TEST(ScriptRunner, WaitLetsItsSecondsPassBeforeTheNextLine) {
    auto platform = test::scriptedPlatform("wait 2\nkey a\nwait 1.5\nkey b\n");
    EXPECT_EQ(readsUntilKey(*platform, "a"), 200);  // 10 ms a read
    EXPECT_EQ(readsUntilKey(*platform, "b"), 150);

    auto clockOnly = test::scriptedPlatform("wait 1\ndice 5\n");
    for (int reads = 0; reads < 99; ++reads)
        clockOnly->readClock();
    EXPECT_EQ(clockOnly->scriptedDraw(), std::nullopt);
    clockOnly->readClock();
    EXPECT_EQ(clockOnly->scriptedDraw(), 4.5 / 6);
}

TEST(ScriptRunner, EveryPollMovesTheClockBy10Ms) {
    auto platform = test::scriptedPlatform("key a\n");
    auto first = platform->readClock();
    EXPECT_EQ(first.date(), "05-14-2026");
    EXPECT_EQ(first.timeOfDay(), "10:00:30");
    EXPECT_NEAR(first.secondsSinceMidnight, 36030.01, 1e-9);
    platform->readKey();
    platform->mouseRead();
    platform->readKey();
    auto last = platform->readClock();
    EXPECT_NEAR(last.secondsSinceMidnight - first.secondsSinceMidnight, 0.04, 1e-9);
}

struct ClockCase {
    const char* start;
    int reads;
    const char* date;
    const char* time;
    double seconds;
};

TEST(ScriptRunner, ClockRollsOverMidnightMonthsAndYears) {
    const ClockCase cases[] = {
        {"2026-05-14 23:59:59", 99, "05-14-2026", "23:59:59", 86399.99},
        {"2026-05-14 23:59:59", 100, "05-15-2026", "00:00:00", 0.0},
        {"2026-05-31 23:59:59", 150, "06-01-2026", "00:00:00", 0.5},
        {"2026-12-31 23:59:59", 100, "01-01-2027", "00:00:00", 0.0},
        {"2028-02-28 23:59:59", 100, "02-29-2028", "00:00:00", 0.0},
        {"2027-02-28 23:59:59", 100, "03-01-2027", "00:00:00", 0.0},
        {"2026-01-01 00:00:00", 6000, "01-01-2026", "00:01:00", 60.0},
    };
    for (const auto& c : cases) {
        auto platform = test::scriptedPlatform("", c.start);
        platform::ClockReading reading;
        for (int i = 0; i < c.reads; ++i)
            reading = platform->readClock();
        EXPECT_EQ(reading.date(), c.date) << c.start << " + " << c.reads;
        EXPECT_EQ(reading.timeOfDay(), c.time) << c.start << " + " << c.reads;
        EXPECT_NEAR(reading.secondsSinceMidnight, c.seconds, 1e-6) << c.start << " + " << c.reads;
    }
}

TEST(ScriptRunner, ClockStartMustBeADateAndATime) {
    const char* bad[] = {"",
                         "2026-05-14",
                         "2026-05-14 10:00",
                         "2026-13-01 10:00:00",
                         "2026-02-30 10:00:00",
                         "2026-05-14 24:00:00",
                         "2026-05-14 10:60:00",
                         "2026-05-14 10:00:60",
                         "2026-05-14 10:00:00x",
                         "14.05.2026 10:00:00"};
    for (const char* text : bad)
        EXPECT_EQ(platform::script::parseClockStart(text), std::nullopt) << text;
    EXPECT_NE(platform::script::parseClockStart("2026-05-14 10:00:30"), std::nullopt);
}

TEST(ScriptRunner, TheEnvironmentChoosesTheScriptAndTheClockStart) {
    test::TempFolder folder;
    test::writeFile("run.script", "# two keys\nkey a\nkey Enter\n");
    platform::Environment environment;
    environment.video = "headless";
    environment.script = "run.script";
    auto choice = platform::makePlatform(environment);
    ASSERT_EQ(choice.error, "");
    auto reading = choice.platform->readClock();
    EXPECT_EQ(reading.date(), "05-14-2026");
    EXPECT_EQ(reading.timeOfDay(), "10:00:30");
    EXPECT_EQ(choice.platform->readKey(), "a");
    EXPECT_EQ(choice.platform->readKey(), "\r");

    environment.clock = "1999-12-31 23:59:58";
    auto late = platform::makePlatform(environment);
    ASSERT_EQ(late.error, "");
    EXPECT_EQ(late.platform->readClock().timeOfDay(), "23:59:58");

    environment.clock = "tomorrow";
    EXPECT_NE(platform::makePlatform(environment).error, "");

    environment.clock.clear();
    test::writeFile("bad.script", "key a\n\nkey Nope\n");
    environment.script = "bad.script";
    auto bad = platform::makePlatform(environment);
    EXPECT_EQ(bad.error.rfind("bad.script:3: ", 0), 0u) << bad.error;
}

TEST(ScriptRunner, ClickHoldsTheButtonForOneReadOfTheMouse) {
    auto platform = test::scriptedPlatform("click 100 200\nkey a\n");
    EXPECT_EQ(platform->readKey(), "");  // the click comes first
    auto pressed = platform->mouseRead();
    EXPECT_EQ(pressed.horizontal, 100);
    EXPECT_EQ(pressed.vertical, 200);
    EXPECT_EQ(pressed.buttons, 1);
    auto released = platform->mouseRead();
    EXPECT_EQ(released.horizontal, 100);
    EXPECT_EQ(released.vertical, 200);
    EXPECT_EQ(released.buttons, 0);
    EXPECT_EQ(platform->readKey(), "a");

    auto held = test::scriptedPlatform("mouse 5 6 2\n");
    EXPECT_EQ(held->mouseRead().buttons, 2);
    EXPECT_EQ(held->mouseRead().buttons, 2);  // a mouse line holds its buttons
}

TEST(ScriptRunner, NomouseRemovesTheDriverOnlyBeforeAnyInput) {
    EXPECT_TRUE(test::scriptedPlatform("key a\n")->mouseDriverInstalled());
    EXPECT_FALSE(test::scriptedPlatform("nomouse\nkey a\n")->mouseDriverInstalled());
    EXPECT_FALSE(
        test::scriptedPlatform("dice 2\nuntil x\nnomouse\nkey a\n")->mouseDriverInstalled());
    struct Case {
        const char* script;
        int line;
    };
    const Case late[] = {
        {"key a\nnomouse\n", 2}, {"type x\n\nnomouse\n", 3}, {"click 1 1\nnomouse\n", 2}};
    for (const auto& c : late) {
        try {
            test::scriptedPlatform(c.script);
            ADD_FAILURE() << "accepted " << c.script;
        } catch (const ScriptError& error) {
            EXPECT_EQ(error.lineNumber, c.line) << c.script;
        }
    }
}

TEST(ScriptRunner, FailCountsItsStepsAndStarMatchesAnyFile) {
    auto platform = test::scriptedPlatform(
        "fail open a.txt EACCES 2\nfail create * ENOSPC 2\nfail open b.txt EIO\nfail open b.txt "
        "ENOENT\n");
    EXPECT_EQ(platform->injectedFailure(FileOp::create, "a.txt"), ENOSPC);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "c.txt"), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::append, "a.txt"), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "a.txt"), EACCES);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "a.txt"), EACCES);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "a.txt"), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::create, "hoardy.tmp"), ENOSPC);
    EXPECT_EQ(platform->injectedFailure(FileOp::create, "a.txt"), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "b.txt"), EIO);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "b.txt"), ENOENT);
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "b.txt"), std::nullopt);

    // A name matches the file step's name or its last path component.
    auto inFolder = test::scriptedPlatform("fail open hoplayer.dta EIO 2\n");
    EXPECT_EQ(inFolder->injectedFailure(FileOp::open, "board/hoplayer.dta"), EIO);
    EXPECT_EQ(inFolder->injectedFailure(FileOp::open, "hoplayer.dta"), EIO);
    EXPECT_EQ(inFolder->injectedFailure(FileOp::open, "board/hoplayer.dta"), std::nullopt);
}

TEST(ScriptRunner, StepNumbersCountEveryFileStepAndFailstepFailsOneOfThem) {
    auto platform =
        test::scriptedPlatform("failstep 2 ENOSPC\nfailstep 4 EIO\nfail write a.txt EACCES\n");
    EXPECT_EQ(platform->injectedFailure(FileOp::open, "a.txt"), std::nullopt);
    EXPECT_EQ(platform->injectedFailure(FileOp::read, "a.txt"), ENOSPC);
    // A fail line for the kind and file is used at its own step, not spent on another's.
    EXPECT_EQ(platform->injectedFailure(FileOp::write, "a.txt"), EACCES);
    EXPECT_EQ(platform->injectedFailure(FileOp::flush, "b.txt"), EIO);
    EXPECT_EQ(platform->injectedFailure(FileOp::write, "a.txt"), std::nullopt);

    platform::Framebuffer frame;
    platform::MouseDriver mouse;
    platform::script::ScriptRunner runner(
        platform::script::parseScript("killstep 3\nstopstep 2\ntracesteps\n"), 0, ".", frame,
        mouse);
    EXPECT_TRUE(runner.tracingSteps());
    EXPECT_EQ(runner.stepNumber(), 0);
    runner.injectedFailure(FileOp::lock, "hoardy.lck");
    runner.injectedFailure(FileOp::open, "hoplayer.dta");
    EXPECT_EQ(runner.stepNumber(), 2);
    EXPECT_TRUE(runner.stopsAt(2));
    EXPECT_FALSE(runner.killsAt(2));
    EXPECT_TRUE(runner.killsAt(3));
    EXPECT_FALSE(runner.stopsAt(3));
}

// However long the wait (one of 1e300 seconds overflowed the clock's milliseconds, found by the
// script's fuzz target), the run stops at the limit.
TEST(ScriptRunner, HarnessStopsARunAfter48VirtualHours) {
    for (const char* seconds : {"200000", "1e300", "99999999999999999999"}) {
        platform::Framebuffer frame;
        platform::MouseDriver mouse;
        // Still waiting when the limit comes: the wait is longer than the limit.
        platform::script::ScriptRunner runner(
            platform::script::parseScript(std::string("wait ") + seconds + "\nkey a\n"), 0, ".",
            frame, mouse);
        const int64_t limitPolls = 48LL * 3600 * 100;
        int64_t polls = 0;
        try {
            for (; polls <= limitPolls + 10; ++polls)
                runner.poll();
            ADD_FAILURE() << "still running after 48 hours, wait " << seconds;
        } catch (const HarnessStop& stop) {
            EXPECT_EQ(stop.reason, "script exhausted");
            EXPECT_EQ(polls, limitPolls) << seconds;  // the poll that would pass 48 hours
        }
    }
}

TEST(ScriptRunner, WaitsWithoutScriptLeftAreStopped) {
    auto exhausted = test::scriptedPlatform("key a\n");
    EXPECT_NO_THROW(exhausted->untimedWait());
    EXPECT_EQ(exhausted->readKey(), "a");
    EXPECT_THROW(exhausted->untimedWait(), HarnessStop);
    EXPECT_THROW(exhausted->readLine(), HarnessStop);
}

// The shot as libpng reads it back: its size and the RGB of every pixel.
struct Picture {
    unsigned width = 0, height = 0;
    bool rgb = false;
    std::vector<uint8_t> pixels;
    uint32_t at(unsigned x, unsigned y) const {
        size_t i = (static_cast<size_t>(y) * width + x) * 3;
        return (uint32_t{pixels[i]} << 16) | (uint32_t{pixels[i + 1]} << 8) | pixels[i + 2];
    }
};

Picture readPng(const std::string& path) {
    Picture picture;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return picture;
    picture.width = image.width;
    picture.height = image.height;
    picture.rgb = image.format == PNG_FORMAT_RGB;
    image.format = PNG_FORMAT_RGB;
    picture.pixels.resize(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        picture.pixels.clear();
    return picture;
}

TEST(ScriptRunner, ShotsWriteTheScreenAsA640By350Png) {
    test::TempFolder folder;
    std::filesystem::create_directory("shots");
    std::filesystem::create_directory("elsewhere");
    auto platform = test::scriptedPlatform("key x\nshot board.png\nshot elsewhere/copy.png\n",
                                           test::defaultClockStart, "shots");
    auto& frame = platform->framebuffer();
    frame.palette[0] = 0;
    frame.palette[5] = 20;  // AA 55 00
    frame.palette[2] = 63;
    frame.palette[14] = 62;
    frame.at(10, 20) = 5;
    frame.at(639, 349) = 2;
    frame.at(639, 0) = 14;
    EXPECT_FALSE(std::filesystem::exists("shots/board.png"));  // taken when reached
    EXPECT_EQ(platform->readKey(), "x");
    for (const char* path : {"shots/board.png", "elsewhere/copy.png"}) {
        auto picture = readPng(path);
        EXPECT_EQ(picture.width, 640u) << path;
        EXPECT_EQ(picture.height, 350u) << path;
        EXPECT_TRUE(picture.rgb) << path;
        ASSERT_FALSE(picture.pixels.empty()) << path;
        EXPECT_EQ(picture.at(10, 20), 0xAA5500u) << path;
        EXPECT_EQ(picture.at(639, 349), 0xFFFFFFu) << path;
        EXPECT_EQ(picture.at(639, 0), 0xFFFF55u) << path;
        EXPECT_EQ(picture.at(0, 0), 0x000000u) << path;
    }
}

}  // namespace
}  // namespace ehoardy
