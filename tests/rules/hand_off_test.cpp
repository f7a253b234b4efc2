// The hand-off file read back by the remote edition: every field of the eleven lines the
// console writes comes back as it was, at its width; numbers and the switches as written.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "rules/HandOff.h"

namespace ehoardy {
namespace {

using rules::Caller;
using rules::handOffLineCount;

// The file's lines with their CR LF taken off, as the file layer reads them.
std::array<std::string, handOffLineCount> linesOf(const std::string& text) {
    std::array<std::string, handOffLineCount> lines;
    std::istringstream in(text);
    for (auto& line : lines) {
        std::getline(in, line);
        if (!line.empty() && line.back() == '\r') line.pop_back();
    }
    return lines;
}

Caller readBack(const Caller& written) {
    Caller read;
    rules::parseHandOff(linesOf(rules::handOffText(written.info, written.switches)), read);
    return read;
}

TEST(HandOff, EveryFieldComesBackAsTheConsoleWroteIt) {
    struct Case {
        const char* drop;
        const char* first;
        const char* full;
        const char* connection;
        int16_t port, display, minutes, emulation;
        int16_t fossil, cts;
        const char* baud;
    };
    std::vector<Case> cases = {
        {"DOOR32.SYS", "Ann", "Ann Lee", "38400", 0, 0, 45, 1, 0, 0, ""},
        {"C:\\BBS\\DORINFO1.DEF", "John", "John Mcdonald", "2400", 2, -1, 10, 2, 1, 1, "19200"},
        {"DOOR.SYS", "Al", "Al", "LOCAL", 0, 0, 60, 5, 0, 0, ""},
        {"CALLINFO.BBS", "Zed", "Zed Q Longname Of Twentyfive", "TCP", 31, 0, 0, 0, 0, 1, "38400"},
    };
    for (const auto& c : cases) {
        Caller written;
        written.info.setDropFilePath(c.drop);
        written.info.setFirstName(c.first);
        written.info.setFullName(c.full);
        written.info.setConnection(c.connection);
        written.info.comPort = c.port;
        written.info.localDisplay = c.display;
        written.info.minutesLeft = c.minutes;
        written.info.emulation = c.emulation;
        written.switches.initFossil = c.fossil;
        written.switches.ctsFlow = c.cts;
        written.switches.lockedBaud = c.baud;
        Caller read = readBack(written);
        EXPECT_EQ(read.info.dropFilePath, written.info.dropFilePath) << c.drop;
        EXPECT_EQ(read.info.firstName, written.info.firstName) << c.drop;
        EXPECT_EQ(read.info.fullName, written.info.fullName) << c.drop;
        EXPECT_EQ(read.info.connection, written.info.connection) << c.drop;
        EXPECT_EQ(read.info.comPort, c.port) << c.drop;
        EXPECT_EQ(read.info.localDisplay, c.display) << c.drop;
        EXPECT_EQ(read.info.minutesLeft, c.minutes) << c.drop;
        EXPECT_EQ(read.info.emulation, c.emulation) << c.drop;
        EXPECT_EQ(read.switches.initFossil, c.fossil) << c.drop;
        EXPECT_EQ(read.switches.ctsFlow, c.cts) << c.drop;
        EXPECT_EQ(read.switches.lockedBaud, c.baud) << c.drop;
        EXPECT_EQ(read.dropFileTyped, c.drop) << c.drop;
        // What the remote edition would hand over again is the same file.
        EXPECT_EQ(rules::handOffText(read.info, read.switches),
                  rules::handOffText(written.info, written.switches))
            << c.drop;
    }
}

TEST(HandOff, LinesOfAnotherWidthOrNoNumberAreReadAsEveryFieldIs) {
    // A hand-written file: short and long fields, numbers with blanks or none.
    std::array<std::string, handOffLineCount> lines = {
        "door32.sys", "Ann",    "Ann Lee With A Name Far Too Long",
        "96000x00",   "x",      "",
        " 12.5 ",     "2",      "1",
        "0",          "1234567"};
    Caller read;
    rules::parseHandOff(lines, read);
    EXPECT_EQ(read.info.fullName.size(), rules::CallerInfo::fullNameWidth);
    EXPECT_EQ(read.info.fullName, "Ann Lee With A Name Far T");
    EXPECT_EQ(read.info.connection, "96000");
    // A rate of more digits than the field is read whole.
    lines[3] = "1152000";
    rules::parseHandOff(lines, read);
    EXPECT_EQ(read.info.connection, "1152000");
    EXPECT_EQ(read.info.comPort, 0);
    EXPECT_EQ(read.info.localDisplay, 0);
    EXPECT_EQ(read.info.minutesLeft, 12);
    EXPECT_EQ(read.info.emulation, 2);
    EXPECT_EQ(read.switches.lockedBaud, "12345");
}

}  // namespace
}  // namespace ehoardy
