// Whole games through the scripted mode: wins and losses with their bookings read back from
// the player file as bytes, banking at the line, the lucky roll, no points, the forfeits, the
// daily allowance, the make-up days, the mouse and Alt+M.
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

// ---- The player file's bytes, written out by hand ----

std::string le(int64_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((static_cast<uint64_t>(value) >> (8 * i)) & 0xFF);
    return out;
}

struct Stored {
    std::string name;
    std::string date = "          ";
    int32_t monthScore = 0;
    uint32_t daysMask = 0;
    int16_t daysPlayed = 0;
    int16_t gamesToday = 0;
    int16_t makeUpsToday = 0;
    int32_t wonLost = 0;

    std::string bytes() const {
        std::string padded = name + std::string(25 - name.size(), ' ');
        return padded + date + le(monthScore, 4) + le(daysMask, 4) + le(daysPlayed, 2) +
               le(gamesToday, 2) + le(makeUpsToday, 2) + le(wonLost, 4);
    }
};

uint32_t day(int d) {
    return 1u << (d - 1);
}

// ---- Pieces of scripts ----

const std::string nineOnes = "dice 1 1 1 1 1 1 1 1 1\n";

// From the main menu into a game; the coin decides who begins (above 0.5 the player).
std::string intoGame(const char* coin) {
    return std::string("type ann lee\nuntil Select:\ndraw ") + coin + "\nkey 1\n";
}

std::string selectAll(const char* endKey) {
    return std::string("until Make your selection(s)\nkey A\nkey ") + endKey + "\n";
}

// A turn of the player's from its first roll: three times nine 1s, then three more 1s, all
// selected and banked with "E": 10000.
const std::string playerWinsTurn =
    nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") +
    "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" +
    "dice 1 1 1 2 2 3 3 4 6\n" + selectAll("E") + "until You beat me, human!\n";

// A turn of the computer's: one 5, then eight dice without points and a remark.
const std::string computerScoresNothing =
    "dice 5 2 2 3 3 4 4 6 6\ndice 2 2 3 3 4 4 6 6\ndraw 0.5\n";

// A roll of the player's with one 1, answered with a forfeit without the penalty.
const std::string forfeitNextTurn =
    "dice 1 2 2 3 3 4 4 6 6\nuntil Make your selection(s)\nkey Q\n"
    "until Quit and forfeit game? (y/N)\nkey Y\n";

const std::string noHighScoresNoHallOfFame =
    "until Game over. View High Scores? (Y/n)\nkey N\nuntil View Hall of Fame? (y/N)\nkey N\n";

const std::string annLee = "Ann Lee";

void expectCleanEnd(const RunResult& r, const std::string& what) {
    EXPECT_EQ(r.exitCode, 0) << what << r.err;
    EXPECT_EQ(r.err.find("script exhausted"), std::string::npos) << what;
    EXPECT_EQ(r.findPart("message No action for 3+ min!"), -1) << what;
    EXPECT_GE(r.findPart("Thanks for playing, "), 0) << what;
    ASSERT_FALSE(r.trace.empty()) << what;
    EXPECT_EQ(r.trace.back(), "exit 0") << what;
}

// ---- Wins and losses ----

TEST(Game, APlayersWinIsBookedIntoTheRecord) {
    GameFolder folder;
    RunResult r =
        folder.run({"LOCAL"}, intoGame("0.9") + playerWinsTurn +
                                  "until Play again? (Y/n)\nkey N\n" + noHighScoresNoHallOfFame);
    expectCleanEnd(r, "");
    EXPECT_TRUE(r.has("text 1 49 15 5 1 [ Your Turn ]"));
    EXPECT_TRUE(r.has("text 2 14 0 4 0 Ann Lee"));  // (34 - 7) / 2 rounded to even
    EXPECT_TRUE(r.has("text 6 22 0 4 0 10,000"));
    EXPECT_TRUE(r.has("text 9 21 0 4 0  1 / 0"));
    EXPECT_TRUE(r.has("text 8 22 0 4 0 5,000"));
    Stored expected{annLee, "05-14-2026", 5000, day(14), 1, 1, 0, 512};
    EXPECT_EQ(folder.read("hoplayer.dta"), expected.bytes());
    // "N" at the question clears the offer of make-up days.
    EXPECT_EQ(r.findPart("Available Make-up days"), -1);
}

