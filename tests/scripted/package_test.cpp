// The Debian package for real: built from this build, installed with dpkg into a throwaway
// Debian root, played there by the board's user, changed by the sysop's tool, upgraded with a
// newer build (the league and the settings kept), removed (the league left) and purged.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/Desktop.h"
#include "support/GameScripts.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

// The minimal Debian root, made once by scripts/make-test-root.sh and kept outside the source
// tree, so that a test run costs a copy of it and not a debootstrap.
fs::path cachedRoot() {
    const char* cache = std::getenv("XDG_CACHE_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = cache != nullptr && *cache != '\0' ? fs::path(cache)
                    : home != nullptr                  ? fs::path(home) / ".cache"
                                                       : fs::temp_directory_path();
    return base / "ehoardy" / "test-root";
}

struct Shell {
    int code = -1;
    std::string out;
};

// A command of the shell, run in `folder`.
Shell sh(const fs::path& folder, const std::string& command) {
    Shell result;
    fs::path out = folder / ".sh.out";
    result.code =
        runProgram({"/bin/sh", {"-c", command + " 2>&1"}, {}, folder, out, folder / ".sh.err"});
    result.out = readFile(out.string());
    fs::remove(out);
    fs::remove(folder / ".sh.err");
    return result;
}

std::string quote(const fs::path& path) {
    return "'" + path.string() + "'";
}

class Package : public ::testing::Test {
  protected:
    void SetUp() override {
        if (geteuid() != 0)
            GTEST_SKIP() << "dpkg --root runs the maintainer scripts in a chroot: root only";
        for (const char* tool : {"dpkg-deb", "dpkg-shlibdeps", "debootstrap", "setpriv"})
            if (!onPath(tool)) GTEST_SKIP() << tool << " is not installed";
        // The folder must be open to the board's user who plays in it.
        fs::permissions(temp.path(),
                        fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        Shell made =
            sh(temp.path(), "bash " +
                                quote(fs::path(EHOARDY_SOURCE_DIR) / "scripts/make-test-root.sh") +
                                " " + quote(cachedRoot()));
        ASSERT_EQ(made.code, 0) << made.out;
        Shell copied = sh(temp.path(), "cp -a " + quote(cachedRoot()) + " " + quote(root));
        ASSERT_EQ(copied.code, 0) << copied.out;
    }

    // scripts/make-deb.sh of this build with `version`; the package's path.
    fs::path package(const std::string& version) {
        Shell built =
            sh(temp.path(), "bash " + quote(fs::path(EHOARDY_SOURCE_DIR) / "scripts/make-deb.sh") +
                                " " + quote(EHOARDY_BUILD_DIR) + " debs " + version);
        EXPECT_EQ(built.code, 0) << built.out;
        return temp.path() / built.out.substr(0, built.out.find('\n'));
    }
    Shell dpkg(const std::string& arguments) {
        return sh(temp.path(), "dpkg --root=" + quote(root) + " " + arguments);
    }
    // A program of the installed game folder run there as the board's user would: nobody in
    // the group games, with the board's umask 002.
    Shell asBoardUser(const std::string& command, const std::string& script = "") {
        writeFile((temp.path() / "run.script").string(), script);
        fs::permissions(temp.path() / "run.script", fs::perms::all);
        return sh(game, "umask 002; EHOARDY_VIDEO=headless EHOARDY_SCRIPT=" +
                            quote(temp.path() / "run.script") +
                            " setpriv --reuid=65534 --regid=60 --clear-groups " + command);
    }

    TempFolder temp{TempFolder::Enter::no, "ehoardy-package"};
    fs::path root = temp.path() / "root";
    fs::path game = root / "opt/hoardy";
};

TEST_F(Package, InstallsPlaysUpgradesKeepingTheLeagueAndPurgesIt) {
    std::string version =
        sh(temp.path(), quote(fs::path(EHOARDY_BUILD_DIR) / "hoardy-league") + " --version").out;
    version = version.substr(version.find(' ') + 1);
    version.pop_back();
    fs::path first = package(version);
    ASSERT_TRUE(fs::exists(first)) << first;
    EXPECT_EQ(first.filename().string().rfind("hoardy_" + version + "_", 0), 0u) << first;

    Shell installed = dpkg("-i " + quote(first));
    ASSERT_EQ(installed.code, 0) << installed.out;
    struct stat folder {};
    ASSERT_EQ(stat(game.c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 07777, 02775u);
    EXPECT_EQ(folder.st_gid, 60u);  // games
    for (const char* name :
         {"ehoardy", "hoardy", "hoardy-league", "die.img", "hoplayer.doc", "hoconfig.dta"})
        EXPECT_TRUE(fs::exists(game / name)) << name;
    for (const char* name :
         {"usr/share/man/man6/ehoardy.6.gz", "usr/share/man/man6/hoardy.6.gz",
          "usr/share/man/man6/hoardy-league.6.gz", "usr/share/doc/hoardy/sysop.md",
          "usr/share/doc/hoardy/copyright", "usr/share/applications/hoardy.desktop"})
        EXPECT_TRUE(fs::exists(root / name)) << name;
    EXPECT_NE(readFile((root / "usr/share/applications/hoardy.desktop").string())
                  .find("\nExec=\"/opt/hoardy/ehoardy\" LOCAL\n"),
              std::string::npos);

    // The board's user plays; the sysop (root) changes the day's allowance.
    Shell game1 = asBoardUser("./ehoardy LOCAL", winningRun("ann lee"));
    ASSERT_EQ(game1.code, 0) << game1.out;
    Shell set = sh(game, "./hoardy-league set games 5");
    ASSERT_EQ(set.code, 0) << set.out;
    struct stat config {};
    ASSERT_EQ(stat((game / "hoconfig.dta").c_str(), &config), 0);
    EXPECT_EQ(config.st_gid, 60u);
    EXPECT_EQ(config.st_mode & 0777, 0664u);
    const std::string players = readFile((game / "hoplayer.dta").string());
    const std::string settings = readFile((game / "hoconfig.dta").string());
    const std::string history = readFile((game / "hoardy.hof").string());
    struct stat before {};
    stat((game / "ehoardy").c_str(), &before);

    // A newer build over it: the programs replaced, the league and the settings kept.
    Shell upgraded = dpkg("-i " + quote(package(version + ".1")));
    ASSERT_EQ(upgraded.code, 0) << upgraded.out;
    EXPECT_NE(dpkg("-s hoardy").out.find("\nVersion: " + version + ".1\n"), std::string::npos);
    struct stat after {};
    stat((game / "ehoardy").c_str(), &after);
    EXPECT_NE(after.st_ino, before.st_ino);
    EXPECT_EQ(readFile((game / "hoplayer.dta").string()), players);
    EXPECT_EQ(readFile((game / "hoconfig.dta").string()), settings);
    EXPECT_EQ(readFile((game / "hoardy.hof").string()), history);
    Shell game2 = asBoardUser("./ehoardy LOCAL", winningRun("ann lee"));
    ASSERT_EQ(game2.code, 0) << game2.out;
    Shell listed = asBoardUser("./hoardy-league players --tsv");
    EXPECT_EQ(listed.out, "1\tAnn Lee\t10000\t2\t0\t1\t05-14-2026\n");
    EXPECT_EQ(asBoardUser("./hoardy-league check").code, 0);

    // Removed, the league stays; purged, it goes.
    Shell removed = dpkg("-r hoardy");
    ASSERT_EQ(removed.code, 0) << removed.out;
    EXPECT_FALSE(fs::exists(game / "ehoardy"));
    EXPECT_FALSE(fs::exists(root / "usr/share/man/man6/hoardy-league.6.gz"));
    EXPECT_TRUE(fs::exists(game / "hoplayer.dta"));
    EXPECT_EQ(readFile((game / "hoconfig.dta").string()), settings);
    Shell purged = dpkg("-P hoardy");
    ASSERT_EQ(purged.code, 0) << purged.out;
    EXPECT_FALSE(fs::exists(game));
}

TEST_F(Package, LintianFindsNoError) {
    if (!onPath("lintian")) GTEST_SKIP() << "lintian is not installed";
    fs::path built = package("1.0");
    Shell lint = sh(temp.path(), "lintian --fail-on error " + quote(built));
    EXPECT_EQ(lint.code, 0) << lint.out;
    EXPECT_EQ(lint.out.find("\nE: "), std::string::npos) << lint.out;
}

}  // namespace
}  // namespace ehoardy::test
