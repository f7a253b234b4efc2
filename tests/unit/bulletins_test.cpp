// The top-ten bulletins byte for byte: both passes for an empty league, three players and
// twelve, against bytes worked out from the code tables of the two terminal emulations.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "files/BulletinFiles.h"
#include "files/HallOfFameFile.h"
#include "files/PlayerFile.h"
#include "rules/PlayerRecord.h"
#include "session/Run.h"
#include "support/LocalRun.h"
#include "support/PlayerFileBytes.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using rules::PlayerRecord;

PlayerRecord player(const std::string& name, int32_t score, const std::string& date,
                    int32_t wonLost) {
    PlayerRecord r;
    r.name = name;
    r.name.resize(25, ' ');
    r.lastDate = date;
    r.monthScore = score;
    r.wonLost = wonLost;
    r.daysMask = 1 << 13;
    r.daysPlayed = 1;
    r.gamesToday = 2;
    return r;
}

// The sequences of the two emulations, written out from their tables.
struct Codes {
    std::string clear;
    std::string white;       // bright 1, colour 7 on 0
    std::string cyan;        // bright 0, colour 3 on 0
    std::string brightCyan;  // bright 1, colour 3 on 0
    bool avatar = false;

    std::string at(int row, int column) const {
        if (avatar) return std::string{22, 8, static_cast<char>(row), static_cast<char>(column)};
        return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
    }
};

const Codes ansi{"\x1b[2J", "\x1b[1;37;40m", "\x1b[0;36;40m", "\x1b[1;36;40m", false};
const Codes avatar{"\f", "\x16\x01\x0f", "\x16\x01\x03", "\x16\x01\x0b", true};

struct Line {
    std::string first;   // at column 2
    std::string second;  // at column 47
};

const std::string header = " Last      Games      Average";
const std::string columns =
    "Rank  Name                       Score         Played    Won/Lost   Score/Game";
const std::string rule(78, '\xC4');

std::string expectedBulletin(const Codes& c, int championColumn, const std::string& champion,
                             const std::vector<Line>& table) {
    std::string b;
    b += c.clear + "\r\n";
    b += c.at(1, 31) + c.white + "--* H O A R D Y *--" + c.at(2, 37) + c.cyan + "Top Ten\r\n";
    b += c.at(4, 30) + c.cyan + "Last Month's Champion" + c.at(5, championColumn) + c.brightCyan +
         champion + "\r\n";
    b += c.at(8, 49) + c.white + header + c.at(9, 2) + columns + "\r\n";
    b += c.at(7, 2) + c.cyan + rule + "\r\n";
    b += c.at(10, 2) + c.cyan + rule + "\r\n";
    b += c.at(21, 2) + c.cyan + rule + "\r\n";
    int row = 11;
    for (const Line& line : table) {
        b += c.at(row, 2) + c.brightCyan + line.first + c.at(row, 47) + line.second + "\r\n";
        ++row;
    }
    b += c.at(21, 1) + "\r\n";
    return b;
}

class Bulletins : public ::testing::Test {
  protected:
    test::TempFolder folder_;
    std::unique_ptr<platform::script::ScriptedPlatform> platform_ = test::scriptedPlatform("");
    test::LocalRun run_{*platform_};

    void SetUp() override {
        run_.config.lines[2] = "top.ans";
        run_.config.lines[3] = "top.avt";
        run_.caller.info.emulation = 5;
    }

    // The hall of fame's newest entry as the month check of the run left it.
    void lastChampion(const std::string& hallOfFame) {
        test::writeFile(files::hallOfFameName, hallOfFame);
        files::readHallOfFame(run_.folder(), run_.league);
    }
};

TEST_F(Bulletins, EmptyLeagueHoldsTheFrameOnly) {
    lastChampion("\" 4\",\"Nobody\",\"0\"\r\n");
    // "Nobody - 0": (78 - 7) / 2 = 35.5, to the even 36.
    files::writeBulletins(run_.folder(), run_.playerFile, run_.league, run_.config);
    EXPECT_EQ(test::readFile("top.ans"), expectedBulletin(ansi, 36, "Nobody - 0", {}));
    EXPECT_EQ(test::readFile("top.avt"), expectedBulletin(avatar, 36, "Nobody - 0", {}));
    EXPECT_EQ(run_.caller.info.emulation, 5);
    // The player file is made, empty, when it is missing.
    EXPECT_EQ(test::readFile(files::playerFileName), "");
}

TEST_F(Bulletins, ThreePlayersByScoreWithEqualScoresInRecordOrder) {
    const std::string file = test::playerFileBytes({
        player("Carl Jung", 1500, "05-02-2026", 1 * 512 + 1),
        player("Ann Smith", 12500, "05-13-2026", 3 * 512 + 1),
        player("Bob Jones", 1500, "05-10-2026", 0),  // a score but no game: average 0
    });
    test::writeFile(files::playerFileName, file);
    lastChampion("\"3\",\"Zoe Ray\",\"500\"\r\n\"4\",\"Dora Hale\",\"10,500\"\r\n");
    run_.caller.info.emulation = 0;
    files::writeBulletins(run_.folder(), run_.playerFile, run_.league, run_.config);

    //               rank  name (25)                   score
    const std::vector<Line> table = {
        {"  1  Ann Smith                  12,500", "05-13-2026   3   1       3,125"},
        {"  2  Carl Jung                  1,500", "05-02-2026   1   1         750"},
        {"  3  Bob Jones                  1,500", "05-10-2026   0   0           0"},
    };
    // "Dora Hale - 10,500": (78 - 15) / 2 = 31.5, to the even 32.
    const std::string champion = "Dora Hale - 10,500";
    EXPECT_EQ(test::readFile("top.ans"), expectedBulletin(ansi, 32, champion, table));
    EXPECT_EQ(test::readFile("top.avt"), expectedBulletin(avatar, 32, champion, table));
    EXPECT_EQ(run_.caller.info.emulation, 0);
    EXPECT_EQ(test::readFile(files::playerFileName), file);
}

