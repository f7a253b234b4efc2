// The file steps on real files in a temporary folder: line reading, record files, the error
// numbers of failures, scripted failures, the last file name and names in any case.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Failure.h"
#include "platform/Files.h"
#include "support/Scripted.h"
#include "support/StepFailures.h"
#include "support/TempFolder.h"

namespace ehoardy {
namespace {

using platform::File;
using platform::Files;

using test::failureOf;

class FilesTest : public ::testing::Test {
  protected:
    test::TempFolder folder;
    std::unique_ptr<platform::Platform> platform = test::scriptedPlatform("");
    Files files{*platform};
};

struct LinesCase {
    const char* name;
    std::string content;
    std::vector<std::string> lines;
};

TEST_F(FilesTest, ReadLineEndsAtLfAndDropsTheCrBeforeIt) {
    const std::string longLine(8191, 'x');  // its CR is the last byte of a buffer's fill
    const LinesCase cases[] = {
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"LF", "a\nb\n", {"a", "b"}},
        {"last line without an end", "a\nb", {"a", "b"}},
        {"empty lines", "\r\n\n\r\nz", {"", "", "", "z"}},
        {"CR inside a line", "x\ry\n", {"x\ry"}},
        {"trailing blanks", "name   \r\n", {"name   "}},
        {"empty file", "", {}},
        {"CR at a buffer's end", longLine + "\r\nnext\n", {longLine, "next"}},
        {"character 255", "\xff\r\n", {"\xff"}},
    };
    for (const auto& c : cases) {
        test::writeFile("lines.txt", c.content);
        File file = files.openRead("lines.txt");
        std::vector<std::string> lines;
        while (!file.atEnd())
            lines.push_back(file.readLine());
        EXPECT_EQ(lines, c.lines) << c.name;
        EXPECT_EQ(failureOf([&] { file.readLine(); }), 62) << c.name;
    }
}

TEST_F(FilesTest, ReadAtFailsWith62WhenTheFileIsShort) {
    test::writeFile("data.bin", std::string("0123456789"));
    File file = files.openRead("data.bin");
    EXPECT_EQ(file.length(), 10);
    auto bytes = file.readAt(4, 3);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "456");
    EXPECT_EQ(failureOf([&] { file.readAt(8, 3); }), 62);
    EXPECT_EQ(file.readUpTo(8, 3).size(), 2u);
    EXPECT_EQ(failureOf([&] { file.readAt(20, 1); }), 62);
}

TEST_F(FilesTest, OpenRecordsCreatesAMissingFileAndWritesAtPositions) {
    ASSERT_FALSE(std::filesystem::exists("hoplayer.dta"));
    {
        File file = files.openRecords("hoplayer.dta");
        EXPECT_TRUE(std::filesystem::exists("hoplayer.dta"));
        EXPECT_EQ(file.length(), 0);
        file.writeAt(53, std::string(53, 'b'));
        file.writeAt(0, std::string(53, 'a'));
    }
    {
        File file = files.openRecords("hoplayer.dta");  // kept, not emptied
        EXPECT_EQ(file.length(), 106);
        auto second = file.readAt(53, 53);
        EXPECT_EQ(std::string(second.begin(), second.end()), std::string(53, 'b'));
    }
}

TEST_F(FilesTest, CreateEmptiesAndAppendAddsAtTheEnd) {
    files.create("log.txt").write("old\n");
    files.create("log.txt").write("one\n");
    files.append("log.txt").write("two\n");
    files.append("new.txt").write("three\n");  // append creates a missing file
    EXPECT_EQ(test::readFile("log.txt"), "one\ntwo\n");
    EXPECT_EQ(test::readFile("new.txt"), "three\n");
}

TEST_F(FilesTest, MissingFilesAndFoldersHaveTheirErrorNumbers) {
    struct Case {
        const char* name;
        std::function<void()> step;
        int error;
    };
    const Case cases[] = {
        {"open a missing file", [&] { files.openRead("none.dta"); }, 53},
        {"remove a missing file", [&] { files.remove("none.dta"); }, 53},
        {"rename a missing file", [&] { files.rename("none.dta", "other.dta"); }, 53},
        {"open in a missing folder", [&] { files.openRead("nowhere/none.dta"); }, 76},
        {"records in a missing folder", [&] { files.openRecords("nowhere/x.dta"); }, 76},
        {"create in a missing folder", [&] { files.create("nowhere/x.txt"); }, 76},
        {"append in a missing folder", [&] { files.append("nowhere/x.log"); }, 76},
    };
    for (const auto& c : cases)
        EXPECT_EQ(failureOf(c.step), c.error) << c.name;
}

