// The computer's play from given rolls: its first selection, the clean-up, the extras, the
// pass or the roll on, the finish, and what it says on the way.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>

#include "display/ScreenSetup.h"
#include "rules/Dice.h"
#include "session/ComputerTurn.h"
#include "session/DiceOnBoard.h"
#include "session/Run.h"
#include "support/GameRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;
using session::ComputerTurnEnd;

// Nine die values in row order: rows 1, 2, 3, each from column 1 to 3.
using test::Nine;
using test::shown;

class OpponentTest : public test::GameRunTest {
  protected:
    std::vector<std::string> messages() { return traceLines("message "); }
};

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + " | ";
    return text;
}

const std::string rolling = "Rolling...";
const std::string thinking = "Thinking...";
const std::string mine = "My selection.";
const std::string extras = "I'll get these, too...";
const std::string hotDog = "Hot Dog! Points on 'em all!";
// The remarks after a roll without points, by the draws 0.1, 0.5 and 0.9.
const std::string rotten = "Of all the rotten luck! Your turn.";
const std::string hoardy = "No points! Ok, I'm a little hoardy...";
const std::string livingRight = "I must not be living right! Your turn.";
// The remarks of a pass, by the same draws.
const std::string passEm = "I think I'll pass 'em...";
const std::string ratherNot = "I'd rather not risk it. Your turn.";
const std::string enough = "That's enough. Your dice...";

struct Turn {
    const char* what;
    int32_t player;
    int32_t computer;
    int16_t delay;
    // The rolls (nine draws for a fresh roll, one for each die still on the table) and the
    // draws of the remarks, in the order the turn makes them.
    const char* script;
    std::vector<std::string> said;
    ComputerTurnEnd end;
    int32_t computerAfter;
    int32_t turnPointsAfter;
    int16_t limitAfter;
    std::optional<Nine> diceAfter;
};

