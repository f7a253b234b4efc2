// The league's rules on their own data, with no run and no file: the bookings of a game's
// end, the make-up days, the month check's decisions and the bulletin's listed players.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/Bookings.h"
#include "rules/Bulletin.h"
#include "rules/DayCounters.h"
#include "rules/HallOfFame.h"

namespace ehoardy {
namespace {

using rules::PlayerRecord;

TEST(Bookings, WinLossAndForfeit) {
    PlayerRecord r;
    r.monthScore = 1000;
    rules::recordWin(r, 10000);
    EXPECT_EQ(r.monthScore, 6000);
    EXPECT_EQ(r.wins(), 1);
    rules::recordLoss(r, 9999);
    EXPECT_EQ(r.monthScore, 3505);
    EXPECT_EQ(r.losses(), 1);
    rules::recordLoss(r, 10000);
    EXPECT_EQ(r.monthScore, 1005);
    rules::recordLoss(r, 10000);
    EXPECT_EQ(r.monthScore, 0);

    r.gamesToday = 1;
    r.monthScore = 4000;
    EXPECT_FALSE(rules::recordForfeit(r, false));
    EXPECT_EQ(r.gamesToday, 2);
    EXPECT_EQ(r.monthScore, 4000);
    EXPECT_TRUE(rules::recordForfeit(r, true));
    EXPECT_EQ(r.gamesToday, 3);
    EXPECT_EQ(r.monthScore, 0);

    r.wonLost = 511;
    rules::recordLoss(r, 0);
    EXPECT_EQ(r.wonLost, 511);
}

// A record an outside program left at the edge of 32 bits (found by the player file's fuzz
// target: a won/lost of 2,147,483,647 overflowed on a win).
TEST(Bookings, HeldAtThe32BitLimits) {
    constexpr int32_t most = std::numeric_limits<int32_t>::max();
    PlayerRecord r;
    r.monthScore = most - 100;
    r.wonLost = most;
    rules::recordWin(r, 10450);
    EXPECT_EQ(r.monthScore, most);
    EXPECT_EQ(r.wins(), 4194303);
    EXPECT_EQ(r.losses(), 511);
    rules::recordLoss(r, 0);
    EXPECT_EQ(r.monthScore, most);
    EXPECT_EQ(r.wonLost, most);

    r.monthScore = std::numeric_limits<int32_t>::min() + 5;
    EXPECT_TRUE(rules::recordForfeit(r, true));
    EXPECT_EQ(r.monthScore, 0);
    r.monthScore = std::numeric_limits<int32_t>::min();
    rules::recordWin(r, 10000);
    EXPECT_EQ(r.monthScore, std::numeric_limits<int32_t>::min() + 5000);
}

TEST(MakeUpDays, OfferedBelowTheAllowanceRoundedHalvesToEven) {
    const std::pair<const char*, int> offered[] = {{"2", 1}, {"1.5", 1}, {"2.5", 1}, {"0.5", -1}};
    for (auto [allowance, takenMost] : offered) {
        rules::Config config;
        config.lines[5] = allowance;
        PlayerRecord r;
        for (int taken = 0; taken <= 3; ++taken) {
            r.makeUpsToday = static_cast<int16_t>(taken);
            EXPECT_EQ(rules::makeUpOffered(r, config), taken <= takenMost)
                << allowance << " taken " << taken;
        }
    }
}

TEST(MakeUpDays, TheDayAnEntryNamesAndItsBooking) {
    PlayerRecord r;
    r.daysMask = 0b10101;  // days 1, 3 and 5
    EXPECT_EQ(rules::calendarDays("05-14-2026"), 14);
    EXPECT_TRUE(rules::anyDayMissed(r, 5));
    PlayerRecord all;
    all.daysMask = 0b11111;
    EXPECT_FALSE(rules::anyDayMissed(all, 5));

    struct Case {
        const char* entry;
        int day;
        const char* refusal;
    };
    const Case cases[] = {
        {"", 0, "Invalid entry. Try again."},
        {"0", 0, "Invalid entry. Try again."},
        {"15", 0, "Invalid entry. Try again."},
        {"3", 0, "You've played that day. Try again."},
        {"04", 4, nullptr},
        {"14", 14, nullptr},
    };
    for (const Case& c : cases) {
        rules::MakeUpChoice choice = rules::judgeMakeUpDay(r, c.entry, 14);
        EXPECT_EQ(choice.day, c.day) << c.entry;
        EXPECT_STREQ(choice.refusal, c.refusal) << c.entry;
    }

    r.gamesToday = 3;
    r.daysPlayed = 3;
    r.makeUpsToday = 1;
    rules::bookMakeUpDay(r, 4);
    EXPECT_EQ(r.daysMask, 0b11101);
    EXPECT_EQ(r.gamesToday, 1);
    EXPECT_EQ(r.daysPlayed, 4);
    EXPECT_EQ(r.makeUpsToday, 2);
}

// Last month not archived: a new month has begun only when today is later than the league's
// month, the one after the newest entry's, in the year nearest the newest date played.
TEST(MonthCheck, OnlyALaterMonthIsANewOne) {
    using rules::LeagueMonth;
    struct Case {
        const char* today;
        const char* entryMonth;
        const char* newestPlayed;
        LeagueMonth::Where where;
        const char* leagueMonth;
    };
    const std::string seventyNines(70, '9');
    const Case cases[] = {
        // June begins for the league of May.
        {"06-01-2026", "4", "05-20-2026", LeagueMonth::past, "05-2026"},
        // The clock set back to April under May's league, and the scripted clock of May 14th
        // in a folder whose league is June's.
        {"04-30-2026", "4", "05-02-2026", LeagueMonth::ahead, "05-2026"},
        {"05-14-2026", "5", "06-10-2026", LeagueMonth::ahead, "06-2026"},
        // December's league, a game booked after midnight on New Year's day: January is new.
        {"01-01-2027", "11", "01-01-2027", LeagueMonth::past, "12-2026"},
        // January's league, begun on a clock that then went back to December.
        {"12-15-2026", "12", "01-03-2027", LeagueMonth::ahead, "01-2027"},
        // A year without a game: the same month a year on is a new one.
        {"05-14-2027", "4", "05-20-2026", LeagueMonth::past, "05-2026"},
        // Players dated before the league's month (an April league of March's players).
        {"05-02-2026", "3", "03-31-2026", LeagueMonth::past, "04-2026"},
        {"03-31-2026", "3", "03-31-2026", LeagueMonth::ahead, "04-2026"},
        // No date in the file: the league's month nearest today, six months counting as past.
        {"05-14-2026", "5", "", LeagueMonth::ahead, "06-2026"},
        {"05-14-2026", "3", "", LeagueMonth::past, "04-2026"},
        {"05-14-2026", "10", "", LeagueMonth::past, "11-2025"},
        {"05-14-2026", "9", "", LeagueMonth::ahead, "10-2026"},
        {"05-14-2026", "5", "13-01-2026", LeagueMonth::ahead, "06-2026"},
        {"05-14-2026", "5", "xx-yy-zzzz", LeagueMonth::ahead, "06-2026"},
        // A month that is no whole 1 to 12 is another month, as before.
        {"05-14-2026", "4.5", "05-01-2026", LeagueMonth::past, ""},
        {"05-14-2026", "13", "05-01-2026", LeagueMonth::past, ""},
        {"05-14-2026", seventyNines.c_str(), "05-01-2026", LeagueMonth::past, ""},
    };
    for (const Case& c : cases) {
        LeagueMonth got =
            rules::leagueMonthAgainst(c.today, {c.entryMonth, "Ann", "1"}, c.newestPlayed);
        std::string what = std::string(c.today) + " " + c.entryMonth + " " + c.newestPlayed;
        EXPECT_EQ(got.where, c.where) << what;
        EXPECT_EQ(got.monthAndYear, c.leagueMonth) << what;
    }

    // The newest date of a ranking, whatever its rank; texts that are no date are passed over.
    rules::Ranking ranking;
    ranking.sizeForRecords(4);
    const char* dates[] = {"05-03-2026", "12-31-2025", "05-13-2026", "99-99-9999"};
    for (int i = 0; i < 4; ++i) {
        PlayerRecord r;
        r.name = "P" + std::to_string(i);
        r.lastDate = dates[i];
        r.monthScore = 10 - i;
        auto bytes = r.encode();
        ranking.put(i, bytes.data());
    }
    ranking.sortByScore(4);
    EXPECT_EQ(rules::newestDate(ranking), "05-13-2026");
    rules::Ranking empty;
    EXPECT_EQ(rules::newestDate(empty), "");
}

TEST(MonthCheck, Decisions) {
    EXPECT_EQ(rules::lastMonthOf(1), 12);
    EXPECT_EQ(rules::lastMonthOf(5), 4);
    rules::HallOfFameEntry january = rules::seedEntry(1);
    EXPECT_EQ(january.month, "12");
    rules::HallOfFameEntry may = rules::seedEntry(5);
    EXPECT_EQ(may.month, " 4");
    EXPECT_EQ(may.champion, "Nobody");
    EXPECT_TRUE(rules::monthArchived(5, may));
    EXPECT_FALSE(rules::monthArchived(6, may));
    EXPECT_TRUE(rules::seedOnly(1, may));
    EXPECT_FALSE(rules::seedOnly(2, may));

    // Compared as numbers, whatever the file made the month (a field of 70 digits was found by
    // the hall of fame's fuzz target).
    const std::string seventyNines(70, '9');
    const std::pair<const char*, bool> archivedInJune[] = {
        {"5", true},  {" 5", true}, {"5.0", true}, {"+5", true},  {"5.5", false},
        {"4", false}, {"", false},  {"x", false},  {"-5", false}, {seventyNines.c_str(), false}};
    for (auto [month, archived] : archivedInJune)
        EXPECT_EQ(rules::monthArchived(6, {month, "Ann", "1"}), archived) << month;

    rules::Ranking ranking;
    ranking.sizeForRecords(1);
    PlayerRecord r;
    r.name = "Al \"Ace\" Bo             ";
    r.monthScore = 123456;
    auto bytes = r.encode();
    ranking.put(0, bytes.data());
    ranking.sortByScore(1);
    rules::HallOfFameEntry champion = rules::championEntry(6, ranking);
    EXPECT_EQ(champion.month, "5");
    EXPECT_EQ(champion.champion, "Al 'Ace' Bo");
    EXPECT_EQ(champion.scoreText, "123,456");

    // The bulletin lists the first ten ranks at most, one line each after the headings.
    std::string one = rules::bulletinText(ranking, 1, champion, 1);
    EXPECT_NE(one.find("Al \"Ace\" Bo"), std::string::npos);
    EXPECT_EQ(one.rfind("\x1b[2J", 0), 0u);
}

TEST(HallOfFame, TheScreensMonthNames) {
    const std::pair<const char*, std::optional<std::string>> names[] = {
        {"5", "May"},         {" 12", "December"},  {"12.9", "December"},
        {"1", "January"},     {"0", std::nullopt},  {"0.9", std::nullopt},
        {"13", std::nullopt}, {"-3", std::nullopt}, {"Nobody", std::nullopt}};
    for (const auto& [month, name] : names)
        EXPECT_EQ(rules::entryMonthName({month, "Ann", "1"}), name) << month;
    EXPECT_EQ(rules::entryMonthName({std::string(70, '9'), "Ann", "1"}), std::nullopt);
}

PlayerRecord booked(int32_t score, int wins, int losses, int16_t gamesToday) {
    PlayerRecord r;
    r.name = "Ann Lee                  ";
    r.lastDate = "05-31-2026";
    r.monthScore = score;
    r.wonLost = wins * 512 + losses;
    r.daysMask = 0x40000000;
    r.daysPlayed = 3;
    r.gamesToday = gamesToday;
    return r;
}

TEST(Bookings, WhatARunChangedGoesOntoTheRecordAsTheFileHoldsIt) {
    PlayerRecord fresh;
    rules::startNewRecord(fresh, "Ann Lee");
    struct Case {
        const char* what;
        PlayerRecord now, before, mine;
        int32_t score;
        int wins, losses;
        int16_t gamesToday;
        int16_t daysPlayed;
    };
    const Case cases[] = {
        {"nobody else changed it: the run's record", booked(1000, 1, 0, 1), booked(1000, 1, 0, 1),
         booked(6000, 2, 0, 2), 6000, 2, 0, 2, 3},
        {"the run changed nothing: the file's record", booked(6000, 2, 0, 2), booked(1000, 1, 0, 1),
         booked(1000, 1, 0, 1), 6000, 2, 0, 2, 3},
        {"two nodes' wins of one player both booked", booked(6000, 2, 0, 2), booked(1000, 1, 0, 1),
         booked(6000, 2, 0, 2), 11000, 3, 0, 3, 3},
        {"a loss never takes the score below 0", booked(500, 0, 1, 2), booked(3000, 0, 0, 1),
         booked(0, 0, 1, 2), 0, 0, 2, 3, 3},
        {"losses stop at 511", booked(0, 0, 511, 2), booked(0, 0, 510, 1), booked(0, 0, 511, 2), 0,
         0, 511, 3, 3},
        {"a game that outlasted the rollover: its own bookings only, on the new record", fresh,
         booked(20000, 3, 1, 1), booked(25000, 4, 1, 1), 5000, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerRecord merged = rules::mergeBookings(c.now, c.before, c.mine);
        EXPECT_EQ(merged.name, c.now.name) << c.what;
        EXPECT_EQ(merged.monthScore, c.score) << c.what;
        EXPECT_EQ(merged.wins(), c.wins) << c.what;
        EXPECT_EQ(merged.losses(), c.losses) << c.what;
        EXPECT_EQ(merged.gamesToday, c.gamesToday) << c.what;
        EXPECT_EQ(merged.daysPlayed, c.daysPlayed) << c.what;
    }
    // Last month's days and date are not carried into the new month's record.
    PlayerRecord straddled =
        rules::mergeBookings(fresh, booked(20000, 3, 1, 1), booked(25000, 4, 1, 1));
    EXPECT_EQ(straddled.daysMask, 0);
    EXPECT_EQ(straddled.lastDate, fresh.lastDate);
}

TEST(MonthCheck, TheRolloversNewHistoryAndItsRecognition) {
    auto entry = [](int month, const std::string& name) {
        return rules::HallOfFameEntry{std::to_string(month), name, "1,000"};
    };
    std::vector<rules::HallOfFameEntry> twelve;
    for (int month = 1; month <= 12; ++month)
        twelve.push_back(entry(month, "Champion " + std::to_string(month)));
    const rules::HallOfFameEntry champion = entry(1, "Ann Lee");
    struct Case {
        const char* what;
        std::vector<rules::HallOfFameEntry> entries;
        std::vector<rules::HallOfFameEntry> after;
    };
    std::vector<rules::HallOfFameEntry> lastEleven(twelve.begin() + 1, twelve.end());
    lastEleven.push_back(champion);
    const Case cases[] = {
        {"a new hall of fame", {}, {champion}},
        {"the seed dropped", {rules::seedEntry(1)}, {champion}},
        {"the history kept", {twelve[10], twelve[11]}, {twelve[10], twelve[11], champion}},
        {"the oldest beyond twelve dropped", twelve, lastEleven},
    };
    for (const Case& c : cases) {
        auto history = rules::historyAfterRollover(c.entries, champion);
        EXPECT_EQ(history, c.after) << c.what;
        // What a rollover cut short left in its temporary file is known for what it is...
        EXPECT_TRUE(rules::rolloverOf(history, c.entries)) << c.what;
        // ...and a file of anything else is not finished from.
        EXPECT_FALSE(rules::rolloverOf({}, c.entries)) << c.what;
        auto other = c.entries;
        other.push_back(entry(7, "Someone Else"));
        EXPECT_FALSE(rules::rolloverOf(history, other)) << c.what;
    }
    EXPECT_FALSE(rules::rolloverOf({twelve[5], champion}, {twelve[4]}));
    EXPECT_EQ(rules::historyText({champion, twelve[1]}),
              rules::entryLine(champion) + rules::entryLine(twelve[1]));
}

}  // namespace
}  // namespace ehoardy
