// The drop-file parsers called from memory: no run, no file. Every format's fields, what a
// parse leaves when it stops, what a short input leaves, and the order of the formats.
#include <gtest/gtest.h>

#include <string>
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
    EXPECT_EQ(order, ".BBS:29L .DEF:12L DOOR.SYS:20L PCBOARD.SYS:126B .DAT:1083B DOOR32.SYS:11L ");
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

// The other readers name no socket, and DOOR32.SYS is read by its own row alone.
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

}  // namespace
}  // namespace ehoardy
