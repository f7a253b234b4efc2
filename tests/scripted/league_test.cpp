// The league's screens and files in whole runs: the high scores paged by ten, the
// instructions, the end of play's questions, the bulletins at the end of a run, and the month
// check on the first title screen of a month with its hall of fame.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "display/ScreenSetup.h"
#include "platform/Framebuffer.h"
#include "rules/PlayerRecord.h"
#include "scripted/ScriptedRun.h"
#include "session/Run.h"
#include "session/ScoreScreens.h"
#include "support/LocalRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

// One player as the tests state it; playerFile turns it into a record. The defaults let a case
// give just a name and a score.
struct Player {
    std::string name;
    int32_t score = 0;
    std::string date = "05-13-2026";
    int won = 0;
    int lost = 0;
};

// The records follow one another in the order given, and that order stands for who joined first:
// the tests of equal scores rely on it.
std::string playerFile(const std::vector<Player>& players) {
    std::string bytes;
    for (const Player& p : players) {
        rules::PlayerRecord r;
        r.name = p.name;
        // The name field is 25 characters: a shorter name is filled with blanks, a longer one
        // would be cut.
        r.name.resize(25, ' ');
        r.lastDate = p.date;
        r.monthScore = p.score;
        // Both counts share one number, games won in the part above 512: 12 won and 345 lost give
        // 12 * 512 + 345 = 6489. The lost count must stay below 512 or it would spill into the won
        // count.
        r.wonLost = p.won * 512 + p.lost;
        // These three values are the same for each record, whatever its date; no expectation here
        // turns on them.
        r.daysMask = 1 << 12;
        r.daysPlayed = 1;
        r.gamesToday = 1;
        auto encoded = r.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

// "Player 1" with 100 points up to "Player n" with n * 100: ranked from n down to 1.
std::vector<Player> numberedPlayers(int count) {
    // Everyone has one game won and one lost, so the average is half the score: 50 for "Player 1".
    std::vector<Player> players;
    for (int i = 1; i <= count; ++i)
        players.push_back({"Player " + std::to_string(i), 100 * i, "05-13-2026", 1, 1});
    return players;
}

// One line of hoardy.hof, with its three fields in quotes. The month is passed as text because a
// leading blank counts: the seed of a new file has " 4" where a real champion's entry has "4".
std::string entry(const std::string& month, const std::string& champion, const std::string& score) {
    return "\"" + month + "\",\"" + champion + "\",\"" + score + "\"\r\n";
}

// Text already at or over the width is returned whole. Without the comparison the unsigned
// subtraction would wrap round to a huge count of blanks.
std::string padded(const std::string& text, size_t width) {
    return text + std::string(width > text.size() ? width - text.size() : 0, ' ');
}

// The script's way from the start of a local run to the menu. It already waits for the menu's
// prompt, so a key line can follow it directly.
const std::string toMenu = "type ann smith\nuntil Select:\n";
// This waits for the menu by itself, for use after a screen that leads back to the title.
const std::string quit = "until Select:\nkey 4\n";
// The prompt is traced in five pieces because its colour changes. Each starts where the one before
// ends: "]ontinue or [" is 13 characters from column 33, so "q" stands at 46. The last piece
// appears once for each prompt, and the tests count prompts by it.
const std::string promptLines[] = {
    "text 22 31 11 0 0 [", "text 22 32 15 0 0 C",    "text 22 33 11 0 0 ]ontinue or [",
    "text 22 46 15 0 0 q", "text 22 47 11 0 0 ]uit",
};
// Sixty blanks from column 1 cover the prompt, whose last piece ends at column 50.
const std::string clearedPrompt = "ptext 22 1 " + std::string(60, ' ');
const std::string hallOfFameQuestion = "text 22 29 15 0 0 View Hall of Fame? (y/N)";

// The trace from `at` on, `count` lines.
std::vector<std::string> slice(const RunResult& r, int at, size_t count) {
    // A failed find gives a negative position. The empty result then makes the comparison fail
    // with a readable message instead of reading before the trace.
    if (at < 0) return {};
    auto from = r.trace.begin() + at;
    // Near the end of the trace fewer than `count` lines may be left, and those are returned. `at`
    // itself must not lie past the end, or the unsigned subtraction would wrap.
    auto to = r.trace.size() - static_cast<size_t>(at) < count ? r.trace.end()
                                                               : from + static_cast<long>(count);
    return {from, to};
}

// The rank fields of the table lines at column 2, in the order drawn, with their rows.
std::vector<std::pair<int, std::string>> tableLines(const RunResult& r) {
    // Column 2 and colour 14 pick the first half of each table line: the heading has colour 15 and
    // the second half starts at column 47. The rank field is the first four characters of the
    // text, blanks included.
    static const std::regex tableLine("text (\\d+) 2 14 0 0 (.{4}).*");
    std::vector<std::pair<int, std::string>> found;
    std::smatch m;
    for (const auto& line : r.trace)
        if (std::regex_match(line, m, tableLine)) found.emplace_back(std::stoi(m[1]), m[2]);
    return found;
}

TEST(HighScores, TenPlayersMakeOnePageWithTheirColumns) {
    GameFolder folder;
    // The order here is the order of joining, not of rank. It puts Bob ahead of Hal at 5,000
    // points each and gives each way of rounding the average an example.
    folder.write("hoplayer.dta",
                 playerFile({
                     {"Ann Smith", 10500, "05-13-2026", 3, 1},  // 2,625 a game
                     {"Bob Jones", 5000, "05-12-2026", 1, 2},   // 1,666.7: 1,667
                     {"Carl Jung", 150, "05-11-2026", 0, 4},    // 37.5: to the even 38
                     {"Dora Hale", 250, "05-10-2026", 2, 2},    // 62.5: to the even 62
                     {"Eve Adams", 3000, "05-09-2026", 0, 0},   // a score but no game: 0
                     {"Fay Wray", 0, "05-08-2026", 0, 3},
                     {"Gus Grand", 12500, "05-07-2026", 12, 345},
                     {"Hal Hunt", 5000, "05-06-2026", 2, 0},  // ties with Bob, joined later
                     {"Ida Ives", 100000, "05-05-2026", 99, 1},
                     {"Jo", 950, "05-04-2026", 1, 0},
                 }));
    // The champion line shows the newest entry, so the "Nobody" of March must not appear.
    folder.write("hoardy.hof", entry(" 3", "Nobody", "0") + entry("4", "Zoe Ray", "7,500"));
    RunResult r =
        folder.run({"LOCAL"}, toMenu + "key 2\nuntil ]uit\nkey x\nuntil View Hall\nkey N\n" + quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int top = r.find("text 1 31 15 0 0 --* H O A R D Y *--");
    ASSERT_GE(top, 0);
    // Each player takes two trace lines: rank, name and score at column 2, then date, games and
    // average at column 47. The champion line is centred by the lengths of name and score alone:
    // "Zoe Ray" and "7,500" make 12.
    const std::vector<std::string> expected = {
        "text 1 31 15 0 0 --* H O A R D Y *--",
        "text 2 35 12 0 0 High Scores",
        "text 4 30 12 0 0 Last Month's Champion",
        "text 5 33 14 0 0 Zoe Ray - 7,500",  // (78 - 12) / 2
        "text 8 49 15 0 0  Last      Games      Average",
        "text 9 2 15 0 0 Rank  Name                       Score         Played    Won/Lost   "
        "Score/Game",
        "text 11 2 14 0 0   1  Ida Ives                   100,000",
        "text 11 47 14 0 0 05-05-2026  99   1       1,000",
        "text 12 2 14 0 0   2  Gus Grand                  12,500",
        "text 12 47 14 0 0 05-07-2026  12 345          35",
        "text 13 2 14 0 0   3  Ann Smith                  10,500",
        "text 13 47 14 0 0 05-13-2026   3   1       2,625",
        "text 14 2 14 0 0   4  Bob Jones                  5,000",
        "text 14 47 14 0 0 05-12-2026   1   2       1,667",
        "text 15 2 14 0 0   5  Hal Hunt                   5,000",
        "text 15 47 14 0 0 05-06-2026   2   0       2,500",
        "text 16 2 14 0 0   6  Eve Adams                  3,000",
        "text 16 47 14 0 0 05-09-2026   0   0           0",
        "text 17 2 14 0 0   7  Jo                         950",
        "text 17 47 14 0 0 05-04-2026   1   0         950",
        "text 18 2 14 0 0   8  Dora Hale                  250",
        "text 18 47 14 0 0 05-10-2026   2   2          62",
        "text 19 2 14 0 0   9  Carl Jung                  150",
        "text 19 47 14 0 0 05-11-2026   0   4          38",
        "text 20 2 14 0 0  10  Fay Wray                   0",
        "text 20 47 14 0 0 05-08-2026   0   3           0",
        promptLines[0],
        promptLines[1],
        promptLines[2],
        promptLines[3],
        promptLines[4],
        "key X",
        clearedPrompt,
        hallOfFameQuestion,
        "key N",
        "clear",  // back to the title
    };
    // The whole stretch is compared at once, so an extra line between two expected ones fails too.
    EXPECT_EQ(slice(r, top, expected.size()), expected);
    // The status line comes first, without its shadow from then on.
    EXPECT_EQ(r.trace[static_cast<size_t>(top - 3)], "clear");
    // The name is filled to 25 characters: nine and sixteen blanks.
    EXPECT_EQ(r.trace[static_cast<size_t>(top - 2)],
              "text 25 2 15 1 1 Ann Smith" + std::string(16, ' '));
    // The month check ran again on the way back and changed nothing.
    EXPECT_GE(r.find("file open hoardy.hof", top), 0);
    EXPECT_TRUE(r.lines("file append").empty());
    EXPECT_TRUE(r.lines("file remove").empty());
}

// Pages of ten, ten and three. Rank k belongs to "Player (24 - k)", so rank 11 is "Player 13" with
// 1,300 points.
TEST(HighScores, TwentyThreePlayersPageByTen) {
    GameFolder folder;
    folder.write("hoplayer.dta", playerFile(numberedPlayers(23)));
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 2\nuntil ]uit\nkey x\nuntil ]uit\nkey Enter\n"
                                            "until View Hall\nkey Enter\n" +
                                            quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    auto lines = tableLines(r);
    ASSERT_EQ(lines.size(), 23u);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The index counts over all pages while the rows start again at 11 on each: index 10, rank
        // 11, is back on row 11.
        EXPECT_EQ(lines[i].first, 11 + static_cast<int>(i % 10)) << i;
        std::string rank = (i + 1 < 10 ? "  " : " ") + std::to_string(i + 1) + " ";
        EXPECT_EQ(lines[i].second, rank) << i;
    }
    // Two prompts for three pages: the last one, being short, goes on to the question by itself.
    EXPECT_EQ(r.lines(promptLines[4]).size(), 2u);
    int firstKey = r.find("key X");
    int secondKey = r.find("key <13>", firstKey);
    EXPECT_LT(r.find("text 20 2 14 0 0  10  Player 14", 0), firstKey);
    // The first row of the new page comes straight after the key; the heading is not drawn again.
    EXPECT_EQ(r.trace[static_cast<size_t>(firstKey + 1)],
              "text 11 2 14 0 0  11  Player 13                  1,300");
    EXPECT_EQ(r.trace[static_cast<size_t>(secondKey + 1)],
              "text 11 2 14 0 0  21  Player 3                   300");
    // Rank 23 is "Player 1", third on its page and so on row 13, with 100 points over two games.
    // This is the last line of the table.
    int last = r.find("text 13 47 14 0 0 05-13-2026   1   1          50");
    ASSERT_GE(last, 0);
    // The last page of three has no prompt: the question follows.
    EXPECT_EQ(slice(r, last + 1, 2), (std::vector<std::string>{clearedPrompt, hallOfFameQuestion}));
    // Enter at the question is no: the title follows.
    EXPECT_EQ(slice(r, last + 3, 2), (std::vector<std::string>{"key <13>", "clear"}));
}