TEST(Game, AComputersWinIsBookedAsALoss) {
    GameFolder folder;
    Stored other{"Bo Diddley", "05-10-2026", 2500, day(10), 1, 1, 0, 512};
    Stored before{annLee, "05-13-2026", 10000, day(13), 1, 3, 1, 512};
    folder.write("hoplayer.dta", other.bytes() + before.bytes());
    // Nine 1s three times (9000), then three 1s pass the line and the 5 is taken as extra.
    std::string script = intoGame("0.3") + nineOnes + nineOnes + nineOnes +
                         "dice 1 1 1 5 2 2 3 3 4\n" + "until I win! I win!\n" +
                         "until Play again? (Y/n)\nkey N\n" + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    int extra = r.find("message I'll get these for extra damage...");
    ASSERT_GE(extra, 0);
    EXPECT_GE(r.find("text 7 22 0 4 0 10,050", extra), 0);
    // The sum is padded to seven characters: one blank before 10,050.
    EXPECT_GE(r.find("text 21 52 15 13 0  10,050", extra), 0);
    // The message line centres on columns 33 to 80, halves to even.
    EXPECT_TRUE(r.has("text 3 51 15 1 1 Rolling..."));
    EXPECT_TRUE(r.has("text 3 50 15 1 1 Thinking..."));
    // 10000 + 47500 - 5 x 10050; the day's counters start afresh on a new day.
    Stored after{annLee, "05-14-2026", 7250, day(13) | day(14), 2, 1, 0, 513};
    EXPECT_EQ(folder.read("hoplayer.dta"), other.bytes() + after.bytes());
}

TEST(Game, AWinAtTheLineAndABankJustShortOfIt) {
    struct Case {
        const char* lastDie;  // the die of the second turn, selected and banked
        bool wins;
    };
    const Case cases[] = {{"1", true}, {"5", false}};
    for (const Case& c : cases) {
        GameFolder folder;
        // First turn: 9000 and then 900 banked (9900 is not above 9950).
        std::string script = intoGame("0.9") + nineOnes + selectAll("Enter") +
                             "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") +
                             "until Lucky!\nkey R\n" + nineOnes + selectAll("Enter") +
                             "until Lucky!\nkey R\n" + "dice 3 3 3 6 6 6 2 2 4\n" + selectAll("E") +
                             computerScoresNothing + "dice " + c.lastDie +
                             " 2 2 3 3 4 4 6 6\nuntil Make your selection(s)\nkey 5\nkey E\n";
        if (c.wins)
            script += "until Play again? (Y/n)\nkey N\n";
        else
            script += computerScoresNothing + forfeitNextTurn;
        RunResult r = folder.run({"LOCAL"}, script + noHighScoresNoHallOfFame);
        expectCleanEnd(r, c.lastDie);
        EXPECT_TRUE(r.has("text 6 22 0 4 0 9,900")) << c.lastDie;
        EXPECT_EQ(r.has("message You beat me, human!"), c.wins) << c.lastDie;
        EXPECT_EQ(r.has("text 6 22 0 4 0 10,000"), c.wins) << c.lastDie;
        EXPECT_EQ(r.has("text 6 22 0 4 0 9,950"), !c.wins) << c.lastDie;
        Stored expected{annLee, "05-14-2026",    c.wins ? 5000 : 0, day(14), 1, 1,
                        0,      c.wins ? 512 : 0};
        EXPECT_EQ(folder.read("hoplayer.dta"), expected.bytes()) << c.lastDie;
    }
}

TEST(Game, ARefusedSelectionStillWinsWhenTheTurnPassesTheLine) {
    GameFolder folder;
    // 9000, then three 1s of nine dice (10000); the six dice left are rolled and "E" is
    // pressed with nothing selected.
    std::string script = intoGame("0.9") + nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" +
                         nineOnes + selectAll("Enter") + "until Lucky!\nkey R\n" + nineOnes +
                         selectAll("Enter") + "until Lucky!\nkey R\n" + "dice 1 1 1 2 2 3 3 4 6\n" +
                         selectAll("Enter") + "dice 2 2 3 3 4 1\n" +
                         "until Make your selection(s)\nkey E\n" +
                         "until Play again? (Y/n)\nkey N\n" + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    EXPECT_FALSE(r.has("message No valid points were selected! Try again."));
    EXPECT_TRUE(r.has("message You beat me, human!"));
    Stored expected{annLee, "05-14-2026", 5000, day(14), 1, 1, 0, 512};
    EXPECT_EQ(folder.read("hoplayer.dta"), expected.bytes());
}