TEST(FileErrors, ErrnoValuesMapOntoTheTrapsNumbers) {
    struct Case {
        int err, number;
    };
    const Case cases[] = {{ENOENT, 53}, {ENOTDIR, 76}, {ENOSPC, 61},
                          {EACCES, 70}, {EMFILE, 67},  {EIO, 57}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::errorNumberForErrno(c.err), c.number) << "errno " << c.err;
}

TEST(ScriptedFailures, FailOpenTwiceFailsTwiceThenWorks) {
    test::TempFolder folder;
    test::writeFile("hoplayer.dta", std::string("x"));
    auto platform = test::scriptedPlatform("fail open hoplayer.dta EACCES 2\n");
    Files files(*platform);
    EXPECT_EQ(failureOf([&] { files.openRead("hoplayer.dta"); }), 70);
    EXPECT_EQ(failureOf([&] { files.openRecords("hoplayer.dta"); }), 70);
    EXPECT_EQ(failureOf([&] { files.openRead("hoplayer.dta"); }), 0);
}

TEST(ScriptedFailures, EachFileStepCanBeMadeToFail) {
    test::TempFolder folder;
    test::writeFile("data.txt", std::string("line\n"));
    auto platform = test::scriptedPlatform(
        "fail read data.txt EIO\nfail write * ENOSPC\nfail create * ENOSPC\n"
        "fail append ehoerror.log EMFILE\nfail remove data.txt ENOENT\n"
        "fail rename data.txt EACCES\n");
    Files files(*platform);
    File reading = files.openRead("data.txt");
    EXPECT_EQ(failureOf([&] { reading.readLine(); }), 57);
    EXPECT_EQ(reading.readLine(), "line");  // one failure only
    EXPECT_EQ(failureOf([&] { files.create("new.txt"); }), 61);
    EXPECT_FALSE(std::filesystem::exists("new.txt"));  // the step did not happen
    File writing = files.create("new.txt");
    EXPECT_EQ(failureOf([&] { writing.write("x"); }), 61);
    EXPECT_EQ(failureOf([&] { files.append("ehoerror.log"); }), 67);
    EXPECT_EQ(failureOf([&] { files.remove("data.txt"); }), 53);
    EXPECT_TRUE(std::filesystem::exists("data.txt"));
    EXPECT_EQ(failureOf([&] { files.rename("data.txt", "moved.txt"); }), 70);
    EXPECT_TRUE(std::filesystem::exists("data.txt"));
}

TEST_F(FilesTest, LastFileNameIsTheFileAboutToBeOpenedCreatedOrRemoved) {
    test::writeFile("a.txt", std::string("a"));
    struct Case {
        const char* step;
        std::function<void()> run;
        const char* lastFileName;
    };
    const Case cases[] = {
        {"open", [&] { files.openRead("a.txt"); }, "a.txt"},
        {"records", [&] { files.openRecords("b.dta"); }, "b.dta"},
        {"create", [&] { files.create("c.txt"); }, "c.txt"},
        {"append", [&] { files.append("d.log"); }, "d.log"},
        {"remove", [&] { files.remove("c.txt"); }, "c.txt"},
        {"failed open", [&] { failureOf([&] { files.openRead("missing.txt"); }); }, "missing.txt"},
        {"failed remove", [&] { failureOf([&] { files.remove("gone.txt"); }); }, "gone.txt"},
        {"rename keeps it", [&] { files.rename("d.log", "e.log"); }, "gone.txt"},
    };
    for (const auto& c : cases) {
        c.run();
        EXPECT_EQ(files.lastFileName(), c.lastFileName) << c.step;
    }
}

TEST_F(FilesTest, FindIgnoringCaseFindsTheFileInAnyCase) {
    std::filesystem::create_directory("board");
    test::writeFile("HOPLAYER.DTA", std::string("x"));
    test::writeFile("board/Door.Sys", std::string("x"));
    struct Case {
        const char* path;
        const char* found;
    };
    const Case cases[] = {
        {"hoplayer.dta", "HOPLAYER.DTA"},         {"HOPLAYER.DTA", "HOPLAYER.DTA"},
        {"HoPlayer.Dta", "HOPLAYER.DTA"},         {"board/DOOR.SYS", "board/Door.Sys"},
        {"board/door.sys", "board/Door.Sys"},     {"door.sys", "door.sys"},
        {"nowhere/door.sys", "nowhere/door.sys"}, {"board/", "board/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Files::findIgnoringCase(c.path), c.found) << c.path;
    auto absolute = (folder.path() / "board" / "DOOR.SYS").string();
    EXPECT_EQ(Files::findIgnoringCase(absolute), (folder.path() / "board" / "Door.Sys").string());
}

}  // namespace
}  // namespace ehoardy
