// The drop-file readers: one table a reader with small files written here, and the real
// drop files of boards in tests/data/dropfiles.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Display.h"
#include "platform/script/ScriptedPlatform.h"
#include "session/CallerIdentity.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "support/LocalRun.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

namespace fs = std::filesystem;

struct Expected {
    std::string firstName;
    std::string fullName;
    std::string connection;
    int comPort;
    int localDisplay;
    int minutesLeft;
    int emulation;
};

class DropFiles : public ::testing::Test {
  protected:
    test::TempFolder folder_{test::TempFolder::Enter::yes, "ehoardy-door"};
    std::unique_ptr<platform::script::ScriptedPlatform> platform_;
    std::unique_ptr<test::LocalRun> run_;

    void TearDown() override {
        run_.reset();
        platform_.reset();
    }

    void write(const std::string& name, const std::string& bytes) {
        std::ofstream out(folder_.path() / name, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    // Reads `name` as the command line `commandLine` selects it; returns the run for checks.
    session::Run& read(const std::string& commandLine) {
        platform_ = std::make_unique<platform::script::ScriptedPlatform>(
            std::vector<platform::script::ScriptLine>{},
            *platform::script::parseClockStart("2026-05-14 10:00:30"), ".",
            platform::makeDisplay("headless"));
        run_ = std::make_unique<test::LocalRun>(*platform_);
        identifyCaller(*run_, commandLine);
        return *run_;
    }

    static void check(const session::Run& run, const Expected& e, const std::string& what) {
        const rules::CallerInfo& c = run.caller.info;
        EXPECT_EQ(c.firstName, fixedWidth(e.firstName, 15)) << what;
        EXPECT_EQ(c.fullName, fixedWidth(e.fullName, 25)) << what;
        // Five characters, or a longer rate whole.
        EXPECT_EQ(c.connection,
                  e.connection.size() > 5 ? e.connection : fixedWidth(e.connection, 5))
            << what;
        EXPECT_EQ(c.comPort, e.comPort) << what;
        EXPECT_EQ(c.localDisplay, e.localDisplay) << what;
        EXPECT_EQ(c.minutesLeft, e.minutesLeft) << what;
        EXPECT_EQ(c.emulation, e.emulation) << what;
    }
};

std::string lines(const std::vector<std::string>& all) {
    std::string text;
    for (const auto& line : all)
        text += line + "\r\n";
    return text;
}

std::string callInfo(const std::string& name, const std::string& baudCode,
                     const std::string& minutes, const std::string& graphics,
                     const std::string& line28, const std::string& line29) {
    std::vector<std::string> all(29, "x");
    all[0] = name;
    all[1] = baudCode;
    all[4] = minutes;
    all[5] = graphics;
    all[27] = line28;
    all[28] = line29;
    return lines(all);
}

TEST_F(DropFiles, CallInfoTable) {
    struct Case {
        std::string file;
        Expected expected;
    };
    const Case cases[] = {
        {callInfo("JANE DOE", "5", "30", "COLOR", "REMOTE", "COM1"),
         {"Jane", "Jane Doe", "LOCAL", 0, -1, 30, 1}},
        {callInfo("JANE DOE", "1", "30,extra", "MONO", "REMOTE", "COM2"),
         {"Jane", "Jane Doe", "300", 1, -1, 30, 0}},
        {callInfo("JANE DOE", "0", "45", "COLOR", "REMOTE", "COM2:"),
         {"Jane", "Jane Doe", "2400", 1, -1, 45, 1}},
        {callInfo("JANE DOE", "  3,x", "45", "COLOR", "REMOTE", "COM2 "),
         {"Jane", "Jane Doe", "9600", 1, -1, 45, 1}},
        {callInfo("JANE DOE", "2", "45", " COLOR", "LOCAL", "COM3"),
         {"Jane", "Jane Doe", "LOCAL", 0, -1, 45, 1}},
        {callInfo("JANE DOE", "7", "45", "COLOR ", "REMOTE", "COM3"),
         {"Jane", "Jane Doe", "", 2, -1, 45, 0}},
        {callInfo("SYSOP", "5", "60", "COLOR", "LOCAL", "COM1"),
         {"Sysop", "Sysop", "LOCAL", 0, -1, 60, 1}},
    };
    for (const Case& c : cases) {
        write("CALLINFO.BBS", c.file);
        check(read("CALLINFO.BBS"), c.expected, c.file.substr(0, 40));
    }
}

std::string doorSys(const std::string& port, const std::string& baud, const std::string& local,
                    const std::string& name, const std::string& minutes,
                    const std::string& graphics) {
    std::vector<std::string> all(20, "x");
    all[0] = port;
    all[1] = baud;
    all[5] = local;
    all[9] = name;
    all[18] = minutes;
    all[19] = graphics;
    return lines(all);
}

TEST_F(DropFiles, DoorSysTable) {
    struct Case {
        std::string file;
        Expected expected;
    };
    const Case cases[] = {
        {doorSys("COM0:", "0", "Y", "JOHN SMITH", "45", "GR"),
         {"John", "John Smith", "LOCAL", 0, -1, 45, 1}},
        {doorSys("COM2:", "38400", "N", "JOHN SMITH", "12", "NG"),
         {"John", "John Smith", "38400", 1, 0, 12, 0}},
        {doorSys("COM1", "2400 BAUD", "Y", "ann", "5.5", "GR"),
         {"Ann", "Ann", "2400 ", 0, -1, 6, 1}},
        // Any "0" in the port text counts as local, as it always did.
        {doorSys("COM10", "9600", "Y", "ann", "5", "GR"), {"Ann", "Ann", "LOCAL", 0, -1, 5, 1}},
    };
    for (const Case& c : cases) {
        write("DOOR.SYS", c.file);
        check(read("DOOR.SYS"), c.expected, c.file.substr(0, 30));
    }
}

std::string dorInfo(const std::string& port, const std::string& baud, const std::string& first,
                    const std::string& last, const std::string& graphics,
                    const std::string& minutes) {
    return lines(
        {"BBS", "SYS", "OP", port, baud, "0", first, last, "TOWN", graphics, "10", minutes});
}

TEST_F(DropFiles, DorInfoTable) {
    struct Case {
        std::string name;
        std::string file;
        Expected expected;
    };
    const Case cases[] = {
        {"DORINFO1.DEF",
         dorInfo("COM0", "0 BAUD,N,8,1", "JOHN", "MCDONALD", "3", "50"),
         {"John", "John McDonald", "LOCAL", -1, -1, 50, 2}},
        {"DORINFO1.DEF",
         dorInfo("COM2", "2400 BAUD,N,8,1", "JOHN  ", "DOE", "0", "50"),
         {"John", "John Doe", "2400", 1, -1, 50, 0}},
        {"DORINFO1.DEF",
         dorInfo("COM2:", "2400 BAUD,N,8,1", "JOHN", "DOE", "1", "50"),
         {"John", "John Doe", "2400", 1, -1, 50, 1}},
        {"DORINFO1.DEF",
         dorInfo("COM2 ", "9600 BAUD", "JOHN", "DOE", "2", "7,x"),
         {"John", "John Doe", "9600", 1, -1, 7, 2}},
        {"DORINFO1.DEF",
         dorInfo("COM1", "1200 X", "JOHN", "DOE", "4", "7"),
         {"John", "John Doe", "1200", 0, -1, 7, 4}},
        // A rate written alone is the rate as a whole (115200 too).
        {"DORINFO1.DEF",
         dorInfo("COM2", "38400", "JOHN", "DOE", "1", "7"),
         {"John", "John Doe", "38400", 1, -1, 7, 1}},
        {"DORINFO1.DEF",
         dorInfo("COM1:", "2400", "JOHN", "DOE", "1", "7"),
         {"John", "John Doe", "2400", 0, -1, 7, 1}},
        {"DORINFO1.DEF",
         dorInfo("COM3", "115200", "JOHN", "DOE", "1", "7"),
         {"John", "John Doe", "115200", 2, -1, 7, 1}},
        {"RBSINFO1.DEF",
         dorInfo("COM0", "0 BAUD", "JOHN", "DOE", "0", "9"),
         {"John", "John Doe", "LOCAL", -1, -1, 9, 0}},
        {"RBSINFO1.DEF",
         dorInfo("COM0", "0 BAUD", "JOHN", "DOE", "1", "9"),
         {"John", "John Doe", "LOCAL", -1, -1, 9, 0}},
        {"RBSINFO1.DEF",
         dorInfo("COM0", "0 BAUD", "JOHN", "DOE", "2", "9"),
         {"John", "John Doe", "LOCAL", -1, -1, 9, 1}},
        {"RBSINFO1.DEF",
         dorInfo("COM0", "0 BAUD", "JOHN", "DOE", "3", "9"),
         {"John", "John Doe", "LOCAL", -1, -1, 9, 2}},
    };
    for (const Case& c : cases) {
        write(c.name, c.file);
        check(read(c.name), c.expected, c.name + " " + c.file.substr(12, 40));
    }
}

std::string lastUser(const std::string& name, uint16_t flags, uint16_t baud, int16_t port,
                     int16_t minutes) {
    std::string record(1083, '\0');
    record.replace(0, name.size(), name);
    auto put = [&](size_t at, uint16_t value) {
        record[at] = static_cast<char>(value & 0xFF);
        record[at + 1] = static_cast<char>(value >> 8);
    };
    put(146, flags);
    put(1024, baud);
    put(1026, static_cast<uint16_t>(port));
    put(1030, static_cast<uint16_t>(minutes));
    return record;
}

TEST_F(DropFiles, LastUserTable) {
    struct Case {
        std::string file;
        Expected expected;
    };
    const Case cases[] = {
        {lastUser("JOHN SMITH", 0, 0, 0, 40), {"John", "John Smith", "LOCAL", 0, -1, 40, 0}},
        {lastUser("JOHN SMITH", 256, 2400, 1, 40), {"John", "John Smith", "2400", 1, -1, 40, 2}},
        {lastUser("JOHN SMITH", 256 | 32, 19200, 2, 40),
         {"John", "John Smith", "19200", 2, -1, 40, 1}},
        {lastUser("JOHN SMITH", 256 | 32 | 4, 300, 0, 40),
         {"John", "John Smith", "300", 0, -1, 40, 0}},
        // Every other rate is its digits, the faster modems' too.
        {lastUser("JOHN SMITH", 0, 14400, 0, 40), {"John", "John Smith", "14400", 0, -1, 40, 0}},
        {lastUser("JOHN SMITH", 0, 28800, 1, 40), {"John", "John Smith", "28800", 1, -1, 40, 0}},
        {lastUser("JOHN SMITH", 0, 38400, 1, 40), {"John", "John Smith", "38400", 1, -1, 40, 0}},
        {lastUser("JOHN SMITH", 0, 65535, 1, 40), {"John", "John Smith", "65535", 1, -1, 40, 0}},
        {lastUser("JOHN SMITH", 0, 110, 1, 40), {"John", "John Smith", "110", 1, -1, 40, 0}},
        // The name's unused bytes (0) become blanks only after the split: a name without a
        // blank in its 25 bytes keeps the small letters of its full name.
        {lastUser("SYSOP", 32, 0, 0, -5), {"Sysop", "sysop", "LOCAL", 0, -1, -5, 1}},
    };
    for (const Case& c : cases) {
        write("LASTUS01.DAT", c.file);
        check(read("LASTUS01.DAT"), c.expected, c.file.substr(0, 12));
    }
}

std::string pcboard(const std::string& display, char graphics, const std::string& speed,
                    const std::string& first, const std::string& full, int16_t minutes, char port) {
    std::string bytes(128, ' ');
    bytes.replace(0, 2, display);
    bytes[11] = graphics;
    bytes.replace(18, 5, fixedWidth(speed, 5));
    bytes.replace(25, 15, fixedWidth(first, 15));
    bytes.replace(84, 25, fixedWidth(full, 25));
    bytes[109] = static_cast<char>(minutes & 0xFF);
    bytes[110] = static_cast<char>((minutes >> 8) & 0xFF);
    bytes[125] = port;
    return bytes;
}

TEST_F(DropFiles, PcboardSysTable) {
    struct Case {
        std::string file;
        Expected expected;
    };
    const Case cases[] = {
        {pcboard("-1", 'Y', "Local", "JOHN", "JOHN MCDONALD", 33, '0'),
         {"John", "John McDonald", "LOCAL", -1, -1, 33, 1}},
        {pcboard(" 0", 'N', "9600", "JANE", "JANE DOE", 300, '2'),
         {"Jane", "Jane Doe", "9600", 1, 0, 300, 0}},
        {pcboard("-1", 'Y', "Telne", "JANE", "JANE DOE", 20, '1'),
         {"Jane", "Jane Doe", "TELNE", 0, -1, 20, 1}},
    };
    for (const Case& c : cases) {
        write("PCBOARD.SYS", c.file);
        check(read("PCBOARD.SYS"), c.expected, c.file.substr(18, 5));
    }
}

TEST_F(DropFiles, FileNamedInAnotherCaseIsFound) {
    write("door.sys", doorSys("COM0:", "0", "Y", "JOHN SMITH", "45", "GR"));
    check(read("DOOR.SYS"), {"John", "John Smith", "LOCAL", 0, -1, 45, 1}, "door.sys");
}

TEST_F(DropFiles, ControlCharactersInNamesBecomeBlanks) {
    write("DOOR.SYS", doorSys("COM0:", "0", "Y", "JOHN\x1b[2JSMITH", "45", "GR"));
    const session::Run& run = read("DOOR.SYS");
    EXPECT_EQ(run.caller.info.fullName.find('\x1b'), std::string::npos);
    EXPECT_EQ(run.caller.info.fullName, fixedWidth("John [2jsmith", 25));
}

TEST_F(DropFiles, RealBoardsFiles) {
    struct Case {
        std::string fixture;
        std::string as;
        Expected expected;
    };
    const Case cases[] = {
        {"DOOR.SYS/EDandD_DOOR.SYS",
         "DOOR.SYS",
         {"John", "John Stephenson", "LOCAL", 0, -1, 1440, 1}},
        {"DOOR.SYS/roo_DOOR.SYS", "DOOR.SYS", {"Frank", "Frank Boyd", "19200", 3, -1, 998, 1}},
        {"DOOR.SYS/space-ace_DOOR.SYS", "DOOR.SYS", {"Bean", "Bean Zilla", "LOCAL", 0, -1, 452, 1}},
        {"DOOR.SYS/OpenOLMS_RA_DOOR.SYS.LF-from-index",
         "DOOR.SYS",
         {"Pete", "Pete Rocca", "LOCAL", 0, -1, 599, 1}},
        {"DORINFO/Jezebel_DORINFO1.DEF",
         "DORINFO1.DEF",
         {"Jason", "Jason Kessler", "38400", 1, -1, 60, 1}},
        {"DORINFO/sonic_bbs_dorinfo1.def",
         "dorinfo1.def",
         {"Anubis", "Anubis", "2400", 1, -1, 19, 1}},
        {"DORINFO/OpenDoors_examples_DORINFO1.DEF",
         "DORINFO1.DEF",
         {"Test", "Test User", "LOCAL", -1, -1, 60, 1}},
        {"DORINFO/OpenOLMS_RA_DORINFO1.DEF.LF-from-index",
         "DORINFO1.DEF",
         {"Pete", "Pete Rocca", "LOCAL", -1, -1, 599, 2}},
    };
    for (const Case& c : cases) {
        fs::copy_file(fs::path(EHOARDY_TEST_DATA) / "dropfiles" / c.fixture, folder_.path() / c.as,
                      fs::copy_options::overwrite_existing);
        check(read((folder_.path() / c.as).string()), c.expected, c.fixture);
        fs::remove(folder_.path() / c.as);
    }
}

}  // namespace
}  // namespace ehoardy