TEST(Game, ALongLuckyTurnPast32767KeepsItsPoints) {
    GameFolder folder;
    std::string script = intoGame("0.9");
    for (int round = 0; round < 11; ++round)
        script += nineOnes + selectAll("Enter") + "until Lucky!\n" + (round < 10 ? "key R\n" : "");
    script += "key P\nuntil Play again? (Y/n)\nkey N\n" + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    EXPECT_TRUE(r.has("text 5 22 0 4 0 33,000"));
    EXPECT_TRUE(r.has("text 6 22 0 4 0 33,000"));
    // 10 x 33000 - 95000.
    Stored expected{annLee, "05-14-2026", 235000, day(14), 1, 1, 0, 512};
    EXPECT_EQ(folder.read("hoplayer.dta"), expected.bytes());
}

// ---- The turn ----

TEST(Game, AllNineScoredThenRollAgainAndThenPass) {
    GameFolder folder;
    std::string script = intoGame("0.9") + nineOnes + selectAll("Enter") + "until Lucky!\n" +
                         nineOnes + "key R\n" + selectAll("Enter") + "until Lucky!\nkey P\n" +
                         computerScoresNothing + forfeitNextTurn + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    int lucky = r.find("message Lucky! Roll 'em again, or pass? (R / p)");
    ASSERT_GE(lucky, 0);
    // The first nine are rolled afresh after "R" and the turn's 3000 stay.
    int second = r.find("text 5 22 0 4 0 6,000", lucky);
    ASSERT_GE(second, 0);
    int banked = r.find("text 6 22 0 4 0 6,000", second);
    ASSERT_GE(banked, 0);
    EXPECT_GE(r.find("text 1 49 15 5 1 [  My turn  ]", banked), 0);
}

TEST(Game, NoPointsRolledLosesTheTurnsPoints) {
    GameFolder folder;
    // 1500 from nine dice; the three left show no 1, no 5 and no triple.
    std::string script = intoGame("0.9") + "dice 1 1 1 5 5 5 2 3 4\n" + selectAll("Enter") +
                         "dice 2 3 6\n" + "until No points were rolled, H O A R D Y !\n" +
                         computerScoresNothing + forfeitNextTurn + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    int noPoints = r.find("message No points were rolled, H O A R D Y !");
    ASSERT_GE(noPoints, 0);
    int computer = r.find("text 1 49 15 5 1 [  My turn  ]", noPoints);
    ASSERT_GE(computer, 0);
    EXPECT_GE(r.find("text 6 22 0 4 0 0", noPoints), 0);
    EXPECT_FALSE(r.has("text 6 22 0 4 0 1,500"));
}

// ---- Forfeits ----

TEST(Game, TheForfeitQuestionsAndThePenaltyFloor) {
    struct Case {
        const char* thirdRoll;  // of the computer's first turn, after 6000 from two nine 1s
        int32_t computerScore;
        bool penalty;
    };
    const Case cases[] = {{"1 1 1 6 6 6 2 3 4", 7600, true}, {"1 1 1 5 5 5 2 3 4", 7500, false}};
    for (const Case& c : cases) {
        GameFolder folder;
        Stored before{annLee, "05-14-2026", 6000, day(14), 1, 1, 0, 512};
        folder.write("hoplayer.dta", before.bytes());
        std::string question = c.penalty ? "Quit, forfeit game and $10,000 points? (y/N)"
                                         : "Quit and forfeit game? (y/N)";
        std::string script = intoGame("0.3") + nineOnes + nineOnes + "dice " + c.thirdRoll +
                             "\ndraw 0.5\n" + "dice 1 2 2 3 3 4 4 6 6\n" +
                             "until Make your selection(s)\nkey Q\n" + "until " + question +
                             "\nkey Enter\n" + "until Make your selection(s)\nkey Q\n" + "until " +
                             question + "\nkey x\nkey Y\n" + noHighScoresNoHallOfFame;
        RunResult r = folder.run({"LOCAL"}, script);
        expectCleanEnd(r, c.thirdRoll);
        EXPECT_TRUE(
            r.has("text 7 22 0 4 0 " + std::string(c.computerScore == 7600 ? "7,600" : "7,500")))
            << c.thirdRoll;
        EXPECT_EQ(r.lines("message " + question).size(), 2u) << c.thirdRoll;
        EXPECT_TRUE(
            r.has(std::string("text 3 ") + (c.penalty ? "34" : "42") + " 15 1 1 " + question))
            << c.thirdRoll;
        // Declined with Enter: the selection goes on.
        int declined = r.find("message " + question);
        EXPECT_EQ(r.trace[static_cast<size_t>(r.findPart("message ", declined + 1))],
                  "message Make your selection(s)")
            << c.thirdRoll;
        // A forfeit clears the offer of make-up days.
        EXPECT_EQ(r.findPart("Available Make-up days"), -1) << c.thirdRoll;
        // The penalty takes 10000 and stops at 0; without it nothing is written: the game
        // count stays as the start wrote it.
        Stored after{annLee,
                     "05-14-2026",
                     c.penalty ? 0 : 6000,
                     day(14),
                     1,
                     static_cast<int16_t>(c.penalty ? 3 : 2),
                     0,
                     512};
        EXPECT_EQ(folder.read("hoplayer.dta"), after.bytes()) << c.thirdRoll;
    }
}