TEST_F(Bulletins, TwelvePlayersListTheBestTenAndNamesCannotCarryCodes) {
    const int32_t twoGames = 1 * 512 + 1;
    const std::string d = "05-14-2026";
    // A name from outside with ESC, the AVATAR lead-in, CR, LF, form feed, 127 and a
    // byte above 127: control characters reach the bulletin as blanks.
    const std::string coded = "Eve\x1b[5m\x16\x01Z\r\n\f\x7f\xe9";
    const std::string file = test::playerFileBytes({
        player("Player A", 500, d, twoGames),                    // rank 10
        player("Player B", 9000, d, twoGames),                   // 2
        player("Player C", 3000, d, twoGames),                   // 6
        player("Player D", 3000, d, twoGames),                   // 7
        player(coded, 12000, d, twoGames),                       // 1
        player("Player F", 100, d, twoGames),                    // 11, not listed
        player("Player G", 7550, d, twoGames),                   // 3
        player("Player H", 0, d, 0),                             // 12, not listed
        player("Player I", 2000, d, twoGames),                   // 8
        player("Player J", 4500, d, twoGames),                   // 5
        player("Twenty-Five Characters Ok", 6000, d, twoGames),  // 4
        player("Player L", 1000, d, twoGames),                   // 9
    });
    test::writeFile(files::playerFileName, file);
    lastChampion("\"4\",\"Dora\x1bHale\",\"10,500\"\r\n");
    files::writeBulletins(run_.folder(), run_.playerFile, run_.league, run_.config);

    const std::vector<Line> table = {
        {"  1  Eve [5m  Z    \xe9            12,000", "05-14-2026   1   1       6,000"},
        {"  2  Player B                   9,000", "05-14-2026   1   1       4,500"},
        {"  3  Player G                   7,550", "05-14-2026   1   1       3,775"},
        {"  4  Twenty-Five Characters Ok  6,000", "05-14-2026   1   1       3,000"},
        {"  5  Player J                   4,500", "05-14-2026   1   1       2,250"},
        {"  6  Player C                   3,000", "05-14-2026   1   1       1,500"},
        {"  7  Player D                   3,000", "05-14-2026   1   1       1,500"},
        {"  8  Player I                   2,000", "05-14-2026   1   1       1,000"},
        {"  9  Player L                   1,000", "05-14-2026   1   1         500"},
        {" 10  Player A                   500", "05-14-2026   1   1         250"},
    };
    const std::string champion = "Dora Hale - 10,500";
    EXPECT_EQ(test::readFile("top.ans"), expectedBulletin(ansi, 32, champion, table));
    EXPECT_EQ(test::readFile("top.avt"), expectedBulletin(avatar, 32, champion, table));
    // The player file keeps the name's bytes.
    EXPECT_EQ(test::readFile(files::playerFileName), file);
    EXPECT_NE(file.find(coded.substr(0, 25)), std::string::npos);
}

TEST_F(Bulletins, DatesAndTheChampionsScoreCannotCarryCodesEither) {
    // Fields an outside program may have written: ESC sequences in a date and in the score
    // text, the AVATAR lead-in 22 and a form feed.
    const std::string file = test::playerFileBytes({
        player("Ann Smith", 12500, "05-\x1b[2J026", 3 * 512 + 1),
        player("Bob Jones", 1500, "\x16\x01\f5-10-26", 1),
    });
    test::writeFile(files::playerFileName, file);
    lastChampion("\"4\",\"Dora Hale\",\"10,500\x1b[5m\"\r\n");
    files::writeBulletins(run_.folder(), run_.playerFile, run_.league, run_.config);

    const std::vector<Line> table = {
        {"  1  Ann Smith                  12,500", "05- [2J026   3   1       3,125"},
        {"  2  Bob Jones                  1,500", "   5-10-26   0   1       1,500"},
    };
    // "Dora Hale - 10,500 [5m": (78 - 19) / 2 = 29.5, to the even 30.
    const std::string champion = "Dora Hale - 10,500 [5m";
    EXPECT_EQ(test::readFile("top.ans"), expectedBulletin(ansi, 30, champion, table));
    EXPECT_EQ(test::readFile("top.avt"), expectedBulletin(avatar, 30, champion, table));
    EXPECT_EQ(test::readFile(files::playerFileName), file);
}

TEST_F(Bulletins, OnePathForBothHoldsTheAvatarFormAfterExactlyTwoPasses) {
    run_.config.lines[3] = "top.ans";
    test::writeFile(files::playerFileName,
                    test::playerFileBytes({player("Ann Smith", 12500, "05-13-2026", 3 * 512 + 1)}));
    lastChampion("\" 4\",\"Nobody\",\"0\"\r\n");
    ASSERT_TRUE(platform_->trace().open("trace.txt"));
    files::writeBulletins(run_.folder(), run_.playerFile, run_.league, run_.config);
    platform_->trace().flush();

    const std::vector<Line> table = {
        {"  1  Ann Smith                  12,500", "05-13-2026   3   1       3,125"}};
    EXPECT_EQ(test::readFile("top.ans"), expectedBulletin(avatar, 36, "Nobody - 0", table));
    EXPECT_EQ(test::readFile("trace.txt"),
              "file open hoplayer.dta\nfile create top.ans\nfile create top.ans\n");
    EXPECT_EQ(run_.caller.info.emulation, 5);
}

}  // namespace
}  // namespace ehoardy