TEST(HighScores, QOnTheFirstPageSkipsTheRest) {
    GameFolder folder;
    folder.write("hoplayer.dta", playerFile(numberedPlayers(23)));
    // Two keys wait at the question: an x that answers nothing, then the y.
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 2\nuntil ]uit\nkey q\nuntil View Hall\nkey x\n"
                                            "key y\nuntil Press a key\nkey Space\n" +
                                            quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Only the first page's rows were drawn, with its one prompt.
    EXPECT_EQ(tableLines(r).size(), 10u);
    EXPECT_EQ(r.lines(promptLines[4]).size(), 1u);
    int q = r.find("key Q");
    ASSERT_GE(q, 0);
    // A key that means nothing at the question is passed over; Y shows the hall of fame.
    EXPECT_EQ(slice(r, q + 1, 5), (std::vector<std::string>{clearedPrompt, hallOfFameQuestion,
                                                            "key X", "key Y", "clear"}));
    EXPECT_GE(r.find("text 2 35 12 0 0 Hall of Fame", q), 0);
}

TEST(HighScores, RanksFromAHundredOnLoseTheirLeadingBlank) {
    GameFolder folder;
    folder.write("hoplayer.dta", playerFile(numberedPlayers(1001)));
    std::string script = toMenu + "key 2\n";
    // 1,001 players fill a hundred pages of ten, each with a prompt to answer. The last page holds
    // one player and asks nothing.
    for (int page = 1; page <= 100; ++page)
        script += "until ]uit\nkey x\n";
    RunResult r = folder.run({"LOCAL"}, script + "until View Hall\nkey n\n" + quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Rank k is "Player (1002 - k)"; four digits push the name one column to the right.
    const std::pair<int, std::string> cases[] = {
        {19, " 99  " + padded("Player 903", 25) + "  90,300"},
        {20, "100  " + padded("Player 902", 25) + "  90,200"},
        {11, "101  " + padded("Player 901", 25) + "  90,100"},
        {19, "999  " + padded("Player 3", 25) + "  300"},
        {20, "1000  " + padded("Player 2", 25) + "  200"},
        {11, "1001  " + padded("Player 1", 25) + "  100"},
    };
    int at = 0;
    for (const auto& [row, piece] : cases) {
        // Each search starts from the line found before it, so the cases must stand in the order
        // drawn. A piece not found leaves `at` where it was, and the later cases are still
        // checked.
        int found = r.find("text " + std::to_string(row) + " 2 14 0 0 " + piece, at);
        EXPECT_GT(found, at) << piece;
        at = std::max(at, found);
    }
    EXPECT_EQ(r.lines(promptLines[4]).size(), 100u);
}

// The table area after the high scores: wiped after a page that went on, kept after "Q".
class HighScoresScreen : public ::testing::Test {
  protected:
    test::TempFolder folder_;

    // Whether any pixel of the ten table rows is lit once the screen has returned.
    bool tableShown(int players, const std::string& script) {
        // Writes the player file, shows the title and then the scores with the scripted keys, and
        // looks at the framebuffer afterwards. The script therefore holds just the keys for the
        // prompts and for the last question.
        test::writeFile("hoplayer.dta", playerFile(numberedPlayers(players)));
        auto platform = test::scriptedPlatform(script);
        test::LocalRun run(*platform);
        run.caller.info.setFullName("Ann Smith");
        run.caller.info.minutesLeft = 60;
        run.keys.minuteMark = platform->timeOfDay().substr(3, 2);
        // The screen is set up and the title drawn first, so the scores start from the state they
        // have in a real run.
        run.screens.setUp();
        run.screens.title();
        session::showHighScores(run);
        const auto& pixels = platform->framebuffer().pixels;
        // Text rows are 14 pixels high, so row 11 starts at (11 - 1) * 14 = 140 and row 20 ends
        // just before 20 * 14 = 280.
        for (int row = 140; row < 280; ++row)
            for (int column = 0; column < platform::Framebuffer::width; ++column)
                if (pixels[static_cast<size_t>(row * platform::Framebuffer::width + column)] != 0)
                    return true;
        return false;
    }
};

TEST_F(HighScoresScreen, AnyKeyButQWipesTheTable) {
    // Ten players fill a page, and a full page gets its prompt even when nothing follows: the x
    // answers that prompt and wipes the table, the n answers the question.
    EXPECT_FALSE(tableShown(10, "key x\nkey n\n"));
    EXPECT_FALSE(tableShown(20, "key x\nkey x\nkey Enter\n"));
    EXPECT_TRUE(tableShown(23, "key x\nkey x\nkey n\n"));  // the last three stay
    EXPECT_TRUE(tableShown(23, "key q\nkey n\n"));
    // Nine players leave the page short, so there is no prompt and the single key goes to the
    // question.
    EXPECT_TRUE(tableShown(9, "key n\n"));
}

// A line holding just the character 255 ends a page. The later line with a blank after that
// character must be shown as text, and the empty line keeps its row.
const std::string instructions =
    "First page, line one\r\n"
    "line two\r\n"
    "\xff\r\n"
    "Second page\r\n"
    "\xff \r\n"  // not a page end: the character 255 is not alone
    "\r\n"
    "last line\r\n";

// The trace of both pages, shared by the menu's and the game's way in, which must behave alike.
// The file is opened once, before the first page. The trace writes the character 255 as <255>, and
// each page draws the status line again after its prompt.
const std::vector<std::string> instructionPages = {
    "clear",
    "file open hoplayer.doc",
    "ptext 1 1 First page, line one",
    "ptext 2 1 line two",
    "ptext 24 28 Press a key to continue...",
    "text 25 2 15 1 1 Ann Smith                ",
    "text 25 27 15 1 1  |            EGA Hoardy v1.2            | 60 min",
    "key X",
    "clear",
    "ptext 1 1 Second page",
    "ptext 2 1 <255> ",
    "ptext 3 1 ",
    "ptext 4 1 last line",
    "ptext 24 28 Press a key to continue...",
    "text 25 2 15 1 1 Ann Smith                ",
    "text 25 27 15 1 1  |            EGA Hoardy v1.2            | 60 min",
    "key X",
};

TEST(Instructions, PagesFromTheMenuThenTheTitleAgain) {
    GameFolder folder;
    folder.write("hoplayer.doc", instructions);
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 3\nuntil Press a key\nkey x\n"
                                            "until Press a key\nkey x\n" +
                                            quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The echo of the menu choice marks where the instructions begin.
    int three = r.find("text 22 44 15 1 1 3");
    ASSERT_GE(three, 0);
    EXPECT_EQ(slice(r, three + 1, instructionPages.size()), instructionPages);
    // The title, its pause and the month check follow.
    int after = three + 1 + static_cast<int>(instructionPages.size());
    EXPECT_EQ(r.trace[static_cast<size_t>(after)], "clear");
    EXPECT_EQ(r.find("text 7 20 15 5 1 H O A R D Y", after), after + 1);
    EXPECT_GT(r.find("file open hoardy.hof", after), after);
}

// A page end as the file's last line still opens a new page, with nothing on it but the prompt.
TEST(Instructions, ALastPageEndLeavesAnEmptyPage) {
    GameFolder folder;
    folder.write("hoplayer.doc", "only page\r\n\xff\r\n");
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 3\nuntil Press a key\nkey x\n"
                                            "until Press a key\nkey x\n" +
                                            quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int first = r.find("ptext 1 1 only page");
    ASSERT_GE(first, 0);
    int key = r.find("key X", first);
    // No text line stands between the clear and the prompt, and the player must press a second
    // key.
    EXPECT_EQ(slice(r, key + 1, 2),
              (std::vector<std::string>{"clear", "ptext 24 28 Press a key to continue..."}));
}

TEST(Instructions, FromTheGamesHelpKeyBackToTheBoard) {
    GameFolder folder;
    folder.write("hoplayer.doc", instructions);
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 1\n"
                                            "draw 0.9\n"  // the player begins
                                            "dice 1 2 3 4 6 2 3 4 6\n"
                                            "until Make your selection(s)\n"
                                            "key h\nuntil Press a key\nkey x\n"
                                            "until Press a key\nkey x\n"
                                            "until Make your selection(s)\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // Letter keys are traced in upper case, whatever case the script gives.
    int help = r.find("key H");
    ASSERT_GE(help, 0);
    EXPECT_EQ(slice(r, help + 1, instructionPages.size()), instructionPages);
    int back = help + 1 + static_cast<int>(instructionPages.size());
    // The board is drawn again (its name at row 2) and the selection waits once more.
    EXPECT_GT(r.find("text 2 12 0 4 0 Ann Smith", back), back);
    EXPECT_GT(r.find("message Make your selection(s)", back), back);
}

TEST(EndOfPlayQuestions, HighScoresOnEnterThenTheFarewellAndTheBulletins) {
    GameFolder folder("0", "0");  // no game a day: the start goes straight to the end of play
    folder.write("hoplayer.dta", playerFile({{"Bob Jones", 5000, "05-12-2026", 1, 2}}));
    // The x means nothing at the question and is passed over; Enter then takes the capital letter
    // of (Y/n), which is yes.
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 1\nuntil Game over\nkey x\nkey Enter\n"
                                            "until View Hall\nkey n\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    int question = r.find("message Game over. View High Scores? (Y/n)");
    ASSERT_GE(question, 0);
    int scores = r.find("text 2 35 12 0 0 High Scores", question);
    EXPECT_GT(scores, question);
    EXPECT_LT(r.find("key X", question), scores);
    EXPECT_GT(r.findPart("Thanks for playing, ", scores), scores);
    // After the high scores the hall of fame is offered as a text line on that screen. The message
    // form belongs to the way that skips the scores, and must not ask a second time.
    EXPECT_FALSE(r.has("message View Hall of Fame? (y/N)"));
    std::string ansi = folder.read("hotopten.ans");
    std::string avatar = folder.read("hotopten.avt");
    // Each bulletin starts by clearing the screen in its own code: ESC [2J and a line end make six
    // bytes in ANSI, a form feed and a line end make three in AVATAR.
    EXPECT_EQ(ansi.substr(0, 6), "\x1b[2J\r\n");
    EXPECT_EQ(avatar.substr(0, 3), "\f\r\n");
    EXPECT_NE(ansi.find("  1  Bob Jones"), std::string::npos);
    EXPECT_NE(ansi.find("  2  Ann Smith"),
              std::string::npos);  // the caller's new record, no points yet
}

// The first run declines both questions, the second says yes to the hall of fame. At (y/N) Enter
// means no, the opposite of the question about the high scores.
TEST(EndOfPlayQuestions, NoHighScoresThenTheHallOfFame) {
    GameFolder folder("0", "0");
    folder.write("hoardy.hof", entry("4", "Zoe Ray", "7,500"));
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 1\nuntil Game over\nkey n\n"
                                            "until View Hall\nkey Enter\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(r.has("text 2 35 12 0 0 High Scores"));
    EXPECT_FALSE(r.has("text 2 35 12 0 0 Hall of Fame"));
    EXPECT_TRUE(r.has("message View Hall of Fame? (y/N)"));
    EXPECT_TRUE(r.findPart("Thanks for playing, ") >= 0);

    RunResult shown = folder.run({"LOCAL"}, toMenu +
                                                "key 1\nuntil Game over\nkey n\n"
                                                "until View Hall\nkey y\nuntil Press a key\n"
                                                "key Space\n");
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    int fame = shown.find("text 2 35 12 0 0 Hall of Fame");
    ASSERT_GE(fame, 0);
    // A single entry stands on row 16, the lowest of the list. Its name is centred at (80 - 7) / 2
    // + 1 = 37.5, rounded to the even 38.
    EXPECT_EQ(slice(shown, fame + 1, 5),
              (std::vector<std::string>{"file open hoardy.hof", "text 16 18 14 0 0 April",
                                        "text 16 38 14 0 0 Zoe Ray", "text 16 58 14 0 0 7,500",
                                        "text 19 28 15 0 0 Press a key to continue..."}));
    EXPECT_GT(shown.findPart("Thanks for playing, ", fame), fame);
}

TEST(BulletinFiles, AnUnusableBulletinPathIsLoggedInItsSection) {
    GameFolder folder("0", "0");
    // The third line of the configuration names the ANSI bulletin and the fourth the AVATAR one.
    // The first gets a folder that does not exist, so the failure comes on opening it.
    folder.write("hoconfig.dta",
                 configText({"Hoardy configuration", "reserved", "no/such/folder/top.ans",
                             "hotopten.avt", "0", "0", "reserved"}));
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 1\nuntil Game over\nkey n\n"
                                            "until View Hall\nkey n\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The message may go to the console or to the screen; the test accepts either. The run still
    // ends with exit code 0.
    EXPECT_TRUE(r.has("console An unrecoverable error has occured!") ||
                r.has("ptext 1 1 An unrecoverable error has occured!"));
    std::string log = folder.read("ehoerror.log");
    EXPECT_NE(log.find(" occured after line 400\r\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Last filename accessed = no/such/folder/top.ans\r\n"), std::string::npos)
        << log;
    // The error ends the bulletins: the second file is not made although its own path is usable.
    EXPECT_FALSE(folder.exists("hotopten.avt"));
}

TEST(BulletinFiles, NoCodesFromADateOrTheChampionsScore) {
    GameFolder folder("0", "0");
    // The ESC sits inside ten characters of date, so the field keeps its width once the ESC has
    // become a blank.
    folder.write("hoplayer.dta", playerFile({{"Bob Jones", 5000, "05-\x1b[2J026", 1, 2}}));
    folder.write("hoardy.hof", entry("4", "Zoe Ray", "7,500\x1b[5m"));
    RunResult r = folder.run({"LOCAL"}, toMenu +
                                            "key 1\nuntil Game over\nkey n\n"
                                            "until View Hall\nkey n\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::string ansi = folder.read("hotopten.ans");
    std::string avatar = folder.read("hotopten.avt");
    // The blanks stand where the ESC were; the AVATAR form has no ESC at all.
    EXPECT_NE(ansi.find("Zoe Ray - 7,500 [5m\r\n"), std::string::npos) << ansi;
    // The ESC in front is the bulletin's own cursor move to row 11, column 47. Only the one from
    // the player's data is replaced.
    EXPECT_NE(ansi.find("\x1b[11;47H05- [2J026   1   2"), std::string::npos) << ansi;
    // The searches join the ESC to the text before it, because the ANSI file rightly holds other
    // ESC characters.
    EXPECT_EQ(ansi.find("7,500\x1b"), std::string::npos);
    EXPECT_EQ(ansi.find("05-\x1b"), std::string::npos);
    EXPECT_NE(avatar.find("Zoe Ray - 7,500 [5m\r\n"), std::string::npos);
    EXPECT_EQ(avatar.find('\x1b'), std::string::npos);
}

// The first title screen of a run in `clock`, then the menu's quit.
RunResult monthRun(const GameFolder& folder, const std::string& clock,
                   const std::string& before = "", const std::string& atMenu = "key 4\n") {
    // `before` goes ahead of the name, so that a scripted failure is in place when the first title
    // screen makes its month check. `atMenu` starts with a key directly, as toMenu has already
    // waited for the prompt.
    return folder.run({"LOCAL"}, before + toMenu + atMenu, {{"EHOARDY_CLOCK", clock}});
}

// Without a hall of fame the check records the month before the clock's, with "Nobody" as
// champion. The players' scores stay, since nothing shows that a month has ended for them.
TEST(MonthCheck, ANewHallOfFameIsSeededWithLastMonthAndNothingElse) {
    const std::pair<const char*, const char*> cases[] = {
        {"2026-05-14 10:00:30", " 4"},
        {"2027-01-05 10:00:30", "12"},  // January: no blank
        {"2026-12-31 23:59:00", " 11"},
        {"2026-02-01 00:00:10", " 1"},
    };
    const std::string players = playerFile(numberedPlayers(3));
    for (auto [clock, month] : cases) {
        GameFolder folder;
        folder.write("hoplayer.dta", players);
        RunResult r = monthRun(folder, clock);
        ASSERT_EQ(r.exitCode, 0) << clock << r.err;
        std::string seed = entry(month, "Nobody", "0");
        EXPECT_EQ(folder.read("hoardy.hof"), seed) << clock;
        EXPECT_EQ(folder.read("hoplayer.dta"), players) << clock;
        int check = r.find("file open hoardy.hof");
        // The first open finds no file, so one is created empty and opened again, and the seed is
        // then appended.
        EXPECT_EQ(slice(r, check, 4),
                  (std::vector<std::string>{"file open hoardy.hof", "file create hoardy.hof",
                                            "file open hoardy.hof", "file append hoardy.hof"}))
            << clock;
        EXPECT_TRUE(r.lines("file remove").empty()) << clock;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << clock;

        // The next run of the month finds its seed and leaves everything as it is.
        RunResult again = monthRun(folder, clock);
        EXPECT_EQ(folder.read("hoardy.hof"), seed) << clock;
        EXPECT_EQ(folder.read("hoplayer.dta"), players) << clock;
        EXPECT_TRUE(again.lines("file append").empty()) << clock;
        EXPECT_TRUE(again.lines("file create").empty()) << clock;
    }
}

TEST(MonthCheck, FirstRunInJuneAfterMaysSeed) {
    GameFolder folder;
    folder.write("hoplayer.dta", playerFile({{"Carl Jung", 3000}, {"Ann Smith", 12500}}));
    // The run in May makes the seed and then shows it on both screens. The June run below starts
    // from the files this one leaves.
    RunResult may = monthRun(folder, "2026-05-20 18:00:00", "",
                             "key 2\nuntil View Hall\nkey y\nuntil Press a key\nkey x\n" + quit);
    ASSERT_EQ(may.exitCode, 0) << may.err;
    EXPECT_EQ(folder.read("hoardy.hof"), entry(" 4", "Nobody", "0"));
    // The seed shows as the champion line, and never on the hall-of-fame screen.
    EXPECT_TRUE(may.has("text 5 36 14 0 0 Nobody - 0"));
    int fame = may.find("text 2 35 12 0 0 Hall of Fame");
    ASSERT_GE(fame, 0);
    // The prompt follows the open directly: a file holding just the seed gives an empty list.
    EXPECT_EQ(slice(may, fame + 1, 2),
              (std::vector<std::string>{"file open hoardy.hof",
                                        "text 19 28 15 0 0 Press a key to continue..."}));

    RunResult june =
        monthRun(folder, "2026-06-01 00:00:30", "", "key 2\nuntil View Hall\nkey n\n" + quit);
    ASSERT_EQ(june.exitCode, 0) << june.err;
    // The real champion's month is written without the seed's leading blank.
    EXPECT_EQ(folder.read("hoardy.hof"), entry("5", "Ann Smith", "12,500"));
    int check = june.find("file open hoardy.hof");
    // The new history (the seed dropped) is written whole beside the old one, the player file
    // removed, and only then is the new history renamed over the old.
    EXPECT_EQ(slice(june, check, 5),
              (std::vector<std::string>{"file open hoardy.hof", "file open hoplayer.dta",
                                        "file create hoardy.tmp", "file remove hoplayer.dta",
                                        "file rename hoardy.tmp"}));
    // The new month's scores: last month's champion and no player yet.
    EXPECT_TRUE(june.has("text 5 32 14 0 0 Ann Smith - 12,500"));
    EXPECT_FALSE(june.has("text 11 2 14 0 0   1  Ann Smith                  12,500"));
    EXPECT_EQ(folder.read("hoplayer.dta"), "");  // made anew, empty, by the scores
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(MonthCheck, RolloversTable) {
    // `playerFile` false leaves hoplayer.dta out altogether, which is not the same as an empty
    // one. `after` is the whole hall of fame expected once the title has been shown.
    struct Case {
        const char* what;
        const char* clock;
        std::string hallOfFame;
        std::vector<Player> players;
        bool playerFile;
        std::string after;
    };
    const std::string old = entry("2", "Zoe Ray", "7,500") + entry("3", "Max Bell", "9,000");
    // The new entry is named for the month before the clock's, however old the newest entry is: a
    // file ending in February gets May in June, with no entries for the months between. The last
    // case shows that a seed is known by its exact champion, so "nobody" is kept as an ordinary
    // entry.
    const Case cases[] = {
        {
            "the best of May",
            "2026-06-10 12:00:00",
            old + entry("4", "Ann Smith", "1,000"),
            {{"Carl Jung", 3000}, {"Ann Smith", 12500}, {"Bob Jones", 50}},
            true,
            old + entry("4", "Ann Smith", "1,000") + entry("5", "Ann Smith", "12,500"),
        },
        {
            "equal best scores: the one who joined first",
            "2026-06-10 12:00:00",
            entry("4", "Ann Smith", "1,000"),
            {{"Carl Jung", 3000}, {"Dora Hale", 9000}, {"Bob Jones", 9000}},
            true,
            entry("4", "Ann Smith", "1,000") + entry("5", "Dora Hale", "9,000"),
        },
        {
            "a month nobody played",
            "2026-06-10 12:00:00",
            entry("4", "Ann Smith", "1,000"),
            {},
            false,
            entry("4", "Ann Smith", "1,000") + entry("5", "", "0"),
        },
        {
            "the month after the empty one",
            "2026-07-02 08:00:00",
            entry("5", "", "0"),
            {{"Bob Jones", 500}},
            true,
            entry("5", "", "0") + entry("6", "Bob Jones", "500"),
        },
        {
            "across the year end",
            "2027-01-01 00:00:05",
            entry("11", "Ann Smith", "1,000"),
            {{"Bob Jones", 20050}},
            true,
            entry("11", "Ann Smith", "1,000") + entry("12", "Bob Jones", "20,050"),
        },
        {
            "January's seed in February",
            "2027-02-03 09:00:00",
            entry("12", "Nobody", "0"),
            {{"Bob Jones", 150}},
            true,
            entry("1", "Bob Jones", "150"),
        },
        {
            "months without a run: the players go under the month before",
            "2026-06-10 12:00:00",
            entry("2", "Ann Smith", "1,000"),
            {{"Bob Jones", 2500}},
            true,
            entry("2", "Ann Smith", "1,000") + entry("5", "Bob Jones", "2,500"),
        },
        {
            "a seed with its champion field changed is no seed",
            "2026-06-10 12:00:00",
            entry(" 4", "nobody", "0"),
            {{"Bob Jones", 2500}},
            true,
            entry(" 4", "nobody", "0") + entry("5", "Bob Jones", "2,500"),
        },
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.write("hoardy.hof", c.hallOfFame);
        if (c.playerFile) folder.write("hoplayer.dta", playerFile(c.players));
        RunResult r = monthRun(folder, c.clock);
        ASSERT_EQ(r.exitCode, 0) << c.what << r.err;
        EXPECT_EQ(folder.read("hoardy.hof"), c.after) << c.what;
        EXPECT_FALSE(folder.exists("hoplayer.dta")) << c.what;
        // Never removed: replaced by the new history, the seed dropped there.
        EXPECT_FALSE(r.has("file remove hoardy.hof")) << c.what;
        EXPECT_FALSE(r.has("file append hoardy.hof")) << c.what;
        int created = r.find("file create hoardy.tmp");
        // The removal is traced even in the case with no player file, so finding nothing to remove
        // does not stop the rollover. The rename comes last: until then the old history is still
        // in place.
        EXPECT_EQ(slice(r, created, 3),
                  (std::vector<std::string>{"file create hoardy.tmp", "file remove hoplayer.dta",
                                            "file rename hoardy.tmp"}))
            << c.what;
        EXPECT_FALSE(folder.exists("hoardy.tmp")) << c.what;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << c.what;
    }
}

TEST(MonthCheck, TheThirteenthRolloverKeepsTwelve) {
    // A full year from May to April, oldest first. The rollover in June adds a second May, so the
    // month alone cannot tell the oldest entry from the newest.
    const char* months[] = {"5", "6", "7", "8", "9", "10", "11", "12", "1", "2", "3", "4"};
    std::vector<std::string> entries;
    for (int i = 0; i < 12; ++i)
        entries.push_back(
            entry(months[i], "Champion " + std::to_string(i + 1), std::to_string(i + 1) + ",000"));
    std::string twelve;
    for (const auto& e : entries)
        twelve += e;
    GameFolder folder;
    folder.write("hoardy.hof", twelve);
    folder.write("hoplayer.dta", playerFile({{"Ann Smith", 12500}}));
    // A leftover from an earlier attempt: its text must not end up in the new history.
    folder.write("hoardy.tmp", "left from before");
    RunResult r = monthRun(folder, "2026-06-01 07:00:00", "",
                           "key 2\nuntil View Hall\nkey y\nuntil Press a key\nkey x\n" + quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The first of the twelve entries goes and the new one is added at the end.
    std::string kept = twelve.substr(entries[0].size()) + entry("5", "Ann Smith", "12,500");
    EXPECT_EQ(folder.read("hoardy.hof"), kept);
    EXPECT_FALSE(folder.exists("hoardy.tmp"));
    // The champion entered and the oldest dropped in one new history, renamed over the old
    // one after the player file is removed.
    EXPECT_FALSE(r.has("file append hoardy.hof"));
    int created = r.find("file create hoardy.tmp");
    EXPECT_EQ(slice(r, created, 3),
              (std::vector<std::string>{"file create hoardy.tmp", "file remove hoplayer.dta",
                                        "file rename hoardy.tmp"}));
    // The trimmed file's newest entry is the champion line; the screen shows the twelve,
    // the oldest at the bottom.
    EXPECT_TRUE(r.has("text 5 32 14 0 0 Ann Smith - 12,500"));
    int fame = r.find("text 2 35 12 0 0 Hall of Fame");
    ASSERT_GE(fame, 0);
    // One line for the open, then three for each entry from the bottom up: entry n, counted from
    // 0, starts at fame + 2 + 3 * n on row 16 - n. April, n = 10, is at fame + 32 on row 6.
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 2)], "text 16 18 14 0 0 June");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 3)], "text 16 36 14 0 0 Champion 2");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 4)], "text 16 58 14 0 0 2,000");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 5)], "text 15 18 14 0 0 July");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 32)], "text 6 18 14 0 0 April");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 35)], "text 5 18 14 0 0 May");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 36)], "text 5 36 14 0 0 Ann Smith");
    EXPECT_EQ(r.trace[static_cast<size_t>(fame + 38)],
              "text 19 28 15 0 0 Press a key to continue...");

    // Eleven entries and one more make twelve: nothing dropped, the same replacement.
    GameFolder eleven;
    // Starting without the oldest entry, this rollover must arrive at the same twelve as the one
    // above.
    eleven.write("hoardy.hof", twelve.substr(entries[0].size()));
    eleven.write("hoplayer.dta", playerFile({{"Ann Smith", 12500}}));
    RunResult r11 = monthRun(eleven, "2026-06-01 07:00:00");
    EXPECT_EQ(eleven.read("hoardy.hof"), kept);
    EXPECT_TRUE(r11.has("file rename hoardy.tmp"));
    EXPECT_FALSE(eleven.exists("hoardy.tmp"));
}