TEST(Game, AnIdlePlayerIsEndedAndNothingOfTheGameIsBooked) {
    GameFolder folder;
    RunResult r = folder.run({"LOCAL"}, intoGame("0.9") + "dice 1 2 2 3 3 4 4 6 6\n");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.has("message No action for 3+ min! Exiting game. Game forfeited."));
    EXPECT_EQ(r.findPart("Thanks for playing, "), -1);
    EXPECT_TRUE(folder.exists("hotopten.ans"));
    Stored expected{annLee, "05-14-2026", 0, day(14), 1, 1, 0, 0};
    EXPECT_EQ(folder.read("hoplayer.dta"), expected.bytes());
}

// ---- The daily allowance ----

TEST(Game, TheDailyAllowance) {
    struct Case {
        const char* what;
        const char* gamesPerDay;
        int16_t gamesBefore;  // -1: a new player
        bool played;
        int16_t gamesStored;
    };
    const Case cases[] = {
        {"the fourth start with 3 allowed", "3", 3, false, 4},
        {"the third start with 3 allowed", "3", 2, true, 3},
        {"no game allowed", "0", -1, false, 1},
    };
    for (const Case& c : cases) {
        GameFolder folder(c.gamesPerDay, "0");
        Stored before{annLee, "05-14-2026", 3000, day(14), 1, c.gamesBefore, 0, 512};
        if (c.gamesBefore >= 0) folder.write("hoplayer.dta", before.bytes());
        std::string script = intoGame("0.9");
        if (c.played) script += forfeitNextTurn;
        RunResult r = folder.run({"LOCAL"}, script + noHighScoresNoHallOfFame);
        expectCleanEnd(r, c.what);
        EXPECT_EQ(r.has("message Rolling..."), c.played) << c.what;
        Stored after = c.gamesBefore >= 0 ? before : Stored{annLee, "05-14-2026", 0, day(14), 1};
        after.gamesToday = c.gamesStored;
        EXPECT_EQ(folder.read("hoplayer.dta"), after.bytes()) << c.what;
    }
}

TEST(Game, WhenTheDaysGamesAreUsedUpPlayAgainIsNotAsked) {
    GameFolder folder("2", "0");
    Stored before{annLee, "05-14-2026", 0, day(14), 1, 1, 0, 0};
    folder.write("hoplayer.dta", before.bytes());
    RunResult r =
        folder.run({"LOCAL"}, intoGame("0.9") + playerWinsTurn + noHighScoresNoHallOfFame);
    expectCleanEnd(r, "");
    EXPECT_FALSE(r.has("message Play again? (Y/n)"));
    Stored after{annLee, "05-14-2026", 5000, day(14), 1, 2, 0, 512};
    EXPECT_EQ(folder.read("hoplayer.dta"), after.bytes());
}

TEST(Game, PlayAgainStartsTheNextGameWithTheLoser) {
    GameFolder folder("3", "0");
    // The player wins; "Y": the computer begins the next game, which the player forfeits.
    std::string script = intoGame("0.9") + playerWinsTurn + "until Play again? (Y/n)\n" +
                         computerScoresNothing + "key Y\n" + forfeitNextTurn +
                         noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    int again = r.find("message Play again? (Y/n)");
    ASSERT_GE(again, 0);
    int computer = r.find("text 1 49 15 5 1 [  My turn  ]", again);
    int player = r.find("text 1 49 15 5 1 [ Your Turn ]", again);
    ASSERT_GE(computer, 0);
    EXPECT_LT(computer, player);
    // The new game starts from 0 to 0; the counters show the second game of the day.
    EXPECT_GE(r.find("text 6 22 0 4 0 0", again), 0);
    EXPECT_GE(r.find("text 4 15 0 4 0  2", again), 0);
}

