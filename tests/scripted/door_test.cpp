// Whole runs started by a board with a drop file: callers played here or handed to the remote
// edition, drop files that cannot be read, and how the file on disk is found.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <utility>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

std::string crlfLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& line : lines)
        text += line + "\r\n";
    return text;
}

std::string padded(const std::string& text, size_t width) {
    std::string out = text.substr(0, std::min(text.size(), width));
    out.resize(width, ' ');
    return out;
}

std::string doorSys(const std::string& port, const std::string& baud, const std::string& name,
                    const std::string& minutes) {
    std::vector<std::string> lines(20, "x");
    lines[0] = port;
    lines[1] = baud;
    lines[5] = "Y";
    lines[9] = name;
    lines[18] = minutes;
    lines[19] = "GR";
    return crlfLines(lines);
}

std::string dorInfo(const std::string& port, const std::string& baud) {
    return crlfLines(
        {"THE BOARD", "SYS", "OP", port, baud, "0", "JOHN", "MCDONALD", "TOWN", "1", "10", "45"});
}

// A 16-bit little-endian word of a binary drop file.
void putWord(std::string& bytes, size_t at, uint16_t value) {
    bytes[at] = static_cast<char>(value & 0xFF);
    bytes[at + 1] = static_cast<char>(value >> 8);
}

// The remote edition's stand-in keeps the hand-off file as it found it.
void putStandIn(const GameFolder& folder) {
    folder.write("hoardy", "#!/bin/sh\ncp horemote.dta handed-over.dta\n");
    chmod(folder.file("hoardy").c_str(), 0755);
}

