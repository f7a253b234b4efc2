// The parsers of the league's and the game's own files, called from memory: the
// configuration, the hall of fame, the player file's records, the instructions' pages and
// the plane files' header.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "display/ScreenSetup.h"
#include "rules/Config.h"
#include "rules/HallOfFame.h"
#include "rules/InstructionPages.h"
#include "rules/PlayerRecord.h"
#include "shared/Text.h"

namespace ehoardy {
namespace {

TEST(ConfigParser, SevenLinesWithTheirBounds) {
    // The index of a line decides its meaning: 2 and 3 are the bulletin paths, 4 the games per day
    // and 5 the make-up allowance. Both numbers lie outside their bounds here, so "-2" is raised
    // to "1" and "12" lowered to "10", still as text.
    const std::array<std::string, 7> lines = {"reserved", "x",  "top.ans", "top.avt",
                                              "-2",       "12", "last"};
    rules::Config config = rules::parseConfig(lines);
    EXPECT_EQ(config.ansiBulletinPath(), "top.ans");
    EXPECT_EQ(config.avatarBulletinPath(), "top.avt");
    EXPECT_EQ(config.gamesPerDay(), "1");
    EXPECT_EQ(config.makeUpAllowance(), "10");
    EXPECT_EQ(config.lines[6], "last");
    EXPECT_EQ(config.gamesAllowed(), 1);
}

TEST(HallOfFameParser, Table) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> entries;  // month|champion|score
        bool cutShort;
    };
    const Case cases[] = {
        {"empty", "", {}, false},
        {"blank lines only", "\r\n  \r\n", {}, false},
        {"two entries",
         "\"3\",\"Ann Lee\",\"9,000\"\r\n\"4\",\"Bo\",\"50\"\r\n",
         {"3|Ann Lee|9,000", "4|Bo|50"},
         false},
        {"a comma inside quotes stays",
         "\"5\",\"Lee, Ann\",\"1,250\"\r\n",
         {"5|Lee, Ann|1,250"},
         false},
        {"unquoted fields end at a comma or the line end, trailing blanks off",
         "6,Nobody  ,0\r\n",
         {"6|Nobody|0"},
         false},
        {"an empty quoted champion", "\"7\",\"\",\"0\"\r\n", {"7||0"}, false},
        {"no line end after the last entry", "\"8\",\"Cy\",\"10\"", {"8|Cy|10"}, false},
        {"an entry cut short",
         "\"3\",\"Ann Lee\",\"9,000\"\r\n\"4\",\"Bo\"\r\n",
         {"3|Ann Lee|9,000"},
         true},
    };
    for (const Case& c : cases) {
        rules::HallOfFameEntries parsed = rules::parseEntries(c.text);
        // Joining each entry into one string lets a whole list be compared at once and printed
        // readably on failure.
        std::vector<std::string> got;
        for (const rules::HallOfFameEntry& e : parsed.entries)
            got.push_back(e.month + "|" + e.champion + "|" + e.scoreText);
        EXPECT_EQ(got, c.entries) << c.what;
        EXPECT_EQ(parsed.cutShort, c.cutShort) << c.what;
    }
}

TEST(HallOfFameParser, ALineWrittenIsReadBack) {
    // Double quotes delimit the fields, so entryLine writes those inside a name as single ones;
    // the commas can stay because the field is quoted.
    rules::HallOfFameEntry entry{"11", "Al \"Ace\" Bo, Jr", "12,345"};
    rules::HallOfFameEntries parsed = rules::parseEntries(rules::entryLine(entry));
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].champion, "Al 'Ace' Bo, Jr");
    EXPECT_EQ(parsed.entries[0].scoreText, "12,345");
}

// A CR or LF in a field would split the entry's line, and a CR before a line end is lost on
// reading, so that a rewritten entry read back differently each time (found by the hall of
// fame's fuzz target: a score text ending in CR CR LF).
TEST(HallOfFameParser, LineEndsInAFieldAreWrittenAsBlanks) {
    // Each CR or LF becomes one blank, so the three at the end of the score text give three
    // blanks. Blanks inside quotes are kept on reading, and therefore writing the entry again
    // gives the same line.
    rules::HallOfFameEntry entry{"5", "Al\r\nBo\n", ",{\x02\r\r\n"};
    std::string line = rules::entryLine(entry);
    EXPECT_EQ(line, "\"5\",\"Al  Bo \",\",{\x02   \"\r\n");
    rules::HallOfFameEntries parsed = rules::parseEntries(line);
    ASSERT_EQ(parsed.entries.size(), 1u);
    EXPECT_EQ(parsed.entries[0].champion, "Al  Bo ");
    EXPECT_EQ(rules::entryLine(parsed.entries[0]), line);

    rules::Ranking ranking;
    ranking.sizeForRecords(1);
    rules::PlayerRecord r;
    r.name = fixedWidth("Cy\r\nDee\r", 25);
    auto bytes = r.encode();
    ranking.put(0, bytes.data());
    EXPECT_EQ(rules::championEntry(6, ranking).champion, "Cy  Dee");
}