// ---- A full league ----

TEST(Game, AFullLeagueTakesNoNewPlayerAndItsPlayersPlayOn) {
    GameFolder folder;
    std::string league;
    for (int i = 1; i <= 32767; ++i)
        league +=
            Stored{"Player " + std::to_string(i), "05-13-2026", 100, day(13), 1, 1, 0, 513}.bytes();
    folder.write("hoplayer.dta", league);

    // A new caller sees the board with the name and the message, then the end of play.
    RunResult refused =
        folder.run({"LOCAL"}, intoGame("0.9") + "until The league is full this month.\n" +
                                  noHighScoresNoHallOfFame);
    expectCleanEnd(refused, "a new caller");
    int name = refused.find("text 2 14 0 4 0 Ann Lee");
    int full = refused.find("message The league is full this month.");
    ASSERT_GE(name, 0);
    EXPECT_GT(full, name);
    EXPECT_GT(refused.find("message Game over. View High Scores? (Y/n)", full), full);
    // No key is read in between, no game is played, no make-up day is offered.
    EXPECT_EQ(refused.findPart("key ", full), refused.find("key N", full));
    EXPECT_EQ(refused.findPart("Your Turn"), -1);
    EXPECT_EQ(refused.findPart("Available Make-up days"), -1);
    EXPECT_EQ(folder.read("hoplayer.dta"), league);
    EXPECT_EQ(folder.read("hotopten.ans").find("Ann Lee"), std::string::npos);
    EXPECT_FALSE(folder.exists("ehoerror.log"));

    // The last of the players still plays, and the win is booked into that record.
    RunResult played = folder.run(
        {"LOCAL"}, "type player 32767\nuntil Select:\ndraw 0.9\nkey 1\n" + playerWinsTurn +
                       "until Play again? (Y/n)\nkey N\n" + noHighScoresNoHallOfFame);
    expectCleanEnd(played, "a player of the league");
    EXPECT_FALSE(played.has("message The league is full this month."));
    std::string after = league;
    after.replace(
        32766 * 53, 53,
        Stored{"Player 32767", "05-14-2026", 5100, day(13) | day(14), 2, 1, 0, 1025}.bytes());
    EXPECT_EQ(folder.read("hoplayer.dta"), after);
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

// ---- Make-up days ----

TEST(Game, TheMakeUpOfferAfterTheLastGameAndNotAfterN) {
    struct Case {
        const char* gamesPerDay;
        bool offered;
    };
    const Case cases[] = {{"1", true}, {"3", false}};
    for (const Case& c : cases) {
        GameFolder folder(c.gamesPerDay, "2");
        std::string script = intoGame("0.9") + playerWinsTurn;
        if (c.offered)
            script += "until Enter date to make up or [Q]uit\nkey Q\n";
        else
            script += "until Play again? (Y/n)\nkey N\n";
        RunResult r = folder.run({"LOCAL"}, script + noHighScoresNoHallOfFame);
        expectCleanEnd(r, c.gamesPerDay);
        EXPECT_EQ(r.has("text 18 43 15 1 1 Available Make-up days for May"), c.offered)
            << c.gamesPerDay;
        if (!c.offered) continue;
        EXPECT_TRUE(r.has("text 19 44 15 1 1 X = Played   O = Not Played"));
        EXPECT_TRUE(r.has("text 8 48 15 1 1 O"));         // day 1
        EXPECT_TRUE(r.has("text 10 63 15 1 1 O"));        // day 13
        EXPECT_TRUE(r.has("text 10 66 15 1 1 X"));        // day 14, today
        EXPECT_EQ(r.findPart("text 12 48 15 1 1 "), -1);  // no mark after today
    }
}

TEST(Game, TheMakeUpLimitAppliesAtOrAboveTheAllowance) {
    struct Case {
        const char* allowance;  // line 6 of the configuration, taken rounded halves to even
        int16_t taken;          // make-up days taken today already
        bool offered;
    };
    const Case cases[] = {
        {"2", 3, false},  // the sysop lowered the allowance after three were taken
        {"2", 2, false},   {"2", 1, true},  {"1.5", 2, false}, {"1.5", 1, true},
        {"2.5", 2, false}, {"0", 0, false}, {"0", 1, false},
    };
    for (const Case& c : cases) {
        GameFolder folder("1", c.allowance);
        // Today's one game is played: the start goes straight to the end of play.
        Stored before{annLee, "05-14-2026", 500, day(14), 1, 1, c.taken, 1};
        folder.write("hoplayer.dta", before.bytes());
        std::string script = "type ann lee\nuntil Select:\nkey 1\n";
        if (c.offered) script += "until Enter date to make up or [Q]uit\nkey Q\n";
        RunResult r = folder.run({"LOCAL"}, script + noHighScoresNoHallOfFame);
        std::string what = std::string(c.allowance) + " allowed, " + std::to_string(c.taken);
        expectCleanEnd(r, what);
        EXPECT_EQ(r.findPart("Available Make-up days") >= 0, c.offered) << what;
        EXPECT_TRUE(r.has("message Game over. View High Scores? (Y/n)")) << what;
        Stored after = before;
        after.gamesToday = 2;
        EXPECT_EQ(folder.read("hoplayer.dta"), after.bytes()) << what;
    }
}

TEST(Game, AMadeUpDayIsPlayedAndBooked) {
    GameFolder folder("1", "2");
    const std::string prompt = "until Enter date to make up or [Q]uit\n";
    std::string script = intoGame("0.9") + playerWinsTurn + prompt + "key 3 2 Enter\n" + prompt +
                         "key 2 0 Enter\n" + prompt + "key 1 2 Backspace 5 Enter\n" + "draw 0.9\n" +
                         playerWinsTurn + prompt + "key Q\n" + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script, {{"EHOARDY_CLOCK", "2026-05-20 10:00:30"}});
    expectCleanEnd(r, "");
    EXPECT_TRUE(r.has("message Invalid entry. Try again."));
    EXPECT_TRUE(r.has("message You've played that day. Try again."));
    // The entry is drawn digit by digit after column 54 and Backspace blanks the last: "15"
    // shows its 5 where the 2 was.
    int one = r.find("text 5 55 15 1 0 1");
    int two = r.find("text 5 56 15 1 0 2", one);
    int blank = r.find("text 5 56 15 1 0  ", two);
    int five = r.find("text 5 56 15 1 0 5", blank);
    EXPECT_GE(one, 0);
    EXPECT_GT(two, one);
    EXPECT_GT(blank, two);
    EXPECT_GT(five, blank);
    // Day 15 counts as played; the made-up game is booked like any other.
    EXPECT_EQ(r.lines("message You beat me, human!").size(), 2u);
    EXPECT_TRUE(r.has("text 10 21 0 4 0  2"));
    // At the end of the run a made-up day leaves 3 games today, whatever the allowance.
    Stored after{annLee, "05-20-2026", 10000, day(15) | day(20), 2, 3, 1, 1024};
    EXPECT_EQ(folder.read("hoplayer.dta"), after.bytes());
}

