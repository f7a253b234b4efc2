// The player file: the 53-byte record, the record count, finding or adding the caller, the
// bookings of a game's end, the ranking, the new-day reset and the month names.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <memory>

#include "display/ScreenSetup.h"
#include "files/PlayerFile.h"
#include "rules/DayCounters.h"
#include "session/Bookings.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "support/LocalRun.h"
#include "support/Scripted.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;
using rules::PlayerRecord;

PlayerRecord record(const std::string& name, int32_t score, int32_t wonLost = 0,
                    const std::string& date = "05-13-2026") {
    PlayerRecord r;
    r.name = name + std::string(25 - std::min<size_t>(25, name.size()), ' ');
    r.name.resize(25);
    r.lastDate = date;
    r.monthScore = score;
    r.wonLost = wonLost;
    return r;
}

std::string bytesOf(const std::vector<PlayerRecord>& records) {
    std::string bytes;
    for (const auto& r : records) {
        auto encoded = r.encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

class PlayerFileTest : public ::testing::Test {
  protected:
    test::TempFolder folder_;
    std::unique_ptr<platform::script::ScriptedPlatform> platform_;
    std::unique_ptr<test::LocalRun> run_;

    // A run on the graphics screen, as the bookings redraw the day counters.
    void SetUp() override {
        platform_ = test::scriptedPlatform("");
        ASSERT_TRUE(platform_->trace().open("trace.txt"));
        newRun();
    }
    // A run of its own: it remembers nothing of the player file from an earlier case.
    void newRun() {
        run_ = std::make_unique<test::LocalRun>(*platform_);
        run_->showTitle();
    }
    std::string fileBytes() { return test::readFile(files::playerFileName); }
    // The record at `number` (from 1) as the file holds it now.
    PlayerRecord stored(int number) {
        std::string bytes = fileBytes();
        size_t at = static_cast<size_t>(number - 1) * PlayerRecord::bytes;
        EXPECT_GE(bytes.size(), at + PlayerRecord::bytes);
        if (bytes.size() < at + PlayerRecord::bytes) return PlayerRecord{};
        return PlayerRecord::decode(reinterpret_cast<const uint8_t*>(bytes.data() + at));
    }
    std::vector<std::string> traceLines(const std::string& prefix) {
        platform_->trace().flush();
        std::ifstream in("trace.txt");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            if (line.rfind(prefix, 0) == 0) lines.push_back(line);
        return lines;
    }
};

TEST(PlayerRecord, FiftyThreeBytesLittleEndian) {
    PlayerRecord r = record("Ann Lee", 123456, 3 * 512 + 2, "05-14-2026");
    r.daysMask = 0x00402001;  // days 1, 14 and 23
    r.daysPlayed = 3;
    r.gamesToday = -1;
    r.makeUpsToday = 2;
    std::string expected = "Ann Lee" + std::string(18, ' ') + "05-14-2026";
    expected += std::string("\x40\xE2\x01\x00", 4);  // monthScore 123456
    expected += std::string("\x01\x20\x40\x00", 4);  // daysMask
    expected += std::string("\x03\x00", 2);          // daysPlayed
    expected += std::string("\xFF\xFF", 2);          // gamesToday -1
    expected += std::string("\x02\x00", 2);          // makeUpsToday
    expected += std::string("\x02\x06\x00\x00", 4);  // wonLost 1538
    auto bytes = r.encode();
    ASSERT_EQ(expected.size(), PlayerRecord::bytes);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);

    PlayerRecord back = PlayerRecord::decode(bytes.data());
    EXPECT_EQ(back.name, r.name);
    EXPECT_EQ(back.lastDate, r.lastDate);
    EXPECT_EQ(back.monthScore, 123456);
    EXPECT_EQ(back.daysMask, 0x00402001);
    EXPECT_EQ(back.daysPlayed, 3);
    EXPECT_EQ(back.gamesToday, -1);
    EXPECT_EQ(back.makeUpsToday, 2);
    EXPECT_EQ(back.wonLost, 1538);
    EXPECT_EQ(back.wins(), 3);
    EXPECT_EQ(back.losses(), 2);

    // Every bit of the mask and negative numbers survive the round trip.
    r.daysMask = static_cast<int32_t>(0x80000001u);
    r.monthScore = -5;
    back = PlayerRecord::decode(r.encode().data());
    EXPECT_EQ(back.daysMask, static_cast<int32_t>(0x80000001u));
    EXPECT_EQ(back.monthScore, -5);
}

TEST_F(PlayerFileTest, CountIsTheLengthIn53ByteRecordsRounded) {
    const std::pair<size_t, int> lengths[] = {{0, 0},  {26, 0},  {27, 1},  {53, 1},  {79, 1},
                                              {80, 2}, {106, 2}, {132, 2}, {133, 3}, {530, 10}};
    for (auto [length, count] : lengths) {
        test::writeFile(files::playerFileName, std::string(length, 'a'));
        run_->playerFile.open(run_->league);
        EXPECT_EQ(run_->league.playerCount, count) << length;
    }
    fs::remove(files::playerFileName);
    run_->playerFile.open(run_->league);
    EXPECT_EQ(run_->league.playerCount, 0);
    EXPECT_TRUE(fs::exists(files::playerFileName));
    EXPECT_EQ(fs::file_size(files::playerFileName), 0u);
}

TEST_F(PlayerFileTest, FindingTheCaller) {
    const std::vector<PlayerRecord> league = {
        record("Ann Lee", 100), record("Bartholomew Featherstoneh", 200),
        record("Ann Lee", 300),  // a second record of the same name, written from outside
        record("Bo  Diddley", 400)};
    struct Case {
        const char* fullName;
        int number;      // the caller record number found or given
        int32_t score;   // of the caller record
        int countAfter;  // player count after the look-up
    };
    const Case cases[] = {
        {"Ann Lee", 1, 100, 4},
        {"Ann Lee     ", 1, 100, 4},
        {"ann lee", 5, 0, 5},  // case counts
        {"ANN LEE", 5, 0, 5},
        {"Bo Diddley", 5, 0, 5},  // inner blanks count
        {"Bo  Diddley", 4, 400, 4},
        {"Bartholomew Featherstonehaugh", 2, 200, 4},  // cut to 25, as the caller's name is
        {"Ann", 5, 0, 5},
    };
    for (const Case& c : cases) {
        test::writeFile(files::playerFileName, bytesOf(league));
        run_->league.callerRecord = record("Someone Else", 999, 7);
        run_->league.callerRecord.daysMask = 5;
        run_->league.callerRecord.daysPlayed = 2;
        run_->caller.info.setFullName(c.fullName);
        {
            platform::File file =
                run_->playerFile.findOrAdd(run_->caller.info.fullName, run_->league);
            EXPECT_EQ(run_->league.callerRecordNumber, c.number) << c.fullName;
            EXPECT_EQ(run_->league.playerCount, c.countAfter) << c.fullName;
            EXPECT_EQ(run_->league.callerRecord.monthScore, c.score) << c.fullName;
            run_->playerFile.writeInto(file, run_->league);
        }
        EXPECT_EQ(fileBytes().size(), static_cast<size_t>(c.countAfter) * 53) << c.fullName;
        if (c.countAfter == 5) {
            // A new player: the name blank-padded, a blank date and nothing yet.
            PlayerRecord added = stored(5);
            EXPECT_EQ(added.name, fixedWidth(run_->caller.info.fullName, 25)) << c.fullName;
            EXPECT_EQ(added.lastDate, std::string(10, ' ')) << c.fullName;
            EXPECT_EQ(added.monthScore, 0) << c.fullName;
            EXPECT_EQ(added.daysMask, 0) << c.fullName;
            EXPECT_EQ(added.daysPlayed, 0) << c.fullName;
            EXPECT_EQ(added.wonLost, 0) << c.fullName;
            EXPECT_EQ(fileBytes().substr(0, 4 * 53), bytesOf(league)) << c.fullName;
        }
    }
}

TEST_F(PlayerFileTest, TheFirstCallerOfTheMonthGetsRecordOne) {
    run_->caller.info.setFullName("Ann Lee");
    {
        platform::File file = run_->playerFile.findOrAdd(run_->caller.info.fullName, run_->league);
        rules::newDayReset(run_->league.callerRecord, "05-14-2026");
        run_->playerFile.writeInto(file, run_->league);
    }
    EXPECT_EQ(run_->league.callerRecordNumber, 1);
    EXPECT_EQ(run_->league.playerCount, 1);
    PlayerRecord r = stored(1);
    EXPECT_EQ(r.lastDate, "05-14-2026");
    EXPECT_EQ(r.daysPlayed, 1);
    EXPECT_EQ(r.daysMask, 1 << 13);
    EXPECT_EQ(r.gamesToday, 0);
    EXPECT_EQ(r.makeUpsToday, 0);
}

TEST_F(PlayerFileTest, BookingsOfAGamesEnd) {
    enum class Op { win, loss, forfeit, penalisedForfeit };
    struct Case {
        const char* what;
        int32_t scoreBefore;
        int32_t wonLostBefore;
        Op op;
        int32_t finalScore;
        int32_t scoreAfter;
        int32_t wonLostAfter;
        bool written;
    };
    const Case cases[] = {
        {"a win at 10000 adds 5000", 0, 0, Op::win, 10000, 5000, 512, true},
        {"a win at 10550 adds 10500", 700, 3, Op::win, 10550, 11200, 515, true},
        {"a win at 33000 (a long turn) adds 235000", 0, 0, Op::win, 33000, 235000, 512, true},
        {"a loss to 10000 takes 2500", 5000, 512, Op::loss, 10000, 2500, 513, true},
        {"a loss to 10000 from 1000 stops at 0", 1000, 0, Op::loss, 10000, 0, 1, true},
        {"a loss to 10550 takes 5250", 10000, 0, Op::loss, 10550, 4750, 1, true},
        {"the 512th loss is not booked as a win", 3000, 2 * 512 + 511, Op::loss, 10000, 500,
         2 * 512 + 511, true},
        {"a win after 511 losses", 0, 511, Op::win, 10000, 5000, 512 + 511, true},
        {"a penalised forfeit at 7000 leaves 0", 7000, 512, Op::penalisedForfeit, 0, 0, 512, true},
        {"a penalised forfeit at 15000 leaves 5000", 15000, 0, Op::penalisedForfeit, 0, 5000, 0,
         true},
        {"an unpenalised forfeit writes nothing", 7000, 512, Op::forfeit, 0, 7000, 512, false},
    };
    for (const Case& c : cases) {
        // Each case a game's end in a run that holds the record as the file holds it.
        newRun();
        PlayerRecord caller = record("Ann Lee", c.scoreBefore, c.wonLostBefore, "05-14-2026");
        caller.gamesToday = 2;
        const std::string before = bytesOf({record("Bo Diddley", 50), caller});
        test::writeFile(files::playerFileName, before);
        run_->league.callerRecord = caller;
        run_->league.callerRecordNumber = 2;
        switch (c.op) {
            case Op::win:
                session::recordWin(*run_, c.finalScore, Section::winOrForfeit);
                break;
            case Op::loss:
                session::recordLoss(*run_, c.finalScore, Section::loss);
                break;
            case Op::forfeit:
                session::recordForfeit(*run_, false, Section::winOrForfeit);
                break;
            case Op::penalisedForfeit:
                session::recordForfeit(*run_, true, Section::winOrForfeit);
                break;
        }
        bool forfeit = c.op == Op::forfeit || c.op == Op::penalisedForfeit;
        EXPECT_EQ(run_->league.callerRecord.monthScore, c.scoreAfter) << c.what;
        EXPECT_EQ(run_->league.callerRecord.wonLost, c.wonLostAfter) << c.what;
        EXPECT_EQ(run_->league.callerRecord.gamesToday, forfeit ? 3 : 2) << c.what;
        if (c.written) {
            EXPECT_EQ(fileBytes().substr(0, 53), before.substr(0, 53)) << c.what;
            PlayerRecord r = stored(2);
            EXPECT_EQ(r.monthScore, c.scoreAfter) << c.what;
            EXPECT_EQ(r.wonLost, c.wonLostAfter) << c.what;
            EXPECT_EQ(r.gamesToday, forfeit ? 3 : 2) << c.what;
        } else {
            EXPECT_EQ(fileBytes(), before) << c.what;
        }
    }
}

TEST_F(PlayerFileTest, ThreeWinsAndTwoLossesAreShownAndStoredAs1538) {
    test::writeFile(files::playerFileName, bytesOf({record("Ann Lee", 0)}));
    run_->league.callerRecord = record("Ann Lee", 0);
    run_->league.callerRecordNumber = 1;
    session::recordWin(*run_, 10000, Section::winOrForfeit);
    session::recordLoss(*run_, 10000, Section::loss);
    session::recordWin(*run_, 10000, Section::winOrForfeit);
    session::recordLoss(*run_, 10000, Section::loss);
    session::recordWin(*run_, 10000, Section::winOrForfeit);
    EXPECT_EQ(stored(1).wonLost, 1538);
    EXPECT_EQ(stored(1).monthScore, 10000);
    auto wonLost = traceLines("text 9 21 0 4 0 ");
    ASSERT_FALSE(wonLost.empty());
    EXPECT_EQ(wonLost.back(), "text 9 21 0 4 0  3 / 2");
    auto score = traceLines("text 8 22 0 4 0 ");
    ASSERT_FALSE(score.empty());
    EXPECT_EQ(score.back(), "text 8 22 0 4 0 10,000");
}

TEST_F(PlayerFileTest, RankingByScoreWithTiesInRecordOrder) {
    std::vector<PlayerRecord> league = {
        record("First", 500, 1, "05-01-2026"), record("Second", 900, 2, "05-02-2026"),
        record("Third", 500, 3, "05-03-2026"), record("Fourth", 0, 4, "05-04-2026"),
        record("Fifth", 900, 5, "05-05-2026"), record("Sixth", 1200, 6, "05-06-2026")};
    test::writeFile(files::playerFileName, bytesOf(league));
    run_->league.ranking.resize(6);
    run_->playerFile.loadRanking(run_->league);
    EXPECT_EQ(run_->league.playerCount, 6);
    ASSERT_EQ(run_->league.ranking.size(), 6);
    const std::vector<int> order = {6, 2, 5, 1, 3, 4};  // record numbers by rank
    for (size_t rank = 1; rank <= order.size(); ++rank) {
        const PlayerRecord& r = league[static_cast<size_t>(order[rank - 1] - 1)];
        const rules::Ranking::Entry& entry = run_->league.ranking[static_cast<int>(rank)];
        EXPECT_EQ(entry.name, r.name) << rank;
        EXPECT_EQ(entry.name.size(), 25u) << rank;
        EXPECT_EQ(entry.score, r.monthScore) << rank;
        EXPECT_EQ(entry.date, r.lastDate) << rank;
        EXPECT_EQ(entry.wonLost, r.wonLost) << rank;
    }
}

TEST_F(PlayerFileTest, LargeLeaguesRankAsAStableSortByScore) {
    // Scores across the whole 32-bit range with many repeats, so that every digit of the
    // sort is used, and leagues larger than one chunk of the file's reading.
    struct Case {
        const char* what;
        int players;
        int32_t (*score)(int);
    };
    const Case cases[] = {
        {"one chunk and a bit, scores in steps of 50", 1500,
         [](int i) { return (i * 7919) % 400 * 50; }},
        {"every bit of the score, negatives and the extremes", 5000,
         [](int i) {
             if (i % 97 == 0) return INT32_MIN;
             if (i % 89 == 0) return INT32_MAX;
             return static_cast<int32_t>(static_cast<uint32_t>(i) * 2654435761u) / (1 + i % 3);
         }},
        {"all equal", 3000, [](int) { return 700; }},
    };
    for (const Case& c : cases) {
        std::vector<PlayerRecord> league;
        for (int i = 0; i < c.players; ++i)
            league.push_back(record("P" + std::to_string(i), c.score(i), i, "05-01-2026"));
        std::vector<size_t> expected(league.size());
        for (size_t i = 0; i < expected.size(); ++i)
            expected[i] = i;
        std::stable_sort(expected.begin(), expected.end(), [&](size_t a, size_t b) {
            return league[a].monthScore > league[b].monthScore;
        });
        test::writeFile(files::playerFileName, bytesOf(league));
        // Twice: the second ranking reuses the first one's tables.
        for (int pass = 0; pass < 2; ++pass) {
            run_->playerFile.loadRanking(run_->league);
            ASSERT_EQ(run_->league.ranking.size(), c.players) << c.what;
            for (size_t rank = 1; rank <= expected.size(); ++rank) {
                const PlayerRecord& r = league[expected[rank - 1]];
                const rules::Ranking::Entry& entry = run_->league.ranking[static_cast<int>(rank)];
                ASSERT_EQ(entry.name, r.name) << c.what << ", rank " << rank;
                ASSERT_EQ(entry.score, r.monthScore) << c.what << ", rank " << rank;
                ASSERT_EQ(entry.wonLost, r.wonLost) << c.what << ", rank " << rank;
            }
        }
    }
}

TEST_F(PlayerFileTest, AnEmptyFileRanksNobody) {
    run_->league.ranking.resize(0);
    run_->playerFile.loadRanking(run_->league);
    EXPECT_EQ(run_->league.playerCount, 0);
    ASSERT_EQ(run_->league.ranking.size(), 1);
    EXPECT_EQ(run_->league.ranking[1].name, "");
    EXPECT_EQ(run_->league.ranking[1].score, 0);
}

TEST(NewDayReset, OnlyADifferentDateStartsANewDay) {
    struct Case {
        const char* lastDate;
        const char* today;
        bool newDay;
        int32_t bit;
    };
    const Case cases[] = {
        {"          ", "05-14-2026", true, 1 << 13}, {"05-13-2026", "05-14-2026", true, 1 << 13},
        {"05-14-2026", "05-14-2026", false, 0},      {"04-30-2026", "05-01-2026", true, 1},
        {"05-30-2026", "05-31-2026", true, 1 << 30}, {"05-14-2025", "05-14-2026", true, 1 << 13},
    };
    for (const Case& c : cases) {
        PlayerRecord r = record("Ann Lee", 100, 0, c.lastDate);
        r.daysMask = 1 << 2;
        r.daysPlayed = 4;
        r.gamesToday = 3;
        r.makeUpsToday = 1;
        rules::newDayReset(r, c.today);
        EXPECT_EQ(r.lastDate, c.newDay ? c.today : c.lastDate) << c.lastDate << " " << c.today;
        EXPECT_EQ(r.daysPlayed, c.newDay ? 5 : 4) << c.lastDate << " " << c.today;
        EXPECT_EQ(r.gamesToday, c.newDay ? 0 : 3) << c.lastDate << " " << c.today;
        EXPECT_EQ(r.makeUpsToday, c.newDay ? 0 : 1) << c.lastDate << " " << c.today;
        EXPECT_EQ(r.daysMask, (1 << 2) | c.bit) << c.lastDate << " " << c.today;
    }
}

TEST(MonthName, OneToTwelveAndNothingElse) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month)
        EXPECT_EQ(rules::monthName(month), names[month - 1]) << month;
    for (int month : {0, 13, -1, 100})
        EXPECT_FALSE(rules::monthName(month).has_value()) << month;
}

}  // namespace
}  // namespace ehoardy
