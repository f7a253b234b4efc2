// The drop-file parsers called from memory: no run, no file. Every format's fields, what a
// parse leaves when it stops, what a short input leaves, and the order of the formats.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/DropFileFormats.h"
#include "shared/ErrorNumbers.h"
#include "shared/Text.h"

namespace ehoardy {
namespace {

using rules::CallerInfo;

std::vector<std::string> numberedLines(size_t count) {
    std::vector<std::string> lines;
    for (size_t i = 1; i <= count; ++i)
        lines.push_back("line " + std::to_string(i));
    return lines;
}

std::string summary(const CallerInfo& c) {
    return trimRight(c.firstName) + "|" + trimRight(c.fullName) + "|" + trimRight(c.connection) +
           "|" + std::to_string(c.comPort) + "|" + std::to_string(c.localDisplay) + "|" +
           std::to_string(c.minutesLeft) + "|" + std::to_string(c.emulation);
}

TEST(DropFileParsers, EveryFormatFromMemory) {
    std::vector<std::string> callInfo = numberedLines(29);
    callInfo[0] = "JANE DOE";
    callInfo[1] = "3";
    callInfo[4] = "45";
    callInfo[5] = "COLOR";
    callInfo[27] = "REMOTE";
    callInfo[28] = "COM2";
    std::vector<std::string> doorSys = numberedLines(20);
    doorSys[0] = "COM2:";
    doorSys[1] = "38400";
    doorSys[5] = "N";
    doorSys[9] = "JOHN SMITH";
    doorSys[18] = "12";
    doorSys[19] = "GR";
    std::vector<std::string> dorInfo = {"BBS", "SYS",  "OP",       "COM1", "2400 BAUD,N,8,1",
                                        "0",   "JOHN", "MCDONALD", "TOWN", "3",
                                        "10",  "50"};
    std::vector<uint8_t> lastUser(1083, 0);
    std::string name = "ANN LEE";
    std::copy(name.begin(), name.end(), lastUser.begin());
    lastUser[146] = 32;
    lastUser[1024] = 0x60;  // 2400
    lastUser[1025] = 0x09;
    lastUser[1026] = 1;
    lastUser[1030] = 40;
    std::string pcboard(126, ' ');
    pcboard.replace(0, 2, "-1");
    pcboard[11] = 'Y';
    pcboard.replace(18, 5, "Telne");
    pcboard.replace(25, 4, "JANE");
    pcboard.replace(84, 8, "JANE DOE");
    pcboard[109] = 20;
    pcboard[110] = 0;
    pcboard[125] = '2';
    std::vector<uint8_t> pcboardBytes(pcboard.begin(), pcboard.end());

    CallerInfo c;
    EXPECT_FALSE(rules::parseCallInfo(callInfo, c));
    EXPECT_EQ(summary(c), "Jane|Jane Doe|9600|1|-1|45|1");
    c = {};
    EXPECT_FALSE(rules::parseDoorSys(doorSys, c));
    EXPECT_EQ(summary(c), "John|John Smith|38400|1|0|12|1");
    c = {};
    EXPECT_FALSE(rules::parseDorInfo(dorInfo, false, c));
    EXPECT_EQ(summary(c), "John|John McDonald|2400|0|-1|50|2");
    c = {};
    EXPECT_FALSE(rules::parseDorInfo(dorInfo, true, c));
    EXPECT_EQ(summary(c), "John|John McDonald|2400|0|-1|50|2");
    c = {};
    EXPECT_FALSE(rules::parseLastUser(lastUser, c));
    EXPECT_EQ(summary(c), "Ann|Ann Lee|2400|1|-1|40|1");
    c = {};
    EXPECT_FALSE(rules::parsePcboardSys(pcboardBytes, c));
    EXPECT_EQ(summary(c), "Jane|Jane Doe|TELNE|1|-1|20|1");
}

// A DORINFO whose line 5 holds no rate stops there with error 5: the port read before it is
// stored (the log record shows it), the names after it are not.
TEST(DropFileParsers, ADorInfoWithoutARateStopsAfterThePort) {
    for (const char* line5 : {"", "BAUD 2400", "fast"}) {
        std::vector<std::string> lines = {"BBS",  "SYS", "OP",   "COM3", line5, "0",
                                          "JOHN", "DOE", "TOWN", "1",    "10",  "50"};
        CallerInfo caller;
        caller.minutesLeft = 7;
        rules::ParseResult failure = rules::parseDorInfo(lines, false, caller);
        if (std::string_view(line5).find(' ') != std::string_view::npos) {
            EXPECT_FALSE(failure) << line5;
            continue;
        }
        ASSERT_TRUE(failure) << line5;
        EXPECT_EQ(failure->errorNumber, error_number::illegalFunctionCall) << line5;
        EXPECT_EQ(caller.comPort, 2) << line5;
        EXPECT_EQ(caller.connection, std::string(5, '\0')) << line5;
        EXPECT_EQ(caller.fullName, std::string(25, '\0')) << line5;
        EXPECT_EQ(caller.minutesLeft, 7) << line5;
    }
}

// What a skipped read gives (fewer lines or bytes than the format reads) changes nothing.
TEST(DropFileParsers, AShortInputLeavesTheCallerAsItIs) {
    CallerInfo untouched;
    untouched.minutesLeft = 9;
    for (const rules::DropFileFormat& format : rules::dropFileFormats) {
        rules::DropFileContent content;
        content.typedName = "X";
        content.lines = numberedLines(format.count - 1);
        content.bytes.assign(format.count - 1, 'A');
        CallerInfo caller;
        caller.minutesLeft = 9;
        EXPECT_FALSE(format.parse(content, caller)) << format.namePart;
        EXPECT_EQ(summary(caller), summary(untouched)) << format.namePart;
    }
}

TEST(DropFileParsers, TheFormatsInTheOrderTheCommandLineIsTested) {
    std::string order;
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
        order += std::string(format.namePart) + ":" + std::to_string(format.count) +
                 (format.reading == rules::DropFileReading::lines ? "L " : "B ");
    EXPECT_EQ(order,
              ".BBS:29L .DEF:12L DOOR.SYS:20L PCBOARD.SYS:126B .DAT:1083B DOOR32.SYS:11L "
              "BBSDEV.DRP:19L ");
}

// DOOR32.SYS: comm type, handle, rate, the real name, minutes, emulation and node; the lines
// between are not read.
std::vector<std::string> door32(const std::string& commType, const std::string& handle,
                                const std::string& rate, const std::string& name,
                                const std::string& minutes, const std::string& emulation,
                                const std::string& node) {
    return {commType, handle, rate,    "Mystic 1.12", "7", name,
            "Alias",  "20",   minutes, emulation,     node};
}

TEST(DropFileParsers, Door32SysTable) {
    struct Case {
        std::vector<std::string> lines;
        std::string expected;  // as `summary` gives it, then the socket handle
    };
    const Case cases[] = {
        // Telnet: the rate's digits, the socket, node 3 as port 2.
        {door32("2", "5", "38400", "JANE DOE", "45", "1", "3"), "Jane|Jane Doe|38400|2|0|45|1|5"},
        // The console: LOCAL whatever the rate; no socket.
        {door32("0", "0", "0", "jane doe", "60", "1", "1"), "Jane|Jane Doe|LOCAL|0|0|60|1|-1"},
        // Serial: the comm handle is no socket; a rate of 0 must not read as local.
        {door32("1", "4", "0", "ANN LEE", "30", "0", "1"), "Ann|Ann Lee|COM|0|0|30|0|-1"},
        {door32("2", "-1", "0", "ANN LEE", "30", "2", "0"), "Ann|Ann Lee|TCP|0|0|30|2|-1"},
        // Empty lines read 0, as every number does.
        {door32("2", "", "", "ANN LEE", "30", "", ""), "Ann|Ann Lee|TCP|0|0|30|0|0"},
        // No real name on line 6 (empty, blanks, control characters): the handle of line 7.
        {door32("2", "5", "38400", "", "45", "1", "3"), "Alias|Alias|38400|2|0|45|1|5"},
        {door32("2", "5", "38400", " \x1b\t", "45", "1", "3"), "Alias|Alias|38400|2|0|45|1|5"},
        // RIP and MaxGfx read ANSI, so does an unknown emulation; a fast rate is kept whole.
        {door32("2", "12", "115200", "Bo", "10", "3", "2"), "Bo|Bo|115200|1|0|10|1|12"},
        {door32("2", "12", "57600", "Bo Li", "10", "4", "2"), "Bo|Bo Li|57600|1|0|10|1|12"},
        {door32("2", "12", "57600", "Bo Li", "10", "5", "2"), "Bo|Bo Li|57600|1|0|10|1|12"},
        // Names are cleaned and capitalised as everywhere; minutes held to 16 bits.
        {door32("2", "7", "2400", "mary MCCOY\x1b", "99999", "1", "12"),
         "Mary|Mary McCoy|2400|11|0|32767|1|7"},
    };
    for (const Case& c : cases) {
        CallerInfo caller;
        EXPECT_FALSE(rules::parseDoor32Sys(c.lines, caller)) << c.expected;
        EXPECT_EQ(summary(caller) + "|" + std::to_string(caller.socketHandle), c.expected);
    }
}

// The older readers name no socket, and DOOR32.SYS is read by its own row alone.
TEST(DropFileParsers, OnlyDoor32SysNamesASocket) {
    std::vector<std::string> doorSys = numberedLines(20);
    doorSys[0] = "COM2:";
    CallerInfo caller;
    EXPECT_FALSE(rules::parseDoorSys(doorSys, caller));
    EXPECT_EQ(caller.socketHandle, -1);
    int readers = 0;
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
        if (std::string_view("/BBS/NODE1/DOOR32.SYS").find(format.namePart) != std::string::npos)
            ++readers;
    EXPECT_EQ(readers, 1);
}

// The RBSINFO name counts the emulation one lower: the table's parser tells it by the name.
TEST(DropFileParsers, TheTableTellsRbsInfoByItsName) {
    std::vector<std::string> lines = {"BBS",  "SYS", "OP",   "COM0", "0 BAUD", "0",
                                      "JOHN", "DOE", "TOWN", "2",    "10",     "9"};
    const rules::DropFileFormat& def = rules::dropFileFormats[1];
    for (auto [name, emulation] : {std::pair{"/bbs/dorinfo1.def", 2}, {"/bbs/rbsinfo1.def", 1}}) {
        rules::DropFileContent content{lines, {}, name};
        CallerInfo caller;
        EXPECT_FALSE(def.parse(content, caller));
        EXPECT_EQ(caller.emulation, emulation) << name;
    }
}

// BBSDEV.DRP: the description's socket example (a board's terminal of 80 by 25 in code page
// 437), with the lines a case changes. The clock of every case is 2026-08-29 19:30:00 UTC.
std::vector<std::string> bbsDev(const std::vector<std::pair<size_t, std::string>>& changes = {}) {
    std::vector<std::string> lines = {"1.0",
                                      "socket",
                                      "5",
                                      "Example User",
                                      "550e8400-e29b-41d4-a716-446655440000",
                                      "80",
                                      "25",
                                      "Y",
                                      "N",
                                      "1.332",
                                      "2026-08-29T20:00:00Z",
                                      "IBM437",
                                      "en-US",
                                      "Synchronet 3.21",
                                      "Example Board",
                                      "Example Sysop",
                                      "90",
                                      "1",
                                      "Y"};
    for (const auto& [line, text] : changes)
        lines[line - 1] = text;
    return lines;
}

constexpr int64_t bbsDevNow = 1788031800;  // 2026-08-29 19:30:00 UTC

// The character set as the hand-off names it, "none" for none.
std::string charsetShown(rules::TerminalCharset charset) {
    std::string name(rules::charsetName(charset));
    return name.empty() ? "none" : name;
}

TEST(DropFileParsers, BbsDevTable) {
    struct Case {
        std::vector<std::pair<size_t, std::string>> changes;
        std::string expected;  // as `summary` gives it, the socket, the character set, the size
    };
    const Case cases[] = {
        // The example: a socket as TCP, 30 minutes to the deadline, node 1 as port 0.
        {{}, "Example|Example User|TCP|0|0|30|1|5|cp437|80x25"},
        // Standard input and output, and the console; neither has a socket.
        {{{2, "stdio"}, {3, ""}}, "Example|Example User|STDIO|0|0|30|1|-1|cp437|80x25"},
        {{{2, "local"}, {3, ""}}, "Example|Example User|LOCAL|0|0|30|1|-1|cp437|80x25"},
        // Socket 0 is a descriptor like any other; one past any descriptor's number names none.
        {{{3, "0"}}, "Example|Example User|TCP|0|0|30|1|0|cp437|80x25"},
        {{{3, "4294967296"}}, "Example|Example User|TCP|0|0|30|1|-1|cp437|80x25"},
        // A later minor version adds lines after these; the 19 read the same.
        {{{1, "1.7"}}, "Example|Example User|TCP|0|0|30|1|5|cp437|80x25"},
        // No ANSI is plain text; the size is the terminal's, however small or large.
        {{{8, "N"}, {6, "40"}, {7, "12"}}, "Example|Example User|TCP|0|0|30|0|5|cp437|40x12"},
        {{{6, "65535"}, {7, "1"}}, "Example|Example User|TCP|0|0|30|1|5|cp437|65535x1"},
        // Minutes: a deadline 59 seconds off gives none; none, or one past the box's four
        // digits, gives 9999.
        {{{11, "2026-08-29T19:30:59Z"}}, "Example|Example User|TCP|0|0|0|1|5|cp437|80x25"},
        {{{11, "2026-08-29t20:45:30z"}}, "Example|Example User|TCP|0|0|75|1|5|cp437|80x25"},
        {{{11, ""}}, "Example|Example User|TCP|0|0|9999|1|5|cp437|80x25"},
        {{{11, "2026-09-05T18:09:00Z"}}, "Example|Example User|TCP|0|0|9999|1|5|cp437|80x25"},
        {{{11, "2026-09-05T18:08:59Z"}}, "Example|Example User|TCP|0|0|9998|1|5|cp437|80x25"},
        // Character sets by their names in any case; any other set shows ASCII as ASCII.
        {{{12, "UTF-8"}}, "Example|Example User|TCP|0|0|30|1|5|utf-8|80x25"},
        {{{12, "utf8"}}, "Example|Example User|TCP|0|0|30|1|5|utf-8|80x25"},
        {{{12, "cp437"}}, "Example|Example User|TCP|0|0|30|1|5|cp437|80x25"},
        {{{12, "US-ASCII"}}, "Example|Example User|TCP|0|0|30|1|5|ascii|80x25"},
        {{{12, "windows-1252"}}, "Example|Example User|TCP|0|0|30|1|5|ascii|80x25"},
        {{{12, ""}}, "Example|Example User|TCP|0|0|30|1|5|none|80x25"},
        // The name in code page 437 (what the name fields and the league's files hold), one the
        // code page lacks as '?'; cleaned and capitalised as everywhere.
        {{{4, "J\xc3\xbcrgen M\xc3\xbcller"}},
         "J\x81rgen|J\x81rgen M\x81ller|TCP|0|0|30|1|5|cp437|80x25"},
        {{{4, "\xe2\x98\x83 SNOW"}}, "?|? Snow|TCP|0|0|30|1|5|cp437|80x25"},
        {{{4, "dark\x1bstar"}}, "Dark star|Dark star|TCP|0|0|30|1|5|cp437|80x25"},
        // The node stands for the port: node 12 is port 11, node 0 port 0.
        {{{18, "12"}}, "Example|Example User|TCP|11|0|30|1|5|cp437|80x25"},
        {{{18, "0"}}, "Example|Example User|TCP|0|0|30|1|5|cp437|80x25"},
    };
    for (const Case& c : cases) {
        CallerInfo caller;
        rules::ParseResult failure = rules::parseBbsDev(bbsDev(c.changes), bbsDevNow, caller);
        EXPECT_FALSE(failure) << c.expected << ": " << (failure ? failure->detail : "");
        EXPECT_EQ(summary(caller) + "|" + std::to_string(caller.socketHandle) + "|" +
                      charsetShown(caller.charset) + "|" + std::to_string(caller.screenColumns) +
                      "x" + std::to_string(caller.screenRows),
                  c.expected);
    }
}

// What the format's description asks a reader to refuse rather than guess around: another
// major version (a byte-order mark, which it forbids, reads as one), a line the door cannot
// talk on or one it does not name, a deadline passed or unreadable, and the fields the game
// takes malformed. Each is "Illegal function call", with the fields before it filled.
TEST(DropFileParsers, BbsDevRefusals) {
    struct Case {
        std::vector<std::pair<size_t, std::string>> changes;
        const char* what;
        std::string before;  // the connection, as far as it got
    };
    const Case cases[] = {
        {{{1, "2.0"}}, "major version 2", ""},
        {{{1, "1"}}, "a version without its minor", ""},
        {{{1,
           "\xef\xbb\xbf"
           "1.0"}},
         "a byte-order mark",
         ""},
        {{{2, "websocket"}, {3, ""}}, "a line the format does not name", ""},
        {{{2, "Socket"}}, "the kinds are written in small letters", ""},
        {{{2, "serial"}, {3, "6"}}, "a serial line", ""},
        {{{2, "fossil"}, {3, "0"}}, "a FOSSIL port", ""},
        {{{2, "uart"}, {3, "03F8,4"}}, "a UART", ""},
        {{{2, "winserial"}, {3, "1234"}}, "a Windows COM handle", ""},
        {{{3, ""}}, "a socket without its number", ""},
        {{{3, "-1"}}, "a socket of -1", ""},
        {{{3, "5 "}}, "a socket with more than its number", ""},
        {{{2, "stdio"}, {3, "5"}}, "parameters on standard I/O", ""},
        {{{4, "Example \xff User"}}, "a name that is not UTF-8", "TCP"},
        {{{4, "\xc0\xa0"}}, "an overlong UTF-8 form", "TCP"},
        {{{6, "0"}}, "a screen of no columns", "TCP"},
        {{{7, "65536"}}, "a screen taller than the format allows", "TCP"},
        {{{6, "eighty"}}, "a width that is no number", "TCP"},
        {{{8, "y"}}, "ANSI in a small letter", "TCP"},
        {{{8, ""}}, "ANSI empty", "TCP"},
        {{{11, "2026-08-29T19:30:00Z"}}, "a deadline that is now", "TCP"},
        {{{11, "2026-08-29T19:00:00Z"}}, "a deadline passed", "TCP"},
        {{{11, "2026-08-29 20:00:00"}}, "a deadline without T and Z", "TCP"},
        {{{11, "2026-08-29T20:00:00+01:00"}}, "a deadline with an offset", "TCP"},
        {{{11, "2026-02-29T20:00:00Z"}}, "a day the year does not have", "TCP"},
        {{{18, "-1"}}, "a negative node", "TCP"},
        {{{18, ""}}, "no node", "TCP"},
    };
    for (const Case& c : cases) {
        CallerInfo caller;
        rules::ParseResult failure = rules::parseBbsDev(bbsDev(c.changes), bbsDevNow, caller);
        ASSERT_TRUE(failure) << c.what;
        EXPECT_EQ(failure->errorNumber, error_number::illegalFunctionCall) << c.what;
        EXPECT_EQ(trimRight(caller.connection.substr(0, caller.connection.find('\0'))), c.before)
            << c.what;
    }
}

TEST(DropFileParsers, BbsDevUtcTimes) {
    struct Case {
        const char* text;
        std::optional<int64_t> seconds;
    };
    const Case cases[] = {
        {"1970-01-01T00:00:00Z", 0},
        {"2000-02-29T12:00:00Z", 951825600},
        {"2026-08-29T19:30:00Z", bbsDevNow},
        {"2026-12-31T23:59:60Z", 1798761600},  // a leap second is the next second's start
        {"1969-12-31T23:59:59Z", -1},
        {"2100-02-29T00:00:00Z", std::nullopt},  // 2100 is no leap year
        {"2026-04-31T00:00:00Z", std::nullopt},
        {"2026-13-01T00:00:00Z", std::nullopt},
        {"2026-00-10T00:00:00Z", std::nullopt},
        {"2026-08-29T24:00:00Z", std::nullopt},
        {"2026-08-29T19:60:00Z", std::nullopt},
        {"2026-08-29T19:30:00", std::nullopt},
        {"2026-08-29T19:30:00.5Z", std::nullopt},
        {"+026-08-29T19:30:00Z", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(rules::utcSecondsOf(c.text), c.seconds) << c.text;
}

}  // namespace
}  // namespace ehoardy