// ---- The mouse ----

// The colour of one pixel of a PNG the run wrote, as 0xRRGGBB.
uint32_t pixelOf(const std::string& path, int column, int row) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return 0xFFFFFFFF;
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return 0xFFFFFFFF;
    size_t at = (static_cast<size_t>(row) * image.width + static_cast<size_t>(column)) * 3;
    return static_cast<uint32_t>(pixels[at] << 16 | pixels[at + 1] << 8 | pixels[at + 2]);
}

// The top edge of the selection frame of a die place, in pixels.
struct FramePixel {
    int column, row;
};
FramePixel frameTop(int dieRow, int dieColumn) {
    int x = 304 + 100 * (dieColumn - 1) + 50;
    int y = 216 - 60 * (dieRow - 1) + 60;
    return {static_cast<int>(std::lround(x * 639.0 / 649.0)), 349 - y};
}

constexpr uint32_t white = 0xFFFFFF;

TEST(Game, SelectionAndTogglesByMouseClicks) {
    GameFolder folder;
    // Clicks are made a second after the prompt, once the selection waits for a key.
    std::string script = intoGame("0.9") + "dice 1 1 2 2 3 3 4 6 6\n" +
                         "until Make your selection(s)\n"
                         "wait 1\nclick 330 100\nwait 1\nclick 430 100\nwait 1\nclick 430 100\n"
                         "wait 1\nclick 100 175\n"  // roll on: the 1 of row 1, column 1
                         "dice 1 2 2 3 3 4 6 6\nuntil Make your selection(s)\n"
                         "wait 1\nclick 330 100\n"   // the set-aside place: nothing
                         "wait 1\nclick 190 175\n"   // all
                         "wait 1\nclick 80 189\n" +  // bank
                         computerScoresNothing +
                         "dice 1 2 2 3 3 4 4 6 6\n" +
                         "until Make your selection(s)\nwait 1\nclick 150 203\n" +  // quit
                         "until Quit and forfeit game? (y/N)\nwait 1\nclick 100 175\n" +
                         "until Make your selection(s)\nkey Q\n" +
                         "until Quit and forfeit game? (y/N)\nkey Y\n" + noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    std::vector<std::string> keys;
    for (const auto& line : r.lines("key "))
        if (line != "key ") keys.push_back(line);
    const std::vector<std::string> expected = {"key 1", "key 5", "key 5", "key 5",    "key <13>",
                                               "key A", "key E", "key Q", "key <13>", "key Q",
                                               "key Y", "key N", "key N"};
    EXPECT_EQ(keys, expected);
    // 100 rolled on, then the other 1 by "all" (the rest go back), banked: 200.
    EXPECT_TRUE(r.has("text 6 22 0 4 0 200"));
    // The click on the set-aside place gave no key: the wait returned the empty last key.
    int rolledOn = r.find("key <13>");
    int none = r.find("key ", rolledOn);
    ASSERT_GE(none, 0);
    EXPECT_LT(none, r.find("key A", rolledOn));
    EXPECT_FALSE(r.has("message No valid points were selected! Try again."));
}

