// The league tool's rules on their own data: its command line, the players' listing, the
// changes of the player file and of the configuration, and the check of the league's bytes.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "rules/Config.h"
#include "rules/LeagueCheck.h"
#include "rules/PlayerFileEdits.h"
#include "rules/PlayerListing.h"
#include "rules/PlayerRecord.h"
#include "rules/Ranking.h"
#include "rules/ToolCommandLine.h"
#include "shared/Text.h"

namespace ehoardy {
namespace {

using rules::PlayerRecord;

// Builds the stored form of one player for the other tests to join into files. The defaults agree
// with each other, so the check finds no fault in them: the mask's lowest bit is day 1, so bit 13
// is day 14, the day of the default date, and one day is counted as played. The 512 reads as one
// game won and none lost. A test that needs a fault changes one of these values.
std::string recordBytes(const std::string& name, int32_t score = 0,
                        const std::string& date = "05-14-2026") {
    PlayerRecord r;
    r.name = name;
    r.lastDate = date;
    r.monthScore = score;
    r.daysMask = 1 << 13;
    r.daysPlayed = 1;
    r.gamesToday = 1;
    r.wonLost = 512;
    auto bytes = r.encode();
    return std::string(bytes.begin(), bytes.end());
}

// Writes the low bytes of the value, lowest first, over the field that starts at `at`. A negative
// value keeps its sign bits through the shift: -10 over four bytes becomes F6 FF FF FF, and 11
// over two becomes 0B 00. The record comes in by value, so one sound record can serve many cases.
std::string withField(std::string record, size_t at, int64_t value, int width) {
    for (int i = 0; i < width; ++i)
        record[at + static_cast<size_t>(i)] = static_cast<char>((value >> (8 * i)) & 0xFF);
    return record;
}

// A command matches when its words come first, exactly and in the same case, and what follows is
// the right number of operands plus, at most once, its own option. "set games" is two words, so
// "set games 3" leaves the operand "3", while "set games" alone leaves none and fails.
TEST(ToolCommandLine, ArgumentsMatchACommandByItsWordsOperandsAndOptions) {
    const rules::CommandSyntax players{"players", "", "--tsv"};
    const rules::CommandSyntax rename{"rename", "OLD NEW", ""};
    const rules::CommandSyntax setGames{"set games", "N", ""};
    struct Case {
        // Points at one of the three constants above, which outlive the table.
        const rules::CommandSyntax* syntax;
        std::vector<std::string> arguments;
        bool matches;
        std::vector<std::string> operands;
        // Read after a match alone; a case that must not match leaves it false.
        bool tsv;
    };
    const std::vector<Case> cases = {
        {&players, {"players"}, true, {}, false},
        {&players, {"players", "--tsv"}, true, {}, true},
        {&players, {"players", "--tsv", "--tsv"}, false, {}, false},
        {&players, {"players", "x"}, false, {}, false},
        {&players, {"Players"}, false, {}, false},
        {&players, {}, false, {}, false},
        {&rename, {"rename", "a b", "c"}, true, {"a b", "c"}, false},
        // Only the command's own options are options: any other word is an operand.
        {&rename, {"rename", "--tsv", "c"}, true, {"--tsv", "c"}, false},
        {&rename, {"rename", "a"}, false, {}, false},
        {&rename, {"rename", "a", "b", "c"}, false, {}, false},
        {&setGames, {"set", "games", "3"}, true, {"3"}, false},
        {&setGames, {"set", "makeups", "3"}, false, {}, false},
        {&setGames, {"set", "games"}, false, {}, false},
    };
    for (const Case& c : cases) {
        // The command's words and each argument in brackets, so a failure names its case and an
        // argument with a blank inside, as "a b", can be told from two.
        std::string shown(c.syntax->words);
        for (const auto& a : c.arguments)
            shown += " [" + a + "]";
        auto match = rules::matchCommand(c.arguments, *c.syntax);
        // Fatal on purpose: the lines below read the match, which is empty where none was
        // expected.
        ASSERT_EQ(match.has_value(), c.matches) << shown;
        if (!match) continue;
        EXPECT_EQ(match->operands, c.operands) << shown;
        EXPECT_EQ(match->has("--tsv"), c.tsv) << shown;
    }
    // An option stands in brackets because it may be left out; operands stand bare because they
    // may not.
    EXPECT_EQ(rules::commandForm(players), "players [--tsv]");
    EXPECT_EQ(rules::commandForm(rename), "rename OLD NEW");
    EXPECT_EQ(rules::commandForm(setGames), "set games N");
}

TEST(PlayerListing, FieldsStayOnTheirLineWhateverTheFileHolds) {
    // Each separator the listing uses is put where it would do harm: a tab and a newline in a
    // name, a carriage return in a date. Each must come out as one blank, or a row would gain a
    // field or break in two.
    std::string bytes = recordBytes("Ann\tLee\nX") + recordBytes("Bo", 7, "05-1\r-2026");
    rules::Ranking ranking;
    // Room is made first, then each record is put at its index, and the sort comes last. Records
    // lie 53 bytes apart, so the second is read from byte 53.
    ranking.sizeForRecords(2);
    for (int i = 0; i < 2; ++i)
        ranking.put(i, reinterpret_cast<const uint8_t*>(bytes.data()) + 53 * i);
    ranking.sortByScore(2);
    // Bo is stored second but has 7 points against 0, so he is listed first. The 1 and 0 after the
    // score are the won and lost halves of the stored 512.
    EXPECT_EQ(rules::playersTsv(ranking, 2),
              "1\tBo\t7\t1\t0\t1\t05-1 -2026\n2\tAnn Lee X\t0\t1\t0\t1\t05-14-2026\n");
}

// A table for a person on a UTF-8 terminal gets the names' characters, each column as wide as
// on any other terminal; the tab-separated lines keep the stored bytes.
TEST(PlayerListing, AUtf8TerminalGetsTheNamesCharactersInTheirColumns) {
    // "Jürgen" in code page 437 (u umlaut is 0x81).
    std::string bytes = recordBytes("J\x81rgen", 50) + recordBytes("Bo", 7);
    rules::Ranking ranking;
    ranking.sizeForRecords(2);
    for (int i = 0; i < 2; ++i)
        ranking.put(i, reinterpret_cast<const uint8_t*>(bytes.data()) + 53 * i);
    ranking.sortByScore(2);
    const std::string asStored = rules::playersTable(ranking, 2);
    const std::string utf8 = rules::playersTable(ranking, 2, rules::ListingCharset::utf8);
    // The blank after the name shows that the column is still padded there, in both forms.
    EXPECT_NE(asStored.find("J\x81rgen "), std::string::npos) << asStored;
    EXPECT_NE(utf8.find("J\xc3\xbcrgen "), std::string::npos) << utf8;
    // The same columns: one more byte on the line, the same characters.
    std::vector<std::string_view> stored = textLines(asStored), shown = textLines(utf8);
    ASSERT_EQ(stored.size(), shown.size());
    EXPECT_EQ(shown[1].size(), stored[1].size() + 1);
    EXPECT_EQ(shown[2], stored[2]);
    // Position 2 is just after the rank and its tab: the name keeps its stored byte here.
    EXPECT_EQ(rules::playersTsv(ranking, 2).find("J\x81rgen\t"), 2u);

    // `columns` counts the characters on the screen, not the bytes: "Café Dice" takes 9 columns
    // whether its é is stored in one byte or two.
    struct Field {
        const char* stored;
        rules::ListingCharset charset;
        bool setting;
        const char* shown;
        size_t columns;
    };
    // A setting that is already valid UTF-8 is kept, and one that is not is read as code page 437,
    // where 0x82 is é. With `asStored` the byte passes through unchanged. In the last row the tab
    // turns into a blank and the blanks at the end are dropped, which leaves 8 columns.
    const Field fields[] = {
        {"Caf\x82 Dice", rules::ListingCharset::utf8, false, "Caf\xc3\xa9 Dice", 9},
        {"Caf\xc3\xa9 Dice", rules::ListingCharset::utf8, true, "Caf\xc3\xa9 Dice", 9},
        {"Caf\x82 Dice", rules::ListingCharset::utf8, true, "Caf\xc3\xa9 Dice", 9},
        {"Caf\x82 Dice", rules::ListingCharset::asStored, true, "Caf\x82 Dice", 9},
        {"Tab\there  ", rules::ListingCharset::utf8, false, "Tab here", 8},
    };
    for (const Field& f : fields) {
        rules::ShownField got = f.setting ? rules::shownSetting(f.stored, f.charset)
                                          : rules::shownName(f.stored, f.charset);
        EXPECT_EQ(got.text, f.shown) << f.stored;
        EXPECT_EQ(got.columns, f.columns) << f.stored;
    }
}

// Each word gets a capital and small letters, with a second capital after "Mc". Blanks at the end
// go, but one at the start stays. The result is cut to the 25 bytes of the name field, so the long
// name ends at "Pla". A name of nothing but blanks or control characters comes out empty.
TEST(LeagueNames, TheNewNameIsCleanedAsACallersNameIs) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ann lee", "Ann Lee"},
        {"ANN MCDONALD", "Ann McDonald"},
        {"ann\tlee", "Ann lee"},  // the control character is a blank after the capitals
        {" ann", " Ann"},
        {"ann   ", "Ann"},
        {"a very long name of a player here", "A Very Long Name Of A Pla"},
        {"   ", ""},
        {"\x01\x02", ""},
    };
    for (const auto& [typed, kept] : cases)
        EXPECT_EQ(rules::leagueNameOf(typed), kept) << typed;
}

