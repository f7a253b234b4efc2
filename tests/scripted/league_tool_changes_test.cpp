// The league tool's changes and checks through the real programs: a league made by scripted
// games of the door, the tool's rename, remove, set, backup and check on it, and the door
// again reading what the tool wrote.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "scripted/LeagueTool.h"
#include "scripted/ScriptedRun.h"
#include "support/GameScripts.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

// Each record in hoplayer.dta takes exactly 53 bytes with no separator, so the file's size and a
// record's place are plain multiples: three players make 159 bytes.
constexpr size_t recordBytes = 53;

// The league of three: Ann Lee (record 1), Cy Young (2), Bo Diddley (3).
class League : public ::testing::Test {
  protected:
    // Runs before every test, so each one starts from its own freshly played league and may damage
    // it freely. A fatal failure here keeps the test body from running.
    void SetUp() override {
        std::string trouble;
        ASSERT_TRUE(playDoor(folder, threePlayersLeague(), trouble)) << trouble;
        players = folder.read("hoplayer.dta");
        // Guards record(): its offsets are only meaningful when the door wrote three whole
        // records, and substr throws if asked to start beyond the end.
        ASSERT_EQ(players.size(), 3 * recordBytes);
    }
    // Numbers count from 1, as the tool's do: record 3 starts at byte 106. The bytes come from the
    // snapshot taken in SetUp, not from the file as it is now, so a number keeps its original
    // player even after the tool has moved records.
    std::string record(int number) const {
        return players.substr(static_cast<size_t>(number - 1) * recordBytes, recordBytes);
    }
    // The lines come in order of score, not of record: Cy Young is record 2 but comes first with
    // 10000. Exit code and error text are dropped, so a failed run shows up only as wrong text.
    std::string tsv() const { return runTool(folder, {"players", "--tsv"}).out; }
    // A fatal assertion in a helper returns from the helper alone: after a failed game the test is
    // marked failed but still runs on.
    void play(const std::string& script) const {
        std::string trouble;
        ASSERT_TRUE(playDoor(folder, {{script}}, trouble)) << trouble;
    }

    GameFolder folder;
    // The whole of hoplayer.dta as the door left it, the baseline that later file contents are
    // compared with.
    std::string players;
};