TEST(Game, AltMSwitchesBetweenTheMouseAndTheSelectionFrame) {
    GameFolder folder;
    std::string script = intoGame("0.9") + "dice 2 1 2 3 3 4 4 6 6\n" +
                         "until Make your selection(s)\nshot on.png\n"
                         "key Alt+M\nwait 1\nshot off.png\n"
                         "key 6\nwait 1\nshot moved.png\n"
                         "key Alt+M\nwait 1\nshot on-again.png\n"
                         "click 430 100\nwait 1\nkey Enter\n" +  // the 1 of row 1, column 2
                         "dice 1 2 3 3 4 4 6 6\n" +
                         forfeitNextTurn.substr(forfeitNextTurn.find("until")) +
                         noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    auto at = [&](const char* shot, FramePixel p) {
        return pixelOf(folder.file(shot).string(), p.column, p.row);
    };
    FramePixel first = frameTop(1, 1), second = frameTop(1, 2);
    EXPECT_NE(at("on.png", first), white);
    EXPECT_EQ(at("off.png", first), white);
    EXPECT_NE(at("moved.png", first), white);
    EXPECT_EQ(at("moved.png", second), white);
    EXPECT_NE(at("on-again.png", second), white);
    EXPECT_TRUE(r.has("key <0><50>"));
    // The click after the mouse came back on toggled the 1: 100 rolled on.
    EXPECT_TRUE(r.has("text 5 22 0 4 0 100"));
}

TEST(Game, WithoutAMouseDriverTheFrameShowsFromTheStart) {
    GameFolder folder;
    std::string script = "nomouse\n" + intoGame("0.9") + "dice 2 1 2 3 3 4 4 6 6\n" +
                         "until Make your selection(s)\nshot frame.png\nkey Alt+M\nkey 6\n" +
                         "wait 1\nshot still.png\nkey 5\nkey Enter\n" + "dice 1 2 3 3 4 4 6 6\n" +
                         forfeitNextTurn.substr(forfeitNextTurn.find("until")) +
                         noHighScoresNoHallOfFame;
    RunResult r = folder.run({"LOCAL"}, script);
    expectCleanEnd(r, "");
    EXPECT_EQ(pixelOf(folder.file("frame.png").string(), frameTop(1, 1).column, frameTop(1, 1).row),
              white);
    // Alt+M without a driver changes nothing: the frame still follows the keys.
    EXPECT_EQ(pixelOf(folder.file("still.png").string(), frameTop(1, 2).column, frameTop(1, 2).row),
              white);
    EXPECT_TRUE(r.has("text 5 22 0 4 0 100"));
}

}  // namespace
}  // namespace ehoardy::test