TEST(PlayerFileEdits, APlayerIsFoundAsTheDoorFindsACallerAndChangedAlone) {
    // The tail stands for bytes that belong to no whole record. A change of the file has to carry
    // them over as they are.
    const std::string tail = "\x01\x02";  // a record cut short after the whole ones
    const std::string file =
        recordBytes("Ann Lee") + recordBytes("BO DIDDLEY") + recordBytes("Bo Diddley") + tail;
    // The search returns an index that counts from 0, or -1 for no match. The check's messages and
    // the tool's --record count from 1.
    EXPECT_EQ(rules::findPlayer(file, "ann lee"), 0);
    // The door's form first, then the name as typed for a record an outside program wrote.
    EXPECT_EQ(rules::findPlayer(file, "bo diddley"), 2);
    // Typed exactly as record 1 is stored, the name still finds record 2, because its cleaned form
    // "Bo Diddley" is tried first. `findNamed` on the next line does no such cleaning: it ignores
    // the blanks at the end and finds record 1.
    EXPECT_EQ(rules::findPlayer(file, "BO DIDDLEY"), 2);
    EXPECT_EQ(rules::findNamed(file, "BO DIDDLEY  "), 1);
    EXPECT_EQ(rules::findPlayer(file, "Cy Young"), -1);
    // Thirty letters are more than the name field's 25 bytes can hold; the search has to come back
    // with no match.
    EXPECT_EQ(rules::findPlayer(file, std::string(30, 'a')), -1);
    EXPECT_EQ(rules::nameOfRecord(file, 1), "BO DIDDLEY");

    // Index 1 starts at byte 53 and its name fills bytes 53 to 77. The checks cover the file in
    // three pieces: the record before, the name itself, and all from byte 78 on, which includes
    // the figures of the renamed player and the tail.
    std::string renamed = rules::withRecordRenamed(file, 1, "Bo Smith");
    EXPECT_EQ(renamed.size(), file.size());
    EXPECT_EQ(renamed.substr(0, 53), file.substr(0, 53));
    // Encoding and decoding the new name gives it with its padding to 25 bytes, so leftover
    // letters of the longer old name would show as a difference. The temporary string lives until
    // the whole expression ends, which is long enough for the decoding.
    EXPECT_EQ(renamed.substr(53, 25),
              rules::PlayerRecord::decode(
                  reinterpret_cast<const uint8_t*>(recordBytes("Bo Smith").data()))
                  .name);
    EXPECT_EQ(renamed.substr(78), file.substr(78));

    std::string removed = rules::withoutRecord(file, 0);
    EXPECT_EQ(removed, file.substr(53));
    // The last whole record starts at 2 * 53 = 106. Taking it out must join the tail to what came
    // before it.
    EXPECT_EQ(rules::withoutRecord(file, 2), file.substr(0, 106) + tail);
}