TEST_F(OpponentTest, WholeTurnsFromGivenRolls) {
    const Turn turns[] = {
        {"four 1s: the first three in column order are taken, the fourth stays",
         0,
         0,
         2,
         "dice 1 1 1 1 2 3 4 6 6\ndice 2 2 3 3 4 6\ndraw 0.1\n",
         {rolling, thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         0,
         1000,
         5,
         Nine{-1, -1, 2, -1, 2, 3, 3, 4, 6}},
        {"no triple and no 1: one 5, and with one die aside it rolls on",
         0,
         0,
         2,
         "dice 5 2 3 4 6 6 2 3 4\ndice 2 2 3 3 4 4 6 6\ndraw 0.5\n",
         {rolling, thinking, mine, rolling, hoardy},
         ComputerTurnEnd::playersTurn,
         0,
         50,
         5,
         Nine{-5, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"nothing else: three 3s",
         0,
         0,
         2,
         "dice 3 3 3 2 2 4 6 6 4\ndice 2 2 3 3 4 6\ndraw 0.9\n",
         {rolling, thinking, mine, rolling, livingRight},
         ComputerTurnEnd::playersTurn,
         0,
         300,
         5,
         Nine{-3, -3, -3, 2, 2, 3, 3, 4, 6}},
        {"a 1 and seven 3s: only the 1 (the 3s show seven times, not six)",
         0,
         0,
         2,
         "dice 1 3 3 3 3 3 3 3 6\ndice 2 2 3 3 4 4 6 6\ndraw 0.1\n",
         {rolling, thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         0,
         100,
         5,
         Nine{-1, 2, 2, 3, 3, 4, 4, 6, 6}},
        {"a 1 and six 3s: both; ahead, it passes and takes the 5 on the way",
         0,
         0,
         2,
         "dice 1 3 3 3 3 3 3 5 6\ndraw 0.5\n",
         {rolling, thinking, mine, extras, ratherNot},
         ComputerTurnEnd::playersTurn,
         750,
         750,
         5,
         Nine{-1, -3, -3, -3, -3, -3, -3, -5, 6}},
        {"a 1 and six 2s: six 2s as well",
         0,
         0,
         2,
         "dice 1 2 2 2 2 2 2 4 6\ndraw 0.9\n",
         {rolling, thinking, mine, enough},
         ComputerTurnEnd::playersTurn,
         500,
         500,
         5,
         Nine{-1, -2, -2, -2, -2, -2, -2, 4, 6}},
        {"a 1 and three 2s: the 2s stay",
         0,
         0,
         2,
         "dice 1 2 2 2 4 4 6 6 3\ndice 2 2 3 3 4 4 6 6\ndraw 0.1\n",
         {rolling, thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         0,
         100,
         5,
         std::nullopt},
        {"the 1 first, then the clean-up with a boast, all nine aside: the limit becomes 4",
         0,
         0,
         2,
         "dice 1 5 5 3 3 3 2 2 2\ndraw 0.5\ndice 5 2 2 3 3 4 4 6 6\ndice 2 2 3 3 4 4 6 6\n"
         "draw 0.1\n",
         {rolling, thinking, mine, "What computer could over-look these?", hotDog, rolling,
          thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         0,
         750,
         4,
         std::nullopt},
        {"at delay 0 only the remarks are shown; the boast still draws",
         0,
         0,
         0,
         "dice 1 5 5 3 3 3 2 2 2\ndraw 0.5\ndice 5 2 2 3 3 4 4 6 6\ndice 2 2 3 3 4 4 6 6\n"
         "draw 0.1\n",
         {rotten},
         ComputerTurnEnd::playersTurn,
         0,
         750,
         4,
         std::nullopt},
        {"a first selection that takes all nine leaves nothing to boast about",
         0,
         0,
         2,
         "dice 1 1 1 5 5 5 6 6 6\ndice 5 2 2 3 3 4 4 6 6\ndice 2 2 3 3 4 4 6 6\ndraw 0.9\n",
         {rolling, thinking, mine, hotDog, rolling, thinking, mine, rolling, livingRight},
         ComputerTurnEnd::playersTurn,
         0,
         2150,
         4,
         std::nullopt},
        {"nine 1s: all taken, nine fresh dice, the limit stays 5",
         0,
         0,
         2,
         "dice 1 1 1 1 1 1 1 1 1\ndice 1 1 1 5 5 5 2 3 4\ndraw 0.5\n",
         {rolling, thinking, "How sweet it is! I'll take 'em all!", rolling, thinking, mine,
          ratherNot},
         ComputerTurnEnd::playersTurn,
         4500,
         4500,
         5,
         std::nullopt},
        {"player above 9150: extras, then it risks it and rolls on",
         9200,
         0,
         2,
         "dice 1 1 1 6 6 6 2 5 4\ndice 2 3\ndraw 0.1\n",
         {rolling, thinking, mine, extras, "I've gotta risk it!", rolling, rotten},
         ComputerTurnEnd::playersTurn,
         0,
         1650,
         5,
         std::nullopt},
        {"player at 9150: the same roll is passed",
         9150,
         0,
         2,
         "dice 1 1 1 6 6 6 2 5 4\ndraw 0.1\n",
         {rolling, thinking, mine, extras, passEm},
         ComputerTurnEnd::playersTurn,
         1650,
         1650,
         5,
         std::nullopt},
        {"behind by 1300 with 700: extras reach 800, then it passes",
         5000,
         3000,
         2,
         "dice 1 1 3 3 3 3 3 3 4\ndraw 0.5\n",
         {rolling, thinking, mine, extras, ratherNot},
         ComputerTurnEnd::playersTurn,
         3800,
         800,
         5,
         std::nullopt},
        {"behind by 1350 with 650: extras give 700, so it rolls on",
         5000,
         3000,
         2,
         "dice 5 5 3 3 3 3 3 3 4\ndice 2\ndraw 0.1\n",
         {rolling, thinking, mine, extras, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         3000,
         700,
         5,
         std::nullopt},
        {"behind by exactly 1000 with 650: it passes, taking the extras",
         5000,
         3350,
         2,
         "dice 5 5 3 3 3 3 3 3 4\ndraw 0.5\n",
         {rolling, thinking, mine, extras, ratherNot},
         ComputerTurnEnd::playersTurn,
         4050,
         700,
         5,
         std::nullopt},
        {"behind by 1400 with 600 and no extras: it rolls on at once",
         5000,
         3000,
         2,
         "dice 2 2 3 3 3 3 3 3 4\ndice 2 4 6\ndraw 0.1\n",
         {rolling, thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         3000,
         600,
         5,
         std::nullopt},
        {"9500 with 400 in the turn takes a 5: 9950 is not above 9950, the turn goes on",
         0,
         9500,
         2,
         "dice 4 4 4 2 2 3 3 6 6\ndice 5 2 2 3 3 6\ndice 2 2 3 3 6\ndraw 0.1\n",
         {rolling, thinking, mine, rolling, thinking, mine, rolling, rotten},
         ComputerTurnEnd::playersTurn,
         9500,
         450,
         5,
         std::nullopt},
        {"9500 with 400 in the turn takes a 1: it wins",
         0,
         9500,
         2,
         "dice 4 4 4 2 2 3 3 6 6\ndice 1 2 2 3 3 6\n",
         {rolling, thinking, mine, rolling, thinking, mine},
         ComputerTurnEnd::win,
         9500,
         500,
         5,
         std::nullopt},
        {"past the line with points left on the table: extra damage",
         0,
         9000,
         2,
         "dice 1 1 1 5 2 2 3 3 4\n",
         {rolling, thinking, mine, "I'll get these for extra damage..."},
         ComputerTurnEnd::win,
         9000,
         1050,
         5,
         std::nullopt},
        {"9200 with 700 passes; the extra 5 makes 9950, not a win",
         0,
         9200,
         2,
         "dice 3 3 3 3 3 3 5 1 6\ndraw 0.1\n",
         {rolling, thinking, mine, extras, passEm},
         ComputerTurnEnd::playersTurn,
         9950,
         750,
         5,
         std::nullopt},
        {"9250 with 700 passes; the extra 5 passes the line: it wins",
         0,
         9250,
         2,
         "dice 3 3 3 3 3 3 5 1 6\n",
         {rolling, thinking, mine, extras},
         ComputerTurnEnd::win,
         9250,
         750,
         5,
         std::nullopt},
    };
    for (const Turn& t : turns) {
        start(t.script);
        run_->game.playerScore = t.player;
        run_->game.computerScore = t.computer;
        run_->game.delaySetting = t.delay;
        EXPECT_EQ(computersTurn(*run_), t.end) << t.what;
        EXPECT_EQ(joined(messages()), joined(t.said)) << t.what;
        EXPECT_EQ(run_->game.computerScore, t.computerAfter) << t.what;
        EXPECT_EQ(run_->game.turnPoints, t.turnPointsAfter) << t.what;
        EXPECT_EQ(run_->game.rollOnLimit, t.limitAfter) << t.what;
        EXPECT_EQ(run_->game.turnLabel, " My turn ") << t.what;
        if (t.diceAfter) {
            EXPECT_EQ(shown(grid()), shown(*t.diceAfter)) << t.what;
        }
        // Every roll and remark of the script was used, and no more.
        EXPECT_FALSE(platform_->scriptedDraw().has_value()) << t.what;
    }
}

TEST_F(OpponentTest, ExtrasAreTriplesOf3sAnd2sAndEvery1And5) {
    struct Case {
        const char* what;
        Nine before;
        bool any;
        Nine after;
    };
    const Case cases[] = {
        {"three 3s and three 2s; 4s never",
         {3, 3, 3, 2, 2, 2, 4, 4, 4},
         true,
         {13, 13, 13, 12, 12, 12, 4, 4, 4}},
        // Column order: the 3 of row 2, column 3 is the seventh met and stays.
        {"seven 3s give six, the first in column order",
         {3, 3, 3, 3, 3, 3, 3, 2, 2},
         true,
         {13, 13, 13, 13, 13, 3, 13, 2, 2}},
        {"every 1 and 5; triples of 4s and 6s stay",
         {1, 5, 4, 4, 4, 6, 6, 6, 1},
         true,
         {11, 15, 4, 4, 4, 6, 6, 6, 11}},
        {"nothing to take", {4, 4, 4, 6, 6, 6, 2, 2, 3}, false, {4, 4, 4, 6, 6, 6, 2, 2, 3}},
        {"nine 2s are more than eight: none taken",
         {2, 2, 2, 2, 2, 2, 2, 2, 2},
         false,
         {2, 2, 2, 2, 2, 2, 2, 2, 2}},
        {"selected and set-aside dice are left alone",
         {-1, 11, 5, 3, 3, 3, 2, -2, 4},
         true,
         {-1, 11, 15, 13, 13, 13, 2, -2, 4}},
    };
    start("");
    for (const Case& c : cases) {
        set(c.before);
        rules::countFaces(run_->game);
        EXPECT_EQ(pickExtras(*run_), c.any) << c.what;
        EXPECT_EQ(shown(grid()), shown(c.after)) << c.what;
    }
}

TEST_F(OpponentTest, TakingTheRestBoastsOnlyWhenItTookSomething) {
    start("draw 0.9\n");
    set({-1, -1, -1, -2, -2, -2, -3, -3, -3});
    takeTheRest(*run_);
    EXPECT_TRUE(messages().empty());

    set({-1, -1, 2, 3, -5, 4, -1, -1, -1});
    takeTheRest(*run_);
    EXPECT_EQ(shown(grid()), shown({-1, -1, 12, 13, -5, 14, -1, -1, -1}));
    EXPECT_EQ(messages(), std::vector<std::string>{"Let me get the rest of 'em..."});
}

}  // namespace
}  // namespace ehoardy