TEST(PlayerRecords, CountFromTheFileLengthRoundedHalvesToEven) {
    // A record takes 53 bytes, and the lengths stand on both sides of a half: 79 / 53 is 1.49 and
    // gives 1, 80 / 53 is 1.51 and gives 2.
    const std::pair<int64_t, int16_t> cases[] = {
        {0, 0}, {26, 0}, {27, 1}, {53, 1}, {79, 1}, {80, 2}, {132, 2}, {133, 3}, {53 * 100, 100}};
    for (auto [bytes, count] : cases)
        EXPECT_EQ(rules::playerCountOf(bytes), count) << bytes;
}

TEST(PlayerRecords, FindingANameInARowOfRecords) {
    std::vector<uint8_t> row;
    for (const char* name : {"Ann Lee", "Bo", "Ann Lee", "Ann Leeds"}) {
        rules::PlayerRecord r;
        r.name = fixedWidth(name, 25);
        auto bytes = r.encode();
        row.insert(row.end(), bytes.begin(), bytes.end());
    }
    // With equal names the first record wins, 0 rather than 2. The whole padded field is compared,
    // so "Ann Leeds" is not found in "Ann Lee", and case counts.
    EXPECT_EQ(rules::findRecordByName(row.data(), 4, fixedWidth("Ann Lee", 25)), 0);
    EXPECT_EQ(rules::findRecordByName(row.data(), 4, fixedWidth("Ann Leeds", 25)), 3);
    // The bytes hold a match at index 3, but a count of 3 ends the search at index 2.
    EXPECT_EQ(rules::findRecordByName(row.data(), 3, fixedWidth("Ann Leeds", 25)), -1);
    EXPECT_EQ(rules::findRecordByName(row.data(), 4, fixedWidth("ann lee", 25)), -1);
}

TEST(PlayerRecords, ANewPlayersRecordKeepsTodaysGames) {
    rules::PlayerRecord r;
    r.lastDate = "05-13-2026";
    r.monthScore = 5;
    r.daysMask = 3;
    r.daysPlayed = 2;
    r.gamesToday = 2;
    r.makeUpsToday = 1;
    r.wonLost = 513;
    // The date and the month's figures are cleared, but today's two counts stay, so a fresh record
    // does not give back games already played today.
    rules::startNewRecord(r, "Cy Young");
    EXPECT_EQ(r.name, fixedWidth("Cy Young", 25));
    EXPECT_EQ(r.lastDate, std::string(10, ' '));
    EXPECT_EQ(r.monthScore + r.daysMask + r.daysPlayed + r.wonLost, 0);
    EXPECT_EQ(r.gamesToday, 2);
    EXPECT_EQ(r.makeUpsToday, 1);
}

TEST(InstructionPages, PagesEndAtLinesOfCharacter255) {
    using Pages = std::vector<std::vector<std::string>>;
    // A line holding just character 255 separates two pages, so n such lines give n + 1 pages:
    // none gives one page, even without text, and one at the end leaves an empty last page. A line
    // of two such characters is ordinary text.
    EXPECT_EQ(rules::instructionPages({}), Pages{{}});
    EXPECT_EQ(rules::instructionPages({"a", "b"}), (Pages{{"a", "b"}}));
    EXPECT_EQ(rules::instructionPages({"a", "\xFF", "b", "\xFF"}), (Pages{{"a"}, {"b"}, {}}));
    EXPECT_EQ(rules::instructionPages({"\xFF", "\xFF\xFF", "\xFF"}), (Pages{{}, {"\xFF\xFF"}, {}}));
}

TEST(PlaneFiles, TheHeaderGivesThePictureLength) {
    // 255 and 256 lie on either side of the carry into the length's high byte; 28000 is 109 * 256
    // + 96.
    for (size_t length : {size_t{0}, size_t{255}, size_t{256}, size_t{28000}}) {
        std::vector<uint8_t> bytes = display::planeFileBytes(std::vector<uint8_t>(length, 1));
        EXPECT_EQ(display::planeDataLength(
                      std::span<const uint8_t, display::planeHeaderBytes>(bytes.data(), 7)),
                  length);
    }
}

}  // namespace
}  // namespace ehoardy
