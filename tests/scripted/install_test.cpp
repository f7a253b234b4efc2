// The install: `cmake --install` lays out a ready game folder, and running it again over a
// folder in use is the upgrade, which keeps the league and the sysop's settings byte for byte.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "scripted/ScriptedRun.h"
#include "support/Desktop.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Runs the install of this build into `folder`; its exit code, with its output in `log`.
int install(const fs::path& folder, std::string* log = nullptr) {
    fs::path out = fs::current_path() / "install.out";
    fs::path err = fs::current_path() / "install.err";
    int code = test::runProgram({EHOARDY_CMAKE_COMMAND,
                                 {"--install", EHOARDY_BUILD_DIR, "--prefix", folder.string()},
                                 {},
                                 fs::current_path(),
                                 out,
                                 err});
    if (log != nullptr) *log = test::readFile(out.string()) + test::readFile(err.string());
    return code;
}

// The names of the files and folders under `folder`, with their relative paths.
std::vector<std::string> listing(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        names.push_back(fs::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string sectionsOf(const fs::path& program) {
    return test::shellOutput("readelf -S '" + program.string() + "' 2>&1");
}

std::string read(const fs::path& file) {
    return test::readFile(file.string());
}

// The installed program run in `game` with a script, as a node of a board runs it; the files
// of the run (TAG.script, TAG.trace, TAG.out, TAG.err) are in the current folder.
test::ProgramRun installedRun(const fs::path& game, const std::string& tag,
                              const std::string& script) {
    fs::path here = fs::current_path();
    test::writeFile(tag + ".script", script);
    return {(game / "ehoardy").string(),
            {"LOCAL"},
            {{"EHOARDY_VIDEO", "headless"},
             {"EHOARDY_SCRIPT", (here / (tag + ".script")).string()},
             {"EHOARDY_TRACE", (here / (tag + ".trace")).string()}},
            game,
            here / (tag + ".out"),
            here / (tag + ".err")};
}

TEST(Install, LaysOutAReadyGameFolder) {
    test::TempFolder temp;
    fs::path game = temp.path() / "hoardy game";
    std::string log;
    ASSERT_EQ(install(game, &log), 0) << log;

    std::vector<std::string> expected = {"die.img",
                                         "doc",
                                         "doc/scripted-mode.md",
                                         "doc/sysop.md",
                                         "ehoardy",
                                         "ehoardy.desktop",
                                         "hoconfig.dta",
                                         "homain0.ega",
                                         "homain1.ega",
                                         "homain2.ega",
                                         "homain3.ega",
                                         "hoplayer.doc",
                                         "man",
                                         "man/man6",
                                         "man/man6/ehoardy.6",
                                         "man/man6/hoardy.6"};
    if (fs::exists(fs::path(EHOARDY_BUILD_DIR) / "hoardy")) expected.push_back("hoardy");
    if (fs::exists(fs::path(EHOARDY_BUILD_DIR) / "hoardy-league"))
        expected.push_back("hoardy-league");
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listing(game), expected);

    // The data files are the build's own; the program is the build's, stripped.
    for (const char* name :
         {"die.img", "homain0.ega", "homain3.ega", "hoplayer.doc", "hoconfig.dta"})
        EXPECT_EQ(read(game / name), read(fs::path(EHOARDY_GAME_DIR) / name)) << name;
    std::string sections = sectionsOf(game / "ehoardy");
    EXPECT_NE(sections.find(".text"), std::string::npos) << sections;
    EXPECT_EQ(sections.find(".symtab"), std::string::npos) << sections;
    EXPECT_EQ(sections.find(".debug_info"), std::string::npos) << sections;
    EXPECT_EQ(fs::status(game / "ehoardy").permissions() & fs::perms::owner_exec,
              fs::perms::owner_exec);
    EXPECT_EQ(read(game / "man/man6/ehoardy.6").rfind(".\\\" ehoardy(6)", 0), 0u);

    // The desktop entry starts a game at the console in the folder, its blank quoted.
    std::string entry = read(game / "ehoardy.desktop");
    std::string folder = fs::canonical(game).string();
    EXPECT_NE(entry.find("\nExec=\"" + folder + "/ehoardy\" LOCAL\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nPath=" + folder + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("\nTerminal=false\n"), std::string::npos) << entry;

    // The folder plays as it is.
    int code = test::runProgram(installedRun(game, "menu", "type ann lee\nuntil Select:\nkey 4\n"));
    EXPECT_EQ(code, 0) << read("menu.err");
    EXPECT_NE(read("menu.trace").find("Thanks for playing, "), std::string::npos);
    EXPECT_TRUE(fs::exists(game / "hoplayer.dta"));
}

TEST(Install, AnUpgradeKeepsTheLeagueAndTheSettingsAndReplacesTheProgramsAndData) {
    test::TempFolder temp;
    fs::path game = temp.path() / "game";
    ASSERT_EQ(install(game), 0);
    const std::string program = read(game / "ehoardy");
    const std::string dice = read(game / "die.img");

    // A league in play: the sysop's own settings and every file the game has made.
    const std::map<std::string, std::string> league = {
        {"hoconfig.dta", configText({"Board's settings", "x", "/bbs/text/hoardy.ans",
                                     "/bbs/text/hoardy.avt", "5", "0", "y"})},
        {"hoplayer.dta", std::string("\x02\x00", 2) + std::string(106, '\x7f')},
        {"hoardy.hof", "\"Ann Lee\",\"12,345\",\" 4/2026\"\r\n"},
        {"hotopten.ans", "\x1b[2J\x1b[1;33mTop ten\r\n"},
        {"hotopten.avt", "\x16\x01\x0eTop ten\r\n"},
        {"ehoerror.log", "Error number: 53\r\nSection: 50\r\n"},
    };
    for (const auto& [name, bytes] : league)
        test::writeFile((game / name).string(), bytes);
    // A node is playing during the upgrade: halted at its first file step (the configuration).
    int node = test::startProgram(
        installedRun(game, "node", "stopstep 1\ntype ann lee\nuntil Select:\nkey 4\n"));
    ASSERT_GT(node, 0);
    int status = 0;
    ASSERT_EQ(waitpid(node, &status, WUNTRACED), node);
    ASSERT_TRUE(WIFSTOPPED(status));
    // Damaged data, which the upgrade replaces.
    test::writeFile((game / "die.img").string(), "short");
    struct stat before {};
    stat((game / "ehoardy").c_str(), &before);

    std::string log;
    EXPECT_EQ(install(game, &log), 0) << log;

    for (const auto& [name, bytes] : league)
        EXPECT_EQ(read(game / name), bytes) << name << " was changed";
    EXPECT_NE(log.find("Kept: " + (game / "hoconfig.dta").string()), std::string::npos) << log;
    // The program is a new file (the node's stays as it was), with the build's bytes.
    struct stat after {};
    stat((game / "ehoardy").c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(read(game / "ehoardy"), program);
    EXPECT_EQ(read(game / "die.img"), dice);
    // Nothing of the install's own is left behind.
    for (const auto& name : listing(game))
        EXPECT_NE(name.rfind(".install", 0), 0u) << name;

    // The node goes on with the program it started with, and ends as ever.
    kill(node, SIGCONT);
    EXPECT_EQ(test::waitForProgram(node, 30s), 0) << read(temp.path() / "node.err");
    EXPECT_NE(read(temp.path() / "node.trace").find("Thanks for playing, "), std::string::npos);
}

}  // namespace
}  // namespace ehoardy::test