// Lines are counted from 1, so 5 and 6 are the games and the make-ups a day. The whole old text of
// the line is replaced, as with " 3 apples", while its own line ending stays, be it CR LF, LF or a
// lone CR at the end of the file.
TEST(ConfigurationEdits, OneLineChangesAndEveryOtherByteStays) {
    struct Case {
        std::string file;
        size_t line;
        std::string text;
        // Empty when the edit is refused: the file has to have seven lines. Blank ones count, so
        // four letters followed by three empty lines can be changed, but a file of six lines
        // cannot.
        std::optional<std::string> changed;
    };
    const std::vector<Case> cases = {
        {"a\r\nb\r\nc\r\nd\r\n3\r\n2\r\ng\r\n", 5, "7", "a\r\nb\r\nc\r\nd\r\n7\r\n2\r\ng\r\n"},
        {"a\nb\nc\nd\n 3 apples\n2\ng", 5, "10", "a\nb\nc\nd\n10\n2\ng"},
        {"a\nb\nc\nd\n3\n2\ng\r", 6, "0", "a\nb\nc\nd\n3\n0\ng\r"},
        {"a\nb\nc\nd\n3\n2\ng\nextra\r\n", 6, "1", "a\nb\nc\nd\n3\n1\ng\nextra\r\n"},
        {"a\nb\nc\nd\n\n\n\n", 5, "4", "a\nb\nc\nd\n4\n\n\n"},
        {"a\nb\nc\nd\n3\n2\n", 5, "4", std::nullopt},
        {"", 5, "4", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::withConfigLine(c.file, c.line, c.text), c.changed) << c.file;
    // An empty line in the middle is a line, but a newline at the end starts no further one, and
    // an empty text has no lines. The carriage return is not part of the line.
    EXPECT_EQ(textLines("a\r\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
    EXPECT_EQ(textLines("a\n"), (std::vector<std::string_view>{"a"}));
    EXPECT_TRUE(textLines("").empty());
}

// The faults the check finds in a player file, each by a part of its line.
TEST(LeagueCheck, PlayerFileFaults) {
    // Two whole records, 106 bytes, that the check must pass. The cases below add to them or
    // damage a copy of one, so what is then found comes from that damage.
    const std::string sound = recordBytes("Ann Lee", 5000) + recordBytes("Bo Diddley");
    EXPECT_TRUE(rules::playerFileFaults(sound).empty());
    EXPECT_TRUE(rules::playerFileFaults("").empty());
    // A new record's blank date is sound.
    EXPECT_TRUE(rules::playerFileFaults(recordBytes("Cy", 0, std::string(10, ' '))).empty());

    const std::string ann = recordBytes("Ann Lee");
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> found;  // a part of each line, in order
    };
    // The door's count rounds to the nearest whole record: 126 bytes are 2.4 records and count as
    // 2, while 136 are 2.6 and count as 3. That is why 20 and 30 extra bytes give different
    // messages. The field cases go just past what the door can write, such as 32 days played or 11
    // make-ups. The mask of -1 sets every bit, and its top bit would be day 32. Two bad fields of
    // one record share one line.
    const std::vector<Case> cases = {
        {"cut short below half",
         sound + std::string(20, 'x'),
         {"hoplayer.dta is 126 bytes: 2 whole records and 20 bytes of one cut short (a crash or "
          "a full disk during a write); the door counts 2 players. Restore it from a backup, "
          "or keep its whole records while no node plays: truncate -s 106 hoplayer.dta"}},
        {"cut short above half",
         sound + std::string(30, 'x'),
         {"the door counts 3 players, the last of them cut short."}},
        {"NUL record",
         ann + std::string(53, '\0'),
         {"hoplayer.dta record 2 is all NUL bytes (a write cut short): the high scores show an "
          "empty line for it. Remove it: hoardy-league remove --record 2"}},
        {"two of one name",
         ann + recordBytes("Bo") + ann,
         {"hoplayer.dta records 1 and 3 are both \"Ann Lee\": the door finds and books only "
          "record 1. Remove the other: hoardy-league remove --record 3"}},
        {"no name", recordBytes(""), {"record 1 (\"\") has no name, which the door never writes"}},
        {"control characters",
         recordBytes("Ann\x01Lee"),
         {"record 1 (\"Ann<1>Lee\") has control characters in its name,"}},
        {"a date that is none",
         recordBytes("Ann", 0, "02-30-2026"),
         {"(\"Ann\") has the date \"02-30-2026\", which"}},
        {"negative score", withField(ann, PlayerRecord::scoreAt, -10, 4), {"a score of -10,"}},
        {"day 32", withField(ann, PlayerRecord::daysMaskAt, -1, 4), {"day 32 marked as played"}},
        {"days played", withField(ann, PlayerRecord::daysPlayedAt, 32, 2), {"32 days played"}},
        {"games today", withField(ann, PlayerRecord::gamesTodayAt, -1, 2), {"-1 games today"}},
        {"make-ups",
         withField(ann, PlayerRecord::makeUpsTodayAt, 11, 2),
         {"11 make-up games today"}},
        {"won and lost",
         withField(ann, PlayerRecord::wonLostAt, -512, 4),
         {"games won and lost of -512"}},
        {"several fields, one line",
         withField(withField(ann, PlayerRecord::scoreAt, -1, 4), PlayerRecord::daysPlayedAt, 40, 2),
         {"has a score of -1 and 40 days played, which the door never writes (an outside "
          "program or a damaged disk did). Remove it (hoardy-league remove --record 1) or "
          "restore hoplayer.dta from a backup."}},
    };
    for (const Case& c : cases) {
        auto faults = rules::playerFileFaults(c.bytes);
        // Fatal, because the loop below reads both lists by the same index. The lines are compared
        // in the order the check gives them.
        ASSERT_EQ(faults.size(), c.found.size())
            << c.name << ": " << testing::PrintToString(faults);
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(faults[i].find(c.found[i]), std::string::npos) << c.name << ": " << faults[i];
    }
    // More records than the count can number.
    std::string many;
    // One record more than the largest signed 16-bit number, 32,767. The names are all different,
    // or the check would add a line for each repeated name to the one expected.
    for (int i = 0; i < 32768; ++i)
        many += recordBytes("P" + std::to_string(i));
    auto faults = rules::playerFileFaults(many);
    ASSERT_EQ(faults.size(), 1u);
    // A search from the end that may start no later than position 0 finds the text just when the
    // line begins with it.
    EXPECT_EQ(
        faults[0].rfind("hoplayer.dta holds 32,768 records; the door counts at most 32,767", 0),
        0u);
}

TEST(LeagueCheck, HallOfFameFaults) {
    // A full hall of fame, one entry for each month, is sound as it stands; the first case below
    // adds a thirteenth.
    std::string twelve;
    for (int month = 1; month <= 12; ++month)
        twelve += "\"" + std::to_string(month) + "\",\"Champ\",\"1,000\"\r\n";
    EXPECT_TRUE(rules::hallOfFameFaults(twelve).empty());
    EXPECT_TRUE(rules::hallOfFameFaults("").empty());
    // The seed of a first month, with the leading blank of its number.
    EXPECT_TRUE(rules::hallOfFameFaults("\" 4\",\"Nobody\",\"0\"\r\n").empty());
    struct Case {
        std::string name;
        std::string bytes;
        std::vector<std::string> found;
    };
    // The door reads fields three at a time and does not go by lines. In the broken file the lines
    // give 3 + 1 + 3 = 7 fields, so the last reading runs out of data and a second fault is
    // reported. The two fields of the file that was cut short run out in the same way. An empty
    // line adds no field, so it gets one fault alone.
    const std::vector<Case> cases = {
        {"thirteen",
         twelve + "\"1\",\"Champ\",\"1\"\r\n",
         {"hoardy.hof holds 13 champions; the door keeps twelve and drops the oldest at the "
          "next month's change."}},
        {"cut short",
         "\"1\",\"Ann\"",
         {"hoardy.hof line 1 is not an entry of three quoted fields",
          "hoardy.hof ends inside an entry (a write cut short): every start of the door fails "
          "on it (error 62) until it is mended."}},
        {"broken line",
         "\"1\",\"Ann\",\"5\"\r\nnonsense\r\n\"2\",\"Bo\",\"6\"\n",
         {"hoardy.hof line 2 is not an entry of three quoted fields (\"month\",\"champion\","
          "\"score\"): the hall of fame shows it wrongly. Mend the line or remove it.",
          // The line's one field shifts the rest: the door's reading ends inside an entry.
          "hoardy.hof does not read as whole entries: every start of the door fails on it "
          "(error 62) until the lines named here are mended or removed."}},
        {"an empty line", "\"1\",\"Ann\",\"5\"\r\n\r\n", {"hoardy.hof line 2 is not an entry"}},
        {"month 13",
         "\"13\",\"Ann\",\"5\"\r\n",
         {"hoardy.hof line 1 names the month \"13\", which is none"}},
        {"month of letters", "\"May\",\"Ann\",\"5\"\r\n", {"names the month \"May\""}},
    };
    for (const Case& c : cases) {
        auto faults = rules::hallOfFameFaults(c.bytes);
        // The order of the lines is not part of this test, so both lists are sorted before they
        // are paired. This works while each expected part of a case with several faults is the
        // beginning of its line; a part from the middle could sort into another place.
        std::sort(faults.begin(), faults.end());
        auto found = c.found;
        std::sort(found.begin(), found.end());
        ASSERT_EQ(faults.size(), found.size()) << c.name << ": " << testing::PrintToString(faults);
        for (size_t i = 0; i < faults.size(); ++i)
            EXPECT_NE(faults[i].find(found[i]), std::string::npos) << c.name << ": " << faults[i];
    }
}

TEST(LeagueCheck, ConfigurationFaults) {
    const auto config = [](const std::string& games, const std::string& makeUps,
                           const std::string& ansi = "hotopten.ans") {
        return "Hoardy\r\nx\r\n" + ansi + "\r\nhotopten.avt\r\n" + games + "\r\n" + makeUps +
               "\r\ny\r\n";
    };
    // Blanks around a number and a plus sign do no harm, and both ends of the range, 0 and 10, are
    // allowed.
    for (const char* games : {"0", "3", "10", " 3 ", "+4"})
        EXPECT_TRUE(rules::configurationFaults(config(games, "2")).empty()) << games;
    struct Case {
        std::string bytes;
        std::string found;
    };
    // Each message names the number the door will really use. Too large a value falls to 10, a
    // negative one becomes 1 and not 0, and a word with no number in it counts as 0.
    const std::vector<Case> cases = {
        {config("12", "2"),
         "hoconfig.dta line 5, the games a day, is \"12\", which the door reads as 10. Set it: "
         "hoardy-league set games N (0 to 10)."},
        {config("-3", "2"), "is \"-3\", which the door reads as 1."},
        {config("2.5", "2"), "is \"2.5\", which the door reads as 2."},
        {config("lots", "2"), "is \"lots\", which the door reads as 0."},
        {config("3", "15"),
         "hoconfig.dta line 6, the make-up games a day, is \"15\", which the door reads as 10. "
         "Set it: hoardy-league set makeups N (0 to 10)."},
        {config("3", "2", ""),
         "hoconfig.dta line 3, the ANSI bulletin's path, is empty: every visit fails when the "
         "door writes the bulletins."},
        {"a\r\nb\r\nc\r\nd\r\n3\r\n",
         "hoconfig.dta has 5 lines; the door needs seven and ends at every start (error 62)."},
    };
    for (const Case& c : cases) {
        auto faults = rules::configurationFaults(c.bytes);
        // One fault and no more: a file with too few lines is reported for that alone.
        ASSERT_EQ(faults.size(), 1u) << c.bytes << testing::PrintToString(faults);
        EXPECT_NE(faults[0].find(c.found), std::string::npos) << faults[0];
    }
}

TEST(LeagueCheck, WhatALeftoverHallOfFameCopyMeans) {
    using State = rules::InspectedFile::State;
    // The copy of a month's change is the old hall of fame with one champion added at its end. The
    // check tells such a copy from a strange one by comparing it with the hall of fame that is in
    // place.
    const std::string history = "\"4\",\"Zoe\",\"7,500\"\r\n";
    const std::string afterMay = history + "\"5\",\"Ann\",\"12,500\"\r\n";
    rules::InspectedLeague league;
    league.hallOfFame = {State::file, history, ""};
    league.configuration = {State::file, "a\nb\nc\nd\n3\n2\ng\n", ""};
    // The league without a leftover has no fault, even with no player file. The single fault in
    // each case below is therefore about hoardy.tmp.
    EXPECT_TRUE(rules::leagueFaults(league).empty());

    struct Case {
        State players;
        State copyState;
        std::string copy;
        std::string found;
    };
    // The player file decides how far the change got. While it is there, the change stopped before
    // removing it; when it is gone and the copy continues the hall of fame, the change stopped
    // after that. A copy that does not continue it belongs to no change.
    const std::vector<Case> cases = {
        {State::file, State::file, afterMay,
         "hoardy.tmp is left from a month's change that was cut short before it removed "
         "hoplayer.dta"},
        {State::missing, State::file, afterMay,
         "hoardy.tmp is the new hall of fame of a month's change that was cut short after it "
         "removed last month's hoplayer.dta: the next start of the door"},
        {State::missing, State::file, "\"9\",\"Other\",\"1\"\r\n",
         "hoardy.tmp is no month's change of this hall of fame: the next start of the door "
         "removes it."},
        {State::missing, State::folder, "", "hoardy.tmp is a folder"},
    };
    for (const Case& c : cases) {
        // The league is used again for each case, so both files are set every time; the hall of
        // fame and the configuration stay as they were.
        league.players = {c.players, "", ""};
        league.rolloverCopy = {c.copyState, c.copy, ""};
        auto faults = rules::leagueFaults(league);
        ASSERT_EQ(faults.size(), 1u) << c.found;
        EXPECT_EQ(faults[0].rfind(c.found, 0), 0u) << faults[0];
    }
}

TEST(LeagueCheck, WhatStandsAtALeagueFilesName) {
    using State = rules::InspectedFile::State;
    struct Case {
        State state;
        std::string found;
    };
    // Each of these is reported for what it is, and no fault about the records inside follows,
    // since the count below allows just one line for the player file.
    const std::vector<Case> cases = {
        {State::link, "hoplayer.dta is a symbolic link: the door refuses to follow it there"},
        {State::folder, "hoplayer.dta is a folder"},
        {State::other, "hoplayer.dta is a device or a pipe, not a file"},
        {State::unreadable, "hoplayer.dta cannot be read (Permission denied): the door fails"},
    };
    for (const Case& c : cases) {
        rules::InspectedLeague league;
        league.configuration = {State::file, "a\nb\nc\nd\n3\n2\ng\n", ""};
        // The third value is the system's reason; the message for the unreadable file quotes it in
        // brackets.
        league.players = {c.state, "", "Permission denied"};
        league.leftovers = {"hoplayer.dta.4242.tmp"};
        auto faults = rules::leagueFaults(league);
        // The fault of the league's own file comes first and the leftover of a change after it.
        ASSERT_EQ(faults.size(), 2u);
        EXPECT_EQ(faults[0].rfind(c.found, 0), 0u) << faults[0];
        EXPECT_EQ(faults[1],
                  "hoplayer.dta.4242.tmp is left from a change that was cut short (its "
                  "process has ended): the league is whole without it. Remove it.");
    }
    // An inspected league starts with its files missing. Of these the configuration alone is a
    // fault: a league without players or a hall of fame is simply new.
    rules::InspectedLeague none;
    auto faults = rules::leagueFaults(none);
    ASSERT_EQ(faults.size(), 1u);
    EXPECT_EQ(
        faults[0].rfind("hoconfig.dta is missing: the door ends at every start (error 53)", 0), 0u);
}

}  // namespace
}  // namespace ehoardy