TEST_F(League, ARenamedPlayerPlaysOnUnderTheNewName) {
    // The old name is found whatever its case. The new one is stored with capitals, and its two
    // inner spaces are kept.
    RunResult r = runTool(folder, {"rename", "bo diddley", "bob  smith"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "\"Bo Diddley\" is now \"Bob  Smith\".\n");
    std::string renamed = record(3);
    // The name fills the first 25 bytes, padded with spaces: 10 characters and 15 blanks here. The
    // other 28 bytes must stay, or the player would lose the month's results.
    renamed.replace(0, 25, "Bob  Smith" + std::string(15, ' '));
    EXPECT_EQ(folder.read("hoplayer.dta"), record(1) + record(2) + renamed);

    // The door finds the record by its new name and books the game on it; the old name is a
    // new player.
    play(winningRun("bob  smith"));
    play(losingRun("bo diddley"));
    // Bob Smith's line has the new win next to the loss he already had as Bo Diddley, which shows
    // that the door booked on the old record. Bo Diddley has only the one loss just played.
    EXPECT_EQ(tsv(),
              "1\tCy Young\t10000\t2\t0\t2\t05-15-2026\n"
              "2\tAnn Lee\t5000\t1\t0\t1\t05-14-2026\n"
              "3\tBob  Smith\t5000\t1\t1\t1\t05-14-2026\n"
              "4\tBo Diddley\t0\t0\t1\t1\t05-14-2026\n");
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST_F(League, ARenameOrARemovalThatCannotBeIsRefusedAndChangesNothing) {
    struct Case {
        std::vector<std::string> arguments;
        std::string said;
    };
    // Names compare without regard to case, and a player's own present name counts as taken too.
    // Record 4 is a valid number beyond the three records, while 0 and "two" are not valid numbers
    // at all, hence the different messages.
    const std::vector<Case> cases = {
        {{"rename", "nobody here", "Zed"},
         "hoardy-league: nobody called \"nobody here\" has played this month\n"},
        {{"rename", "ann lee", "CY YOUNG"},
         "hoardy-league: \"Cy Young\" has a record already: remove one of the two first\n"},
        {{"rename", "ann lee", "Ann Lee"},
         "hoardy-league: \"Ann Lee\" has a record already: remove one of the two first\n"},
        {{"rename", "ann lee", " \t "},
         "hoardy-league: the new name is empty once cleaned as a caller's name is\n"},
        {{"remove", "Zed"}, "hoardy-league: nobody called \"Zed\" has played this month\n"},
        {{"remove", "--record", "4"}, "hoardy-league: there is no record 4 in hoplayer.dta\n"},
        {{"remove", "--record", "0"},
         "hoardy-league: a record number is a whole number from 1: \"0\"\n"},
        {{"remove", "--record", "two"},
         "hoardy-league: a record number is a whole number from 1: \"two\"\n"},
    };
    for (const Case& c : cases) {
        RunResult r = runTool(folder, c.arguments);
        EXPECT_EQ(r.exitCode, 1) << c.said;
        EXPECT_EQ(r.err, c.said);
        EXPECT_EQ(r.out, "");
        // As each refusal must leave the file byte for byte the same, the cases do not depend on
        // their order.
        EXPECT_EQ(folder.read("hoplayer.dta"), players) << c.said;
    }
    // A refused request is not a failed step: unlike the folder that cannot be made in the backup
    // test, it leaves no log.
    EXPECT_FALSE(folder.exists("ehoerror.log"));
}

TEST_F(League, ARemovedPlayerLeavesAndTheOthersMoveUp) {
    RunResult r = runTool(folder, {"remove", "ANN LEE"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "\"Ann Lee\" has left this month's league.\n");
    EXPECT_EQ(folder.read("hoplayer.dta"), record(2) + record(3));

    // The number means the place in the file now: with Ann Lee gone, Bo Diddley has moved from
    // record 3 to record 2. The calls to record() still use the first numbering.
    r = runTool(folder, {"remove", "--record", "2"});
    EXPECT_EQ(r.out, "Record 2 (\"Bo Diddley\") has left this month's league.\n");
    EXPECT_EQ(folder.read("hoplayer.dta"), record(2));

    // Coming back, a removed player starts again from nothing.
    play(losingRun("ann lee"));
    EXPECT_EQ(tsv(),
              "1\tCy Young\t10000\t2\t0\t2\t05-15-2026\n"
              "2\tAnn Lee\t0\t0\t1\t1\t05-14-2026\n");
}

TEST_F(League, TheDoorPlaysTheDayAllowanceTheToolSet) {
    // Lines that end in LF, blanks and text after a number, and bytes after line 7: all kept.
    const std::string before =
        "Board's settings\nreserved\nhotopten.ans\nhotopten.avt\n 3 games\n2\r\nend\nmore\n";
    folder.write("hoconfig.dta", before);
    RunResult r = runTool(folder, {"set", "games", "1"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // The old value is quoted as the whole line stood, leading blank and trailing text included.
    EXPECT_EQ(r.out, "Games a day: 1 (was \" 3 games\").\n");
    r = runTool(folder, {"set", "makeups", "0"});
    EXPECT_EQ(r.out, "Make-up games a day: 0 (was \"2\").\n");
    EXPECT_EQ(folder.read("hoconfig.dta"),
              "Board's settings\nreserved\nhotopten.ans\nhotopten.avt\n1\n0\r\nend\nmore\n");
    r = runTool(folder, {"set", "makeups", "0"});
    EXPECT_EQ(r.out, "Make-up games a day: 0 already.\n");

    // One above the upper limit, one below the lower, a fraction, a word and nothing at all: each
    // must be refused whole, not cut down to a number that fits.
    for (const char* wrong : {"11", "-1", "2.5", "three", ""}) {
        r = runTool(folder, {"set", "games", wrong});
        EXPECT_EQ(r.exitCode, 1) << wrong;
        EXPECT_EQ(r.err, std::string("hoardy-league: Games a day must be a whole number from 0 "
                                     "to 10, not \"") +
                             wrong + "\"\n");
    }
    EXPECT_EQ(folder.read("hoconfig.dta"),
              "Board's settings\nreserved\nhotopten.ans\nhotopten.avt\n1\n0\r\nend\nmore\n");

    // A new player's one game of the day, with no second game offered.
    RunResult game = folder.run(
        {"LOCAL"}, intoGame("dee dee", "0.9") + playerWinsGame() + noHighScoresNoHallOfFame);
    EXPECT_GE(game.findPart("Thanks for playing, "), 0);
    EXPECT_LT(game.findPart("Play again?"), 0);

    folder.write("hoconfig.dta", "one\ntwo\nthree\n");
    r = runTool(folder, {"set", "games", "4"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err,
              "hoardy-league: hoconfig.dta has fewer than the seven lines the door needs: write "
              "them first\n");
    folder.remove("hoconfig.dta");
    r = runTool(folder, {"set", "games", "4"});
    EXPECT_EQ(r.err,
              "hoardy-league: there is no hoconfig.dta in this folder: run the tool in the game "
              "folder\n");
    // The refusal must not leave a new settings file behind.
    EXPECT_FALSE(folder.exists("hoconfig.dta"));
}

// The tool's run in another folder (a backup's), with the real clock.
RunResult toolIn(const fs::path& folder, const std::vector<std::string>& arguments) {
    RunResult result;
    // The output files lie in the folder under test, so they are read first and then removed,
    // leaving the backup with nothing but its own files.
    fs::path out = folder / ".out";
    fs::path err = folder / ".err";
    result.exitCode = runProgram({HOARDY_LEAGUE_BINARY, arguments, {}, folder, out, err});
    result.out = readFile(out.string());
    result.err = readFile(err.string());
    fs::remove(out);
    fs::remove(err);
    return result;
}

TEST_F(League, ABackupCopiesTheLeagueThatPassesTheCheck) {
    // The same place as the relative backups/monday below, since the tool runs in the game folder.
    fs::path copies = folder.path() / "backups" / "monday";
    RunResult r = runTool(folder, {"backup", "backups/monday"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Copied into backups/monday: hoplayer.dta hoardy.hof hoconfig.dta.\n");
    for (const char* name : {"hoplayer.dta", "hoardy.hof", "hoconfig.dta"})
        EXPECT_EQ(readFile((copies / name).string()), folder.read(name)) << name;
    // Run inside the copy, the check treats it as a league of its own, so a backup must be
    // complete enough to pass alone.
    RunResult checked = toolIn(copies, {"check"});
    EXPECT_EQ(checked.exitCode, 0) << checked.out;
    EXPECT_EQ(checked.out, "");

    // A month later, before anyone has played: the new hall of fame, and no player file in the
    // copy either (last month's would bring back its players).
    ASSERT_EQ(folder
                  .run({"LOCAL"}, "type ann lee\nuntil Select:\nkey 4\n",
                       {{"EHOARDY_CLOCK", "2026-06-01 08:00:00"}})
                  .exitCode,
              0);
    folder.remove("hoplayer.dta");
    // This goes into the same folder as before, which still holds May's hoplayer.dta: the backup
    // has to delete that copy as well as overwrite the others.
    r = runTool(folder, {"backup", copies.string()});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, "Copied into " + copies.string() +
                         ": hoardy.hof hoconfig.dta.\nNo hoplayer.dta in the league now: none in " +
                         copies.string() + " either.\n");
    EXPECT_FALSE(fs::exists(copies / "hoplayer.dta"));
    EXPECT_EQ(readFile((copies / "hoardy.hof").string()), folder.read("hoardy.hof"));

    // Two spellings of one folder: comparing the text of the paths would miss at least one of
    // them.
    for (const std::string& into : {std::string("."), folder.path().string() + "/"}) {
        r = runTool(folder, {"backup", into});
        EXPECT_EQ(r.exitCode, 1) << into;
        EXPECT_EQ(r.err, "hoardy-league: \"" + into +
                             "\" is the game folder itself: back it up into another folder\n");
    }
    // A folder that cannot be made is a failed step, logged as the door logs one.
    r = runTool(folder, {"backup", "hoconfig.dta/copies"});
    EXPECT_EQ(r.exitCode, 1);
    // rfind with position 0 tests only the start of the text, leaving open what follows the
    // bracket.
    EXPECT_EQ(r.err.rfind("hoardy-league: create hoconfig.dta/copies: Not a directory (", 0), 0u)
        << r.err;
    EXPECT_NE(folder.read("ehoerror.log").find(" occured after line 540\r\n"), std::string::npos);
}

TEST_F(League, TheCheckOfADoorsLeagueFindsNothing) {
    // Silence and exit code 0 are the sound result, so the findings in the tests below come from
    // the damage they do.
    RunResult r = runTool(folder, {"check"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");
}

TEST_F(League, TheCheckReportsEachFaultAndChangesNothing) {
    // Three good records (159 bytes), one of NUL bytes (to 212), Ann Lee again as record 5 (to
    // 265) and 3 stray bytes make 268.
    std::string damaged = players + std::string(53, '\0') + record(1) + "cut";
    folder.write("hoplayer.dta", damaged);
    folder.write("hoardy.hof", "\" 4\",\"Nobody\",\"0\"\r\n\"5\",\"Zoe");
    RunResult r = runTool(folder, {"check"});
    EXPECT_EQ(r.exitCode, 1);
    // The count goes to the error output and the findings to the standard output, so both are
    // compared.
    EXPECT_EQ(r.err, "hoardy-league: 5 faults in the league's files\n");
    EXPECT_EQ(r.out,
              "hoplayer.dta is 268 bytes: 5 whole records and 3 bytes of one cut short (a crash "
              "or a full disk during a write); the door counts 5 players. Restore it from a "
              "backup, or keep its whole records while no node plays: truncate -s 265 "
              "hoplayer.dta\n"
              "hoplayer.dta record 4 is all NUL bytes (a write cut short): the high scores show "
              "an empty line for it. Remove it: hoardy-league remove --record 4\n"
              "hoplayer.dta records 1 and 5 are both \"Ann Lee\": the door finds and books only "
              "record 1. Remove the other: hoardy-league remove --record 5\n"
              "hoardy.hof ends inside an entry (a write cut short): every start of the door "
              "fails on it (error 62) until it is mended. Restore it from a backup, or remove "
              "its last line.\n"
              "hoardy.hof line 2 is not an entry of three quoted fields (\"month\",\"champion\","
              "\"score\"): the hall of fame shows it wrongly. Mend the line or remove it.\n");
    EXPECT_EQ(folder.read("hoplayer.dta"), damaged);

    // Mended as the check says, the league is sound again.
    ASSERT_EQ(truncate(folder.file("hoplayer.dta").c_str(), 265), 0);
    // The higher number goes first: removing record 4 would move record 5 down to 4, and the
    // second command would then miss it.
    EXPECT_EQ(runTool(folder, {"remove", "--record", "5"}).exitCode, 0);
    EXPECT_EQ(runTool(folder, {"remove", "--record", "4"}).exitCode, 0);
    folder.write("hoardy.hof", "\" 4\",\"Nobody\",\"0\"\r\n");
    r = runTool(folder, {"check"});
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_EQ(folder.read("hoplayer.dta"), players);
}

TEST_F(League, TheCheckLeavesAMonthsChangeCutShortWhichTheNextStepFinishes) {
    // June's first start was killed between the removal of May's player file and the rename
    // of the new history, which has May's champion in place of the seed.
    const std::string history = folder.read("hoardy.hof");
    // Pins the seed entry, so that the later comparison can tell the old history from June's.
    ASSERT_EQ(history, "\" 4\",\"Nobody\",\"0\"\r\n");
    const std::string june = "\"5\",\"Cy Young\",\"10,000\"\r\n";
    folder.write("hoardy.tmp", june);
    folder.remove("hoplayer.dta");
    RunResult r = runTool(folder, {"check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out.rfind("hoardy.tmp is the new hall of fame of a month's change that was cut "
                          "short after it removed last month's hoplayer.dta",
                          0),
              0u)
        << r.out;
    // The check only reports: both the waiting file and the old history must still be as they
    // were.
    EXPECT_TRUE(folder.exists("hoardy.tmp"));
    EXPECT_EQ(folder.read("hoardy.hof"), history);

    // Even a command that only lists players first finishes the pending change, putting hoardy.tmp
    // in the place of hoardy.hof.
    r = runTool(folder, {"players"});
    EXPECT_EQ(r.out, "Nobody has played this month.\n");
    EXPECT_FALSE(folder.exists("hoardy.tmp"));
    EXPECT_EQ(folder.read("hoardy.hof"), june);
    EXPECT_EQ(runTool(folder, {"check"}).exitCode, 0);
}

TEST_F(League, WhatStandsInPlaceOfALeagueFileIsReportedNotFollowed) {
    folder.remove("hoplayer.dta");
    // The link leads to a file that exists and can be read, so following it would give findings
    // about that file's contents instead of about the link.
    ASSERT_EQ(symlink("/etc/passwd", folder.file("hoplayer.dta").c_str()), 0);
    folder.remove("hoardy.hof");
    // Opening a pipe for reading normally waits for a writer, so a check that simply opened it
    // would hang here.
    ASSERT_EQ(mkfifo(folder.file("hoardy.hof").c_str(), 0644), 0);
    RunResult r = runTool(folder, {"check"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.out,
              "hoplayer.dta is a symbolic link: the door refuses to follow it there (error 75). "
              "Put the file itself in its place.\n"
              "hoardy.hof is a device or a pipe, not a file: the door cannot use it. Remove it "
              "and put the file there.\n");
    // A change refuses the link as the door does: a failed step, nothing written through it.
    r = runTool(folder, {"rename", "ann lee", "Ann Smith"});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("(Path/File access, error 75 in section 510, recorded in ehoerror.log)"),
              std::string::npos)
        << r.err;
    // The link itself must remain: replacing it with a new file would also be a change.
    EXPECT_EQ(fs::read_symlink(folder.file("hoplayer.dta")), "/etc/passwd");
}

TEST_F(League, AChangeKeepsTheOwnerAndPermissionsTheNodesWriteWith) {
    // Without root the chown calls below would fail, so the test is skipped rather than failed.
    if (geteuid() != 0) GTEST_SKIP() << "only root may give a file to another user";
    const uid_t nobody = 65534;
    const gid_t games = 60;
    ASSERT_EQ(chown(folder.file("hoplayer.dta").c_str(), nobody, games), 0);
    // The two files get different modes, 0660 and 0640, so one fixed mode for whatever the tool
    // writes could not pass for both.
    ASSERT_EQ(chmod(folder.file("hoplayer.dta").c_str(), 0660), 0);
    ASSERT_EQ(chown(folder.file("hoconfig.dta").c_str(), nobody, games), 0);
    ASSERT_EQ(chmod(folder.file("hoconfig.dta").c_str(), 0640), 0);
    // One command changes each file: rename the players, set the settings. The tool runs as root
    // here, so a replacement file left with its default owner would belong to root and could shut
    // out the nodes' user.
    ASSERT_EQ(runTool(folder, {"rename", "ann lee", "Ann Smith"}).exitCode, 0);
    ASSERT_EQ(runTool(folder, {"set", "games", "4"}).exitCode, 0);
    struct stat player {
    }, config{};
    ASSERT_EQ(stat(folder.file("hoplayer.dta").c_str(), &player), 0);
    ASSERT_EQ(stat(folder.file("hoconfig.dta").c_str(), &config), 0);
    EXPECT_EQ(player.st_uid, nobody);
    EXPECT_EQ(player.st_gid, games);
    // The mask drops the file type bits from st_mode and keeps the permissions with the setuid,
    // setgid and sticky bits.
    EXPECT_EQ(player.st_mode & 07777, 0660u);
    EXPECT_EQ(config.st_uid, nobody);
    EXPECT_EQ(config.st_mode & 07777, 0640u);
}

}  // namespace
}  // namespace ehoardy::test