TEST(MonthCheck, TheSeedIsDroppedWithoutARemovalThatCouldFail) {
    GameFolder folder;
    folder.write("hoardy.hof", entry(" 4", "Nobody", "0"));
    folder.write("hoplayer.dta", playerFile({{"Ann Smith", 12500}}));
    // The scripted failure would strike if the old history were ever removed. The run gets through
    // untouched because the seed is left out of the new file instead.
    RunResult r = monthRun(folder, "2026-06-01 00:00:30", "fail remove hoardy.hof ENOENT\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_FALSE(folder.exists("ehoerror.log"));
    EXPECT_TRUE(r.has("text 22 35 14 1 1 Select: [ ]"));
    EXPECT_FALSE(r.has("file remove hoardy.hof"));
    EXPECT_EQ(folder.read("hoardy.hof"), entry("5", "Ann Smith", "12,500"));
    EXPECT_FALSE(folder.exists("hoplayer.dta"));

    // The next month's check takes the file as it is: one entry and the new one.
    folder.write("hoplayer.dta", playerFile({{"Bob Jones", 500}}));
    RunResult july = monthRun(folder, "2026-07-01 00:00:30");
    EXPECT_EQ(folder.read("hoardy.hof"),
              entry("5", "Ann Smith", "12,500") + entry("6", "Bob Jones", "500"));
    EXPECT_FALSE(july.has("file remove hoardy.hof"));
}

TEST(MonthCheck, AnOpenThatFailsOnAnExistingHallOfFameKeepsItsHistory) {
    GameFolder folder;
    const std::string history = entry("3", "Zoe Ray", "7,500") + entry("4", "Ann Smith", "1,000");
    folder.write("hoardy.hof", history);
    folder.write("hoplayer.dta", playerFile({{"Bob Jones", 500}}));
    // The clock is in May and the newest entry is April's, so no rollover is due and the history
    // must come through unchanged.
    RunResult r = monthRun(folder, "2026-05-14 10:00:30", "fail open hoardy.hof ENOENT\n");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // The trap's "File not found" makes the file only where none is: the retry reads it.
    EXPECT_EQ(folder.read("hoardy.hof"), history);
    // The create is traced although the file exists; it must not empty it, and the open right
    // after finds both entries.
    int created = r.find("file create hoardy.hof");
    ASSERT_GE(created, 0);
    EXPECT_EQ(r.trace[static_cast<size_t>(created + 1)], "file open hoardy.hof");
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(HallOfFame, NewestAtTheTopWithoutNobodyAndQuotedCommasKept) {
    GameFolder folder;
    // Four kinds of entry: an ordinary one, a "Nobody", an empty champion and a name with a comma.
    // The comma must not split the field, as it stands inside the quotes.
    folder.write("hoardy.hof", entry("1", "Ann Smith", "12,500") + entry("2", "Nobody", "0") +
                                   entry("3", "", "0") + entry("4", "Bob O'Neil, Jr.", "9,950"));
    RunResult r = monthRun(folder, "2026-05-14 10:00:30", "",
                           "key 2\nuntil View Hall\nkey y\nuntil Press a key\nkey x\n" + quit);
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // (78 - 20) / 2 = 29 for "Bob O'Neil, Jr. - 9,950".
    EXPECT_TRUE(r.has("text 5 29 14 0 0 Bob O'Neil, Jr. - 9,950"));
    int fame = r.find("text 2 35 12 0 0 Hall of Fame");
    ASSERT_GE(fame, 0);
    // "Nobody" is passed over without leaving a gap, so March stands on row 15, directly above
    // January.
    const std::vector<std::string> expected = {
        "file open hoardy.hof",
        // (80 - 9) / 2 + 1 = 36.5, to the even 36.
        "text 16 18 14 0 0 January",
        "text 16 36 14 0 0 Ann Smith",
        "text 16 58 14 0 0 12,500",
        // An empty champion is shown, at (80 - 0) / 2 + 1.
        "text 15 18 14 0 0 March",
        "text 15 41 14 0 0 ",
        "text 15 58 14 0 0 0",
        // (80 - 15) / 2 + 1 = 33.5, to the even 34.
        "text 14 18 14 0 0 April",
        "text 14 34 14 0 0 Bob O'Neil, Jr.",
        "text 14 58 14 0 0 9,950",
        "text 19 28 15 0 0 Press a key to continue...",
        "key X",
        "clear",
    };
    EXPECT_EQ(slice(r, fame + 1, expected.size()), expected);
}

TEST(HallOfFame, AQuotedChampionIsReadBackWholeAcrossARollover) {
    // With no games allowed a day, the last run below can reach the end of play and its bulletins
    // straight from the menu.
    GameFolder folder("0", "0");
    // The fields of hoardy.hof are themselves enclosed in double quotes, so a name holding some
    // would not be read back as one field.
    const std::string quoted = "Al \"Ace\" Ames";
    const std::string players = playerFile({{"Carl Jung", 3000}, {quoted, 12500}});
    folder.write("hoplayer.dta", players);
    folder.write("hoardy.hof", entry("4", "Zoe Ray", "7,500"));
    // In May the table shows the name as the player file holds it, and the file keeps it.
    RunResult may =
        monthRun(folder, "2026-05-20 18:00:00", "", "key 2\nuntil View Hall\nkey n\n" + quit);
    ASSERT_EQ(may.exitCode, 0) << may.err;
    EXPECT_TRUE(may.has("text 11 2 14 0 0   1  " + padded(quoted, 25) + "  12,500"));
    EXPECT_EQ(folder.read("hoplayer.dta"), players);

    // June's rollover archives the champion with apostrophes; the screens of the same run show
    // the name as the file will give it back.
    const std::string champion = "Al 'Ace' Ames";
    // (78 - 19) / 2 = 29.5, to the even 30; (80 - 13) / 2 + 1 = 34.5, to the even 34.
    const std::string championLine = "text 5 30 14 0 0 " + champion + " - 12,500";
    const std::string fameLine = "text 15 34 14 0 0 " + champion;
    const std::string toHallOfFame = "until View Hall\nkey y\nuntil Press a key\nkey x\n";
    RunResult june = monthRun(folder, "2026-06-01 00:00:30", "", "key 2\n" + toHallOfFame + quit);
    ASSERT_EQ(june.exitCode, 0) << june.err;
    // The archived name has as many characters as the original, with each double quote turned into
    // an apostrophe.
    EXPECT_EQ(folder.read("hoardy.hof"),
              entry("4", "Zoe Ray", "7,500") + entry("5", champion, "12,500"));
    EXPECT_TRUE(june.has(championLine));
    EXPECT_TRUE(june.has(fameLine));

    // A later run reads it back whole: the champion line, the hall of fame, both bulletins.
    RunResult later =
        folder.run({"LOCAL"}, toMenu + "key 1\nuntil Game over\nkey y\n" + toHallOfFame,
                   {{"EHOARDY_CLOCK", "2026-06-02 09:00:00"}});
    ASSERT_EQ(later.exitCode, 0) << later.err;
    EXPECT_TRUE(later.has(championLine));
    EXPECT_TRUE(later.has(fameLine));
    const std::string bulletinLine = champion + " - 12,500\r\n";
    // Both bulletins place the line at row 5, column 30, like the screen. In ANSI that is 5;30H,
    // followed by the colour; in AVATAR the bytes 22, 8 move the cursor and 22, 1 set the
    // attribute, here 11.
    EXPECT_NE(folder.read("hotopten.ans").find("\x1b[5;30H\x1b[1;36;40m" + bulletinLine),
              std::string::npos);
    EXPECT_NE(folder.read("hotopten.avt").find(std::string{22, 8, 5, 30, 22, 1, 11} + bulletinLine),
              std::string::npos);
}

// A clock behind the league (set back across a month's end, or a scripted run's May in a
// folder of June's league): no rollover, whichever edition; one record in the log however
// often the title's month check runs; the caller plays on in the league as it is.
TEST(MonthCheck, AClockBehindTheLeagueLeavesItAsItIs) {
    std::string players = playerFile(
        {{"Bo Diddley", 9000, "06-10-2026", 1, 0}, {"Ann Smith", 12500, "06-12-2026", 2, 1}});
    // The newest entry is May's, so the league is in June, while the clock set below is still in
    // the last minute of May.
    std::string hallOfFame = entry("4", "Gus Grand", "14,500") + entry("5", "Ann Lee", "21,000");
    RunOptions remote;
    remote.program = HOARDY_BINARY;
    // The local edition is given the caller's name by the script. The other takes no arguments
    // here and goes to the menu without a typed name, so its script begins by waiting there.
    struct Edition {
        const char* name;
        std::vector<std::string> arguments;
        std::string toMenu;
        RunOptions options;
    } editions[] = {{"ehoardy", {"LOCAL"}, toMenu, {}}, {"hoardy", {}, "until Select:\n", remote}};
    for (const Edition& edition : editions) {
        GameFolder folder;
        folder.write("hoplayer.dta", players);
        folder.write("hoardy.hof", hallOfFame);
        // Written for both editions to keep their folders alike. Names are filled with blanks to a
        // fixed width: 15 characters for the first name, 25 for the full one.
        folder.write("horemote.dta",
                     std::string(40, ' ') + "\r\nAnn            \r\nAnn Smith" +
                         std::string(16, ' ') +
                         "\r\n38400\r\n 0 \r\n 0 \r\n 45 \r\n 1 \r\n 0 \r\n 0 \r\n\r\n");
        // The title twice: the high scores lead back to it.
        RunResult r =
            folder.run(edition.arguments,
                       edition.toMenu + "key 2\nuntil View Hall of Fame? (y/N)\nkey N\n" + quit,
                       {{"EHOARDY_CLOCK", "2026-05-31 23:59:00"}}, edition.options);
        EXPECT_EQ(r.exitCode, 0) << edition.name << r.err;
        EXPECT_EQ(folder.read("hoardy.hof"), hallOfFame) << edition.name;
        EXPECT_EQ(folder.read("hoplayer.dta"), players) << edition.name;
        EXPECT_FALSE(folder.exists("hoardy.tmp")) << edition.name;
        EXPECT_FALSE(r.has("file create hoardy.tmp")) << edition.name;
        // The month check ran at both title screens, yet the log was opened for appending once.
        EXPECT_EQ(r.lines("file append ehoerror.log").size(), 1u) << edition.name;
        // A missing log is read as empty text, so the check below reports it as a missing record.
        std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
        EXPECT_NE(log.find("\r\nThe clock (05-31-2026) is behind the league's month (06-2026): "
                           "no new month begins\r\n"),
                  std::string::npos)
            << edition.name << log;
        // The high scores show June's players.
        EXPECT_EQ(tableLines(r).size(), 2u) << edition.name;
    }
}

}  // namespace
}  // namespace ehoardy::test
