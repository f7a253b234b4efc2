// The mouse layer over the scripted driver: the presence check, the reset, ranges that hold
// the pointer, and the driver's show and hide counting.
#include <gtest/gtest.h>

#include "display/Mouse.h"
#include "platform/MouseDriver.h"
#include "support/Scripted.h"

namespace ehoardy {
namespace {

using platform::MouseDriver;

TEST(MouseLayer, WithoutADriverTheResetGivesZeroAndLeavesTheDriverAlone) {
    auto platform = test::scriptedPlatform("nomouse\n");
    // Were the driver reset, the pointer would go back to the middle of the screen.
    platform->mouseSetPosition(12, 34);
    display::Mouse mouse(*platform);
    EXPECT_EQ(mouse.reset(), 0);
    auto reading = platform->mouseRead();
    EXPECT_EQ(reading.horizontal, 12);
    EXPECT_EQ(reading.vertical, 34);
}

TEST(MouseLayer, AnInstalledDriverAnswersTheReset) {
    auto platform = test::scriptedPlatform("");
    display::Mouse mouse(*platform);
    mouse.setHorizontalRange(0, 100);
    mouse.setPosition(12, 34);
    EXPECT_EQ(mouse.reset(), 1);
    auto reading = mouse.read();
    EXPECT_EQ(reading.horizontal, 320);
    EXPECT_EQ(reading.vertical, 175);
    mouse.setPosition(639, 349);  // the reset gave the full ranges back
    EXPECT_EQ(mouse.read().horizontal, 639);
    EXPECT_EQ(mouse.read().vertical, 349);
}

// A driver that is installed but answers the reset with something other than -1.
class OddDriverPlatform : public platform::script::ScriptedPlatform {
  public:
    using ScriptedPlatform::ScriptedPlatform;
    int mouseReset() override { return 0; }
};

TEST(MouseLayer, AResetAnswerOtherThanMinusOneCountsAsNoDriver) {
    OddDriverPlatform platform(platform::script::parseScript(""),
                               *platform::script::parseClockStart(test::defaultClockStart), ".",
                               platform::makeDisplay("headless"));
    display::Mouse mouse(platform);
    EXPECT_EQ(mouse.reset(), 0);
}

TEST(MouseLayer, ReadGivesPositionAndButtonsOfTheScript) {
    auto platform = test::scriptedPlatform("mouse 100 200 2\n");
    display::Mouse mouse(*platform);
    auto reading = mouse.read();
    EXPECT_EQ(reading.horizontal, 100);
    EXPECT_EQ(reading.vertical, 200);
    EXPECT_EQ(reading.buttons, 2);
}

TEST(MouseLayer, GameRangesKeepThePointerOffTheStatusLineUntilTheNextReset) {
    auto platform = test::scriptedPlatform("mouse 300 345\nkey a\nmouse 300 345\n");
    display::Mouse mouse(*platform);
    ASSERT_EQ(mouse.reset(), 1);
    mouse.setHorizontalRange(0, 639);
    mouse.setVerticalRange(0, 335);
    mouse.setPosition(0, 0);
    EXPECT_EQ(mouse.read().vertical, 0);
    ASSERT_EQ(platform->readKey(), "a");  // the second mouse line now moves the pointer
    EXPECT_EQ(mouse.read().vertical, 335);
    mouse.reset();
    mouse.setPosition(300, 345);
    EXPECT_EQ(mouse.read().vertical, 345);
}

struct RangeCase {
    const char* name;
    int minH, maxH, minV, maxV;
    int toH, toV;
    int wantH, wantV;
};

TEST(MouseDriver, RangesClampEveryPosition) {
    const RangeCase cases[] = {
        {"inside", 0, 639, 0, 335, 100, 200, 100, 200},
        {"below the range", 0, 639, 0, 335, 100, 349, 100, 335},
        {"left of the range", 50, 600, 10, 300, 0, 0, 50, 10},
        {"right of the range", 50, 600, 10, 300, 639, 349, 600, 300},
        {"range given backwards", 600, 50, 300, 10, 700, -5, 600, 10},
        {"a single point", 7, 7, 9, 9, 100, 100, 7, 9},
    };
    for (const auto& c : cases) {
        MouseDriver driver;
        driver.reset();
        driver.setHorizontalRange(c.minH, c.maxH);
        driver.setVerticalRange(c.minV, c.maxV);
        driver.setPosition(c.toH, c.toV);
        EXPECT_EQ(driver.read().horizontal, c.wantH) << c.name;
        EXPECT_EQ(driver.read().vertical, c.wantV) << c.name;
        driver.hostMoved(c.toH, c.toV);  // the host pointer is held inside the ranges too
        EXPECT_EQ(driver.read().horizontal, c.wantH) << c.name << ", host";
        EXPECT_EQ(driver.read().vertical, c.wantV) << c.name << ", host";
    }
}

TEST(MouseDriver, SettingARangeMovesAPointerOutsideIt) {
    MouseDriver driver;
    driver.reset();
    driver.setPosition(600, 340);
    driver.setVerticalRange(0, 335);
    driver.setHorizontalRange(0, 500);
    EXPECT_EQ(driver.read().vertical, 335);
    EXPECT_EQ(driver.read().horizontal, 500);
}

TEST(MouseDriver, PointerShowsOnceShowHasCaughtUpWithHide) {
    MouseDriver driver;
    driver.reset();
    EXPECT_FALSE(driver.pointerVisible());  // hidden after a reset
    driver.show();
    EXPECT_TRUE(driver.pointerVisible());
    driver.hide();
    driver.hide();
    driver.show();
    EXPECT_FALSE(driver.pointerVisible());
    driver.show();
    EXPECT_TRUE(driver.pointerVisible());
    driver.show();  // a show too many is not saved up
    driver.hide();
    EXPECT_FALSE(driver.pointerVisible());
    driver.show();
    driver.reset();
    EXPECT_FALSE(driver.pointerVisible());
}

}  // namespace
}  // namespace ehoardy