std::vector<std::string> handOffLines(const GameFolder& folder) {
    std::string text = folder.read("handed-over.dta");
    std::vector<std::string> lines;
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back("unended: " + text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

const std::string quitFromMenu = "until Select:\nkey 4\n";

TEST(DoorCaller, LocalDoorSysCallerReachesTheTitleScreen) {
    GameFolder folder;
    folder.write("DOOR.SYS", doorSys("COM0:", "0", "JOHN SMITH", "45"));
    RunResult r = folder.run({"DOOR.SYS"}, quitFromMenu);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    int opened = r.find("file open DOOR.SYS");
    int graphics = r.find("mode graphics", opened);
    int title = r.find("text 7 20 15 5 1 H O A R D Y", graphics);
    int name = r.find("text 25 2 15 1 1 John Smith               ", title);
    int minutes =
        r.find("text 25 27 15 1 1  |            EGA Hoardy v1.2            | 45 min", name);
    EXPECT_GE(opened, 0);
    EXPECT_GE(graphics, 0);
    EXPECT_GE(title, 0);
    EXPECT_GE(name, 0);
    EXPECT_GE(minutes, 0);
    EXPECT_FALSE(r.has("exec ./hoardy"));
    EXPECT_FALSE(folder.exists("ehoerror.log"));
    EXPECT_EQ(r.trace.back(), "exit 0");
}

TEST(DoorCaller, SerialDorInfoCallerIsHandedOffWithTheSwitches) {
    struct Case {
        std::vector<std::string> arguments;
        std::string path;  // line 1: the command line in capitals without its switches
        std::string initFossil, ctsFlow, lockedBaud;
    };
    const Case cases[] = {
        {{"DORINFO1.DEF"}, "DORINFO1.DEF", " 0 ", " 0 ", ""},
        {{"DORINFO1.DEF", "/INIT", "/CTS", "/B:19200"}, "DORINFO1.DEF ", " 1 ", " 1 ", "19200"},
        {{"dorinfo1.def", "/INIT", "/B:96"}, "DORINFO1.DEF ", " 1 ", " 0 ", "96"},
        {{"DORINFO1.DEF", "/CTS", "/B:1"}, "DORINFO1.DEF ", " 0 ", " 1 ", "1"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        putStandIn(folder);
        folder.write("DORINFO1.DEF", dorInfo("COM2", "2400 BAUD,N,8,1"));
        RunResult r = folder.run(c.arguments, "");
        std::string what = c.path + c.lockedBaud;
        EXPECT_EQ(r.exitCode, 0) << what << r.err;
        EXPECT_TRUE(r.has("exec ./hoardy")) << what;
        EXPECT_FALSE(r.has("mode graphics")) << what;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << what;
        const std::vector<std::string> expected = {
            padded(c.path, 40),
            padded("John", 15),
            padded("John McDonald", 25),
            "2400 ",
            " 1 ",
            "-1 ",
            " 45 ",
            " 1 ",
            c.initFossil,
            c.ctsFlow,
            c.lockedBaud,
        };
        EXPECT_EQ(handOffLines(folder), expected) << what;
    }
}

TEST(DoorCaller, PathWithBothDatAndDoorSysIsReadAsDoorSysThenAsLastUser) {
    GameFolder folder;
    putStandIn(folder);
    // Both readers find what they read in one file: the DOOR.SYS lines at the start of a
    // 1083-byte record whose flags are 0.
    std::string bytes(1083, '\0');
    std::string text = doorSys("COM2:", "19200", "JANE DOE", "45");
    bytes.replace(0, text.size(), text);
    putWord(bytes, 1024, 14400);
    putWord(bytes, 1026, 3);
    putWord(bytes, 1030, 33);
    folder.write("DOOR.SYS.DAT", bytes);
    RunResult r = folder.run({"DOOR.SYS.DAT"}, "");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // One open of the DOOR.SYS reader, then the two of the record reader.
    EXPECT_EQ(r.lines("file open DOOR.SYS.DAT").size(), 3u);
    int last = r.find("file open DOOR.SYS.DAT", r.find("file open DOOR.SYS.DAT") + 2);
    EXPECT_LT(last, r.find("file create horemote.dta"));
    auto lines = handOffLines(folder);
    ASSERT_EQ(lines.size(), 11u);
    EXPECT_EQ(lines[3], "14400") << "connection of the record, read after DOOR.SYS";
    EXPECT_EQ(lines[4], " 3 ") << "port of the record";
    EXPECT_EQ(lines[5], "-1 ") << "local display of the record";
    EXPECT_EQ(lines[6], " 33 ") << "minutes of the record";
    EXPECT_EQ(lines[7], " 1 ") << "graphics of DOOR.SYS, kept by the record's flags";
}

std::string logRecord(const std::string& errorLine, const std::string& file, int port) {
    return "05-14-2026 10:00:30\r\n" + errorLine + "\r\n" + "Last filename accessed = " + file +
           "\r\n" + "Current player: " + std::string(25, '\0') + "\r\n" +
           "Logged onto port: " + std::to_string(port) + "\r\n" +
           "Baud Rate: " + std::string(5, '\0') + "\r\n" + std::string(40, '-') + "\r\n";
}

TEST(DoorCaller, UnreadableDropFilesAreLoggedInSectionZeroAndEndTheRun) {
    const std::string notFound = "File not found error # 53 occured after line 0";
    const std::string pastEnd = "Input past end of file error # 62 occured after line 0";
    std::vector<std::string> nineteen(19, "x"), twentyEight(28, "x"), eleven(11, "x");
    nineteen[0] = "COM0:";
    eleven[3] = "COM0";
    struct Case {
        std::string name;
        bool present;
        std::string bytes;
        std::string errorLine;
        int port;
    };
    const Case cases[] = {
        {"DOOR.SYS", false, "", notFound, 0},
        {"DOOR.SYS", true, crlfLines(nineteen), pastEnd, 0},
        {"CALLINFO.BBS", true, crlfLines(twentyEight), pastEnd, 0},
        {"CALLINFO.BBS", false, "", notFound, 0},
        {"DORINFO1.DEF", true, crlfLines(eleven), pastEnd, 0},
        {"RBSINFO1.DEF", false, "", notFound, 0},
        {"LASTUS01.DAT", true, std::string(1082, 'x'), pastEnd, 0},
        {"LASTUS01.DAT", false, "", notFound, 0},
        {"PCBOARD.SYS", true, std::string(125, ' '), pastEnd, 0},
        {"PCBOARD.SYS", false, "", notFound, 0},
        // Line 5 of a serial caller must hold a rate (before a blank, or alone): the port is
        // known by then.
        {"DORINFO1.DEF", true, dorInfo("COM2", ""),
         "Illegal function call error # 5 occured after line 0", 1},
        {"DORINFO1.DEF", true, dorInfo("COM2", "BAUD,N,8,1"),
         "Illegal function call error # 5 occured after line 0", 1},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        if (c.present) folder.write(c.name, c.bytes);
        RunResult r = folder.run({c.name}, "");
        std::string what = c.name + " " + c.errorLine;
        EXPECT_EQ(r.exitCode, 0) << what << r.err;
        EXPECT_EQ(folder.read("ehoerror.log"), logRecord(c.errorLine, c.name, c.port)) << what;
        EXPECT_TRUE(r.has("console An unrecoverable error has occured!")) << what;
        EXPECT_FALSE(r.has("mode graphics")) << what;
        EXPECT_FALSE(r.has("exec ./hoardy")) << what;
        EXPECT_FALSE(folder.exists("horemote.dta")) << what;
        EXPECT_EQ(folder.exists(c.name), c.present) << what << ": a missing file stays missing";
        EXPECT_EQ(r.trace.back(), "exit 0") << what;
    }
}

TEST(DoorCaller, DorInfoLineFiveWithoutBlankIsNoErrorForALocalCaller) {
    GameFolder folder;
    folder.write("DORINFO1.DEF", dorInfo("COM0", "0"));
    RunResult r = folder.run({"DORINFO1.DEF"}, quitFromMenu);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.has("text 25 2 15 1 1 John McDonald            "));
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(DoorCaller, DropFileNamedInSmallLettersIsFoundFromCapitals) {
    struct Case {
        std::string onDisk;
        std::string commandLine;
    };
    const Case cases[] = {
        {"door.sys", "DOOR.SYS"},
        {"Door.Sys", "door.sys"},
        {"node1/door.sys", "node1/DOOR.SYS"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        fs::create_directories(folder.file(c.onDisk).parent_path());
        folder.write(c.onDisk, doorSys("COM0:", "0", "ANN LEE", "30"));
        RunResult r = folder.run({c.commandLine}, quitFromMenu);
        EXPECT_EQ(r.exitCode, 0) << c.onDisk << r.err;
        EXPECT_TRUE(r.has("file open " + c.onDisk)) << c.onDisk;
        EXPECT_TRUE(r.has("text 25 2 15 1 1 Ann Lee                  ")) << c.onDisk;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << c.onDisk;
    }
}

TEST(DoorCaller, AbsolutePathWithSlashesAndBlanksTakesItsSwitches) {
    GameFolder folder;
    putStandIn(folder);
    fs::path dropFile = folder.path() / "bbs node 1" / "DOOR.SYS";
    fs::create_directories(dropFile.parent_path());
    folder.write("bbs node 1/DOOR.SYS", doorSys("COM2:", "38400", "JANE DOE", "50"));
    RunResult r = folder.run({dropFile.string(), "/INIT", "/CTS", "/B:38400"}, "");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The file is opened by the path as typed; the hand-off keeps it in capitals, cut to 40.
    EXPECT_TRUE(r.has("file open " + dropFile.string()));
    std::string path = dropFile.string() + " ";
    for (char& ch : path)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const std::vector<std::string> expected = {
        padded(path, 40),
        padded("Jane", 15),
        padded("Jane Doe", 25),
        "38400",
        " 1 ",
        "-1 ",
        " 50 ",
        " 1 ",
        " 1 ",
        " 1 ",
        "38400",
    };
    EXPECT_EQ(handOffLines(folder), expected);
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST(DoorCaller, RealDorInfoWithABareRateIsHandedOff) {
    // Jezebel_DORINFO1.DEF as that board wrote it, with line 5 "38400 BAUD,N,8,1" changed to
    // the bare "38400" that many boards write.
    std::ifstream in(fs::path(EHOARDY_TEST_DATA) / "dropfiles/DORINFO/Jezebel_DORINFO1.DEF",
                     std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::string withParity = "\r\n38400 BAUD,N,8,1\r\n";
    size_t line5 = bytes.find(withParity);
    ASSERT_NE(line5, std::string::npos);
    bytes.replace(line5, withParity.size(), "\r\n38400\r\n");

    GameFolder folder;
    putStandIn(folder);
    folder.write("DORINFO1.DEF", bytes);
    RunResult r = folder.run({"DORINFO1.DEF"}, "");
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(r.has("exec ./hoardy"));
    EXPECT_FALSE(r.has("mode graphics"));
    EXPECT_FALSE(folder.exists("ehoerror.log"));
    const std::vector<std::string> expected = {
        padded("DORINFO1.DEF", 40),
        padded("Jason", 15),
        padded("Jason Kessler", 25),
        "38400",
        " 1 ",
        "-1 ",
        " 60 ",
        " 1 ",
        " 0 ",
        " 0 ",
        "",
    };
    EXPECT_EQ(handOffLines(folder), expected);
}

TEST(DoorCaller, SwitchRightAfterTheDropFileNameIsASwitch) {
    struct Case {
        std::string onDisk;    // the drop file in the game folder
        std::string argument;  // its path on the command line, switches glued on
        std::string opened;    // the file the reader opens
        std::string path;      // line 1 of the hand-off, before padding
        std::string initFossil, ctsFlow, lockedBaud;
    };
    GameFolder folder;
    putStandIn(folder);
    const std::string root = folder.path().string();
    std::string upperRoot = root;
    for (char& ch : upperRoot)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    const Case cases[] = {
        {"DOOR.SYS", "DOOR.SYS/INIT", "DOOR.SYS", "DOOR.SYS", " 1 ", " 0 ", ""},
        {"DOOR.SYS", "door.sys/init/cts", "DOOR.SYS", "DOOR.SYS", " 1 ", " 1 ", ""},
        {"node1/DOOR.SYS", root + "/node1/DOOR.SYS/INIT/CTS/B:19200", root + "/node1/DOOR.SYS",
         upperRoot + "/NODE1/DOOR.SYS", " 1 ", " 1 ", "19200"},
        // A folder named like a switch stays part of the path.
        {"INITIAL/DOOR.SYS", root + "/INITIAL/DOOR.SYS", root + "/INITIAL/DOOR.SYS",
         upperRoot + "/INITIAL/DOOR.SYS", " 0 ", " 0 ", ""},
    };
    for (const Case& c : cases) {
        fs::create_directories(folder.file(c.onDisk).parent_path());
        folder.write(c.onDisk, doorSys("COM2:", "19200", "JANE DOE", "50"));
        folder.remove("handed-over.dta");
        RunResult r = folder.run({c.argument}, "");
        EXPECT_EQ(r.exitCode, 0) << c.argument << r.err;
        EXPECT_TRUE(r.has("file open " + c.opened)) << c.argument;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << c.argument;
        const std::vector<std::string> expected = {
            padded(c.path, 40),
            padded("Jane", 15),
            padded("Jane Doe", 25),
            "19200",
            " 1 ",
            "-1 ",
            " 50 ",
            " 1 ",
            c.initFossil,
            c.ctsFlow,
            c.lockedBaud,
        };
        EXPECT_EQ(handOffLines(folder), expected) << c.argument;
        folder.remove(c.onDisk);
    }
}

TEST(DoorCaller, LastUserAtAFastModemRateHandsOffPlainText) {
    const uint16_t rates[] = {14400, 28800, 38400};
    for (uint16_t rate : rates) {
        GameFolder folder;
        putStandIn(folder);
        std::string record(1083, '\0');
        record.replace(0, 8, "JANE DOE");
        putWord(record, 146, 32);
        putWord(record, 1024, rate);
        putWord(record, 1026, 1);
        putWord(record, 1030, 40);
        folder.write("LASTUS01.DAT", record);
        RunResult r = folder.run({"LASTUS01.DAT"}, "");
        std::string what = std::to_string(rate);
        EXPECT_EQ(r.exitCode, 0) << what << r.err;
        EXPECT_TRUE(r.has("exec ./hoardy")) << what;
        std::string text = folder.read("handed-over.dta");
        for (size_t at = 0; at < text.size(); ++at) {
            auto byte = static_cast<unsigned char>(text[at]);
            bool lineEnd = (byte == '\r' && text.compare(at, 2, "\r\n") == 0) ||
                           (byte == '\n' && at > 0 && text[at - 1] == '\r');
            EXPECT_TRUE(byte >= 32 || lineEnd)
                << what << ": byte " << static_cast<int>(byte) << " at " << at;
        }
        const std::vector<std::string> expected = {
            padded("LASTUS01.DAT", 40),
            padded("Jane", 15),
            padded("Jane Doe", 25),
            what,
            " 1 ",
            "-1 ",
            " 40 ",
            " 1 ",
            " 0 ",
            " 0 ",
            "",
        };
        EXPECT_EQ(handOffLines(folder), expected) << what;
    }
}

std::string door32Sys(const std::string& commType, const std::string& handle,
                      const std::string& rate, const std::string& emulation) {
    return crlfLines(
        {commType, handle, rate, "Mystic 1.12", "4", "JANE DOE", "JD", "20", "45", emulation, "2"});
}

// DOOR32.SYS, written in small letters as Linux boards write it: comm type 0 plays here,
// 1 and 2 are handed off with the rate (or the kind of line) and the node as the port.
TEST(DoorCaller, Door32SysCallersPlayHereOrAreHandedOff) {
    struct Case {
        std::string commType, handle, rate, emulation;
        std::string connection;  // empty: plays here
        std::string emulationLine;
    };
    const Case cases[] = {
        {"0", "0", "0", "1", "", ""},
        {"2", "-1", "0", "1", "TCP  ", " 1 "},
        {"2", "9", "38400", "2", "38400", " 2 "},
        {"1", "3", "19200", "0", "19200", " 0 "},
        {"1", "3", "0", "4", "COM  ", " 1 "},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        putStandIn(folder);
        folder.write("door32.sys", door32Sys(c.commType, c.handle, c.rate, c.emulation));
        RunResult r = folder.run({"DOOR32.SYS"}, c.connection.empty() ? quitFromMenu : "");
        std::string what = c.commType + "/" + c.rate;
        EXPECT_EQ(r.exitCode, 0) << what << r.err;
        EXPECT_TRUE(r.has("file open door32.sys")) << what;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << what;
        if (c.connection.empty()) {
            EXPECT_TRUE(r.has("mode graphics")) << what;
            EXPECT_TRUE(r.has("text 25 2 15 1 1 Jane Doe                 ")) << what;
            EXPECT_FALSE(r.has("exec ./hoardy")) << what;
            continue;
        }
        EXPECT_TRUE(r.has("exec ./hoardy")) << what;
        const std::vector<std::string> expected = {
            padded("DOOR32.SYS", 40),
            padded("Jane", 15),
            padded("Jane Doe", 25),
            c.connection,
            " 1 ",
            " 0 ",
            " 45 ",
            c.emulationLine,
            " 0 ",
            " 0 ",
            "",
        };
        EXPECT_EQ(handOffLines(folder), expected) << what;
    }
}

// 115200 and faster: the rate whole in the hand-off file and in the log's record, whichever
// drop file gave it; five digits and less keep the five characters.
TEST(DoorCaller, RatesOfSixDigitsReachTheHandOffAndTheLogWhole) {
    struct Case {
        std::string name, bytes;
        std::string connection;  // line 4 of the hand-off file, and the log's rate
        std::string portLine;    // line 5, the next byte after it
    };
    const Case cases[] = {
        {"DOOR.SYS", doorSys("COM1:", "115200", "JANE DOE", "45"), "115200", " 0 "},
        {"DOOR.SYS", doorSys("COM1:", "230400,N,8,1", "JANE DOE", "45"), "230400", " 0 "},
        {"DOOR.SYS", doorSys("COM1:", "38400,N,8,1", "JANE DOE", "45"), "38400", " 0 "},
        {"DORINFO1.DEF", dorInfo("COM2", "115200 BAUD,N,8,1"), "115200", " 1 "},
        {"DORINFO1.DEF", dorInfo("COM2", "460800"), "460800", " 1 "},
        {"DOOR32.SYS", door32Sys("1", "3", "115200", "1"), "115200", " 1 "},
        {"DOOR32.SYS", door32Sys("2", "-1", "921600", "1"), "921600", " 1 "},
    };
    for (const Case& c : cases) {
        std::string what = c.name + " " + c.connection;
        GameFolder folder;
        putStandIn(folder);
        folder.write(c.name, c.bytes);
        RunResult handedOff = folder.run({c.name}, "");
        EXPECT_EQ(handedOff.exitCode, 0) << what << handedOff.err;
        auto lines = handOffLines(folder);
        ASSERT_EQ(lines.size(), 11u) << what;
        EXPECT_EQ(lines[3], c.connection) << what;
        EXPECT_EQ(lines[4], c.portLine) << what;

        // A failure once the caller is known: the log's record names the rate.
        GameFolder failing;
        failing.write(c.name, c.bytes);
        RunResult failed = failing.run({c.name}, "fail open hoplayer.dta EIO\n");
        EXPECT_EQ(failed.exitCode, 0) << what << failed.err;
        EXPECT_NE(failing.read("ehoerror.log").find("\r\nBaud Rate: " + c.connection + "\r\n---"),
                  std::string::npos)
            << what;

        // The remote edition reads the rate back whole from the hand-off file.
        GameFolder remote;
        remote.write("horemote.dta", folder.read("handed-over.dta"));
        RunOptions options;
        options.program = HOARDY_BINARY;
        RunResult remoteRun = remote.run({}, "fail open hoplayer.dta EIO\n", {}, options);
        EXPECT_EQ(remoteRun.exitCode, 0) << what << remoteRun.err;
        EXPECT_NE(remote.read("ehoerror.log").find("\r\nBaud Rate: " + c.connection + "\r\n---"),
                  std::string::npos)
            << what;
    }
}

// A board that collects no real name leaves DOOR32.SYS line 6 empty and writes the handle on
// line 7: the handle is the player's name then.
TEST(DoorCaller, Door32SysWithoutARealNameTakesTheHandle) {
    struct Case {
        std::string line6, line7;
        std::string fullName;
    };
    const Case cases[] = {
        {"", "DARK STAR", "Dark Star"},
        {"   ", "DARK STAR", "Dark Star"},
        {"\x1b\x07", "DARK STAR", "Dark Star"},
        {"JANE DOE", "JD", "Jane Doe"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        putStandIn(folder);
        folder.write("door32.sys", crlfLines({"2", "-1", "38400", "Mystic 1.12", "4", c.line6,
                                              c.line7, "20", "45", "1", "1"}));
        RunResult r = folder.run({"DOOR32.SYS"}, "");
        EXPECT_EQ(r.exitCode, 0) << c.fullName << r.err;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << c.fullName;
        auto lines = handOffLines(folder);
        ASSERT_EQ(lines.size(), 11u) << c.fullName;
        EXPECT_EQ(lines[2], padded(c.fullName, 25)) << c.fullName;
    }
}

// A drop file whose caller's name is blank (once its control characters are blanks) is
// refused as a drop file the reader cannot use: "Illegal function call" in section 0, logged
// and fatal, before the league is touched. Each caller here would play at the console.
TEST(DoorCaller, DropFilesWithoutACallersNameAreRefused) {
    std::string lastUser(1083, '\0');
    std::string lastUserOfBlanks = lastUser;
    lastUserOfBlanks.replace(0, 25, std::string(25, ' '));
    std::vector<std::string> callInfo(29, "x");
    callInfo[0] = "  ";
    callInfo[1] = "5";
    std::string pcboard(126, ' ');
    pcboard.replace(0, 2, "-1");
    pcboard.replace(18, 5, "LOCAL");
    std::string pcboardOfControls = pcboard;
    pcboardOfControls.replace(84, 3, "\x1b\x0c\x16");
    struct Case {
        std::string name, bytes, what;
    };
    const Case cases[] = {
        {"DOOR.SYS", doorSys("COM0:", "0", "", "45"), "DOOR.SYS line 10 empty"},
        {"DOOR.SYS", doorSys("COM0:", "0", "\t \x1b", "45"), "DOOR.SYS line 10 of controls"},
        {"DORINFO1.DEF",
         crlfLines({"B", "S", "O", "COM0", "0", "0", " ", "", "T", "1", "10", "45"}),
         "DORINFO1.DEF lines 7 and 8 blank"},
        {"CALLINFO.BBS", crlfLines(callInfo), "CALLINFO.BBS line 1 blank"},
        {"LASTUS01.DAT", lastUser, "LASTUS01.DAT name of zeros"},
        {"LASTUS01.DAT", lastUserOfBlanks, "LASTUS01.DAT name of blanks"},
        {"PCBOARD.SYS", pcboard, "PCBOARD.SYS name of blanks"},
        {"PCBOARD.SYS", pcboardOfControls, "PCBOARD.SYS name of controls"},
        {"DOOR32.SYS", crlfLines({"0", "0", "0", "Mystic 1.12", "4", "", "", "20", "45", "1", "1"}),
         "DOOR32.SYS lines 6 and 7 empty"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        folder.write(c.name, c.bytes);
        RunResult r = folder.run({c.name}, quitFromMenu);
        EXPECT_EQ(r.exitCode, 0) << c.what << r.err;
        std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
        EXPECT_NE(log.find("\r\nIllegal function call error # 5 occured after line 0\r\n"
                           "Last filename accessed = " +
                           c.name + "\r\n"),
                  std::string::npos)
            << c.what;
        EXPECT_TRUE(r.has("console An unrecoverable error has occured!")) << c.what;
        EXPECT_FALSE(r.has("mode graphics")) << c.what;
        EXPECT_FALSE(r.has("file open hoplayer.dta")) << c.what;
        EXPECT_FALSE(folder.exists("hoplayer.dta")) << c.what;
        EXPECT_EQ(r.trace.back(), "exit 0") << c.what;
    }
}

// The remote edition refuses a hand-off file without a name in the same way, in section 50.
TEST(DoorCaller, AHandOffFileWithoutACallersNameIsRefused) {
    for (const std::string& name : {std::string(25, ' '), std::string("\x1b\x07\x0c   ")}) {
        GameFolder folder;
        folder.write("horemote.dta", std::string(40, ' ') + "\r\n" + std::string(15, ' ') + "\r\n" +
                                         name +
                                         "\r\n38400\r\n 0 \r\n 0 \r\n 45 \r\n"
                                         " 1 \r\n 0 \r\n 0 \r\n\r\n");
        RunOptions options;
        options.program = HOARDY_BINARY;
        RunResult r = folder.run({}, "until Select:\nkey 4\n", {}, options);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
        EXPECT_NE(log.find("\r\nIllegal function call error # 5 occured after line 50\r\n"),
                  std::string::npos)
            << log;
        EXPECT_FALSE(r.has("file open hoplayer.dta"));
        EXPECT_FALSE(folder.exists("hoplayer.dta"));
    }
}

// The remote edition's stand-in keeps the hand-off file and what crossed the start beside it:
// the caller's terminal and socket, or "unset".
void putStandInWithTerminal(const GameFolder& folder) {
    folder.write("hoardy",
                 "#!/bin/sh\ncp horemote.dta handed-over.dta\n"
                 "printf '%s|%s|%s' \"${HOARDY_CALLER_CHARSET-unset}\" "
                 "\"${HOARDY_CALLER_SIZE-unset}\" \"${HOARDY_SOCKET-unset}\" > handed-over.env\n");
    chmod(folder.file("hoardy").c_str(), 0755);
}

std::string bbsDevFixture(const std::string& name) {
    std::ifstream in(fs::path(EHOARDY_TEST_DATA) / "dropfiles" / "BBSDEV.DRP" / name,
                     std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A board's BBSDEV.DRP of 19 lines with the lines a case changes: a standard-I/O caller on a
// UTF-8 terminal of 132 by 37 on node 2, whose call ends at 10:45:30 UTC, 45 minutes after the
// scripted clock's start (the runs are in UTC).
std::string bbsDevFile(const std::vector<std::pair<size_t, std::string>>& changes = {}) {
    std::vector<std::string> lines = {"1.0",
                                      "stdio",
                                      "",
                                      "J\xc3\xbcrgen M\xc3\xbcller",
                                      "k42",
                                      "132",
                                      "37",
                                      "Y",
                                      "N",
                                      "",
                                      "2026-05-14T10:45:30Z",
                                      "UTF-8",
                                      "de-DE",
                                      "Mystic 1.12",
                                      "The Board",
                                      "Sysop",
                                      "50",
                                      "2",
                                      "N"};
    for (const auto& [line, text] : changes)
        lines[line - 1] = text;
    return crlfLines(lines);
}

const std::map<std::string, std::string> inUtc = {{"TZ", "UTC"}};

// BBSDEV.DRP of real shape: the console plays here, standard I/O and a socket are handed to the
// remote edition with the terminal the file describes; the node stands for the port.
TEST(DoorCaller, BbsDevCallersPlayHereOrAreHandedOff) {
    struct Case {
        std::string what, bytes;
        std::string name;         // on the status line, or line 3 of the hand-off
        std::string connection;   // empty: plays here
        std::string minutesLine;  // line 7 of the hand-off, or the status line's minutes
        std::string emulationLine;
        std::string portLine;  // line 5: node 1 is port 0
        std::string crossed;   // character set|size|socket beside the hand-off file
    };
    const Case cases[] = {
        {"the description's console example", bbsDevFixture("description_local_BBSDEV.DRP"),
         "Example User", "", " 9999 min", "", "", ""},
        {"ENiGMA's standard I/O", bbsDevFixture("enigma_stdio_BBSDEV.DRP"), "Wizard", "STDIO",
         " 9999 ", " 1 ", " 0 ", "cp437|80x25|unset"},
        {"ANetBBS's standard I/O", bbsDevFixture("anetbbs_stdio_BBSDEV.DRP"), "Stingray", "STDIO",
         " 9999 ", " 1 ", " 0 ", "cp437|80x24|unset"},
        // Socket 5 is no socket of this run: the remote edition is on standard I/O then.
        {"the description's socket example", bbsDevFixture("description_socket_BBSDEV.DRP"),
         "Example User", "TCP  ", " 9999 ", " 1 ", " 0 ", "cp437|80x25|unset"},
        {"a UTF-8 caller with a deadline", bbsDevFile(), "J\x81rgen M\x81ller", "STDIO", " 45 ",
         " 1 ", " 1 ", "utf-8|132x37|unset"},
        {"a plain-text caller in Latin-1", bbsDevFile({{8, "N"}, {12, "ISO-8859-1"}}),
         "J\x81rgen M\x81ller", "STDIO", " 45 ", " 0 ", " 1 ", "ascii|132x37|unset"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        putStandInWithTerminal(folder);
        folder.write("bbsdev.drp", c.bytes);
        RunResult r = folder.run({"BBSDEV.DRP"}, c.connection.empty() ? quitFromMenu : "", inUtc);
        EXPECT_EQ(r.exitCode, 0) << c.what << r.err;
        EXPECT_TRUE(r.has("file open bbsdev.drp")) << c.what;
        EXPECT_FALSE(folder.exists("ehoerror.log")) << c.what << folder.read("ehoerror.log");
        if (c.connection.empty()) {
            EXPECT_TRUE(r.has("mode graphics")) << c.what;
            EXPECT_TRUE(r.has("text 25 2 15 1 1 " + padded(c.name, 25))) << c.what;
            EXPECT_GE(r.findPart("EGA Hoardy v1.2            |" + c.minutesLine), 0) << c.what;
            EXPECT_FALSE(r.has("exec ./hoardy")) << c.what;
            continue;
        }
        EXPECT_TRUE(r.has("exec ./hoardy")) << c.what;
        auto lines = handOffLines(folder);
        ASSERT_EQ(lines.size(), 11u) << c.what;
        EXPECT_EQ(lines[0], padded("BBSDEV.DRP", 40)) << c.what;
        EXPECT_EQ(lines[2], padded(c.name, 25)) << c.what;
        EXPECT_EQ(lines[3], c.connection) << c.what;
        EXPECT_EQ(lines[4], c.portLine) << c.what;
        EXPECT_EQ(lines[5], " 0 ") << c.what;
        EXPECT_EQ(lines[6], c.minutesLine) << c.what;
        EXPECT_EQ(lines[7], c.emulationLine) << c.what;
        EXPECT_EQ(folder.read("handed-over.env"), c.crossed) << c.what;
    }
}

// A board that writes BBSDEV.DRP may name it in BBSDEV_DRP alone, under any name: with no drop
// file on the command line (switches alone count as none) it is read as BBSDEV.DRP; a command
// line that names something keeps its meaning.
TEST(DoorCaller, BbsDevNamedInTheEnvironment) {
    GameFolder folder;
    putStandInWithTerminal(folder);
    fs::create_directories(folder.file("node2"));
    folder.write("node2/drop.txt", bbsDevFile());
    std::map<std::string, std::string> environment = inUtc;
    environment["BBSDEV_DRP"] = folder.file("node2/drop.txt").string();
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, std::vector<std::string>{"/INIT", "/CTS"}}) {
        RunResult r = folder.run(arguments, "", environment);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_TRUE(r.has("exec ./hoardy")) << arguments.size();
        auto lines = handOffLines(folder);
        ASSERT_EQ(lines.size(), 11u);
        EXPECT_EQ(lines[2], padded("J\x81rgen M\x81ller", 25));
        EXPECT_EQ(lines[3], "STDIO");
        EXPECT_EQ(lines[8], arguments.empty() ? " 0 " : " 1 ");  // the switches still count
        EXPECT_EQ(folder.read("handed-over.env"), "utf-8|132x37|unset");
    }
    RunResult local = folder.run({"LOCAL"}, "type Ann\n" + quitFromMenu, environment);
    EXPECT_EQ(local.exitCode, 0) << local.err;
    EXPECT_FALSE(local.has("file open " + folder.file("node2/drop.txt").string()));
    EXPECT_TRUE(local.has("text 25 2 15 1 1 " + padded("Ann", 25)));
}

// What the format's description asks a reader to refuse: another major version, a deadline
// already passed, a line the game cannot talk on or one the format does not name. Each is
// "Illegal function call" in section 0, logged and fatal, before the league is touched.
TEST(DoorCaller, BbsDevRefusals) {
    struct Case {
        std::vector<std::pair<size_t, std::string>> changes;
        const char* what;
    };
    const Case cases[] = {
        {{{1, "2.0"}}, "major version 2"},
        {{{11, "2026-05-14T10:00:00Z"}}, "a deadline passed"},
        {{{2, "telnet"}}, "a line the format does not name"},
        {{{2, "serial"}, {3, "5"}}, "a serial line"},
    };
    for (const Case& c : cases) {
        GameFolder folder;
        putStandInWithTerminal(folder);
        folder.write("BBSDEV.DRP", bbsDevFile(c.changes));
        RunResult r = folder.run({"BBSDEV.DRP"}, "", inUtc);
        EXPECT_EQ(r.exitCode, 0) << c.what << r.err;
        std::string log = folder.exists("ehoerror.log") ? folder.read("ehoerror.log") : "";
        EXPECT_NE(log.find("\r\nIllegal function call error # 5 occured after line 0\r\n"
                           "Last filename accessed = BBSDEV.DRP\r\n"),
                  std::string::npos)
            << c.what << log;
        EXPECT_TRUE(r.has("console An unrecoverable error has occured!")) << c.what;
        EXPECT_FALSE(r.has("exec ./hoardy")) << c.what;
        EXPECT_FALSE(folder.exists("hoplayer.dta")) << c.what;
    }
    // Cut short: "Input past end of file", as for every drop file.
    GameFolder folder;
    std::string shortFile = bbsDevFile();
    shortFile.resize(shortFile.find("Mystic"));
    folder.write("BBSDEV.DRP", shortFile);
    RunResult r = folder.run({"BBSDEV.DRP"}, "", inUtc);
    EXPECT_NE(folder.read("ehoerror.log").find("Input past end of file error # 62"),
              std::string::npos);
}

}  // namespace
}  // namespace ehoardy::test
