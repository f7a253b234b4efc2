// Both editions keep the same league: the same play with the same dice at the console
// (ehoardy LOCAL) and on a caller's line (hoardy from a hand-off file) leaves the same bytes in
// the player file, the hall of fame and the bulletins.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "rules/CallerInfo.h"
#include "rules/HandOff.h"
#include "rules/SwitchSet.h"
#include "scripted/ScriptedRun.h"
#include "support/TempFolder.h"

namespace ehoardy::test {
namespace {

namespace fs = std::filesystem;

// A recorded case's script for both editions: the lines that only the console has (the name
// typed, the shots of its screen) left out, and the click on the board's quit button given as
// its key, Q, which the console and the caller's terminal share.
std::string sharedScript(const std::string& recorded) {
    std::istringstream in(recorded);
    std::string out;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("type ", 0) == 0 || line.rfind("shot ", 0) == 0) continue;
        if (line == "click 150 203") line = "key Q";
        out += line + "\n";
    }
    return out;
}

// The hand-off file the console writes for the local caller "ann lee": the remote edition
// plays for the same caller with the same minutes.
std::string handOffOfTheLocalCaller() {
    rules::CallerInfo caller;
    caller.setDropFilePath("LOCAL");
    caller.setFirstName("Ann");
    caller.setFullName("Ann Lee");
    caller.setConnection("19200");
    caller.minutesLeft = 60;
    caller.emulation = 1;
    return rules::handOffText(caller, rules::SwitchSet{});
}

// The recorded case `name` played in a game folder of its own with its start files, by the
// console or by the remote edition.
struct Played {
    RunResult run;
    std::map<std::string, std::string> files;
};

Played play(const std::string& name, bool remote) {
    fs::path recorded = fs::path(EHOARDY_REGRESSION_CASES) / name;
    GameFolder folder;
    for (const auto& entry : fs::directory_iterator(recorded / "start"))
        folder.write(entry.path().filename().string(), readFile(entry.path()));
    std::string script = sharedScript(readFile(recorded / "script"));
    std::string clock = readFile(recorded / "clock");
    clock = clock.substr(0, clock.find('\n'));
    Played played;
    if (remote) {
        folder.write("horemote.dta", handOffOfTheLocalCaller());
        RunOptions options;
        options.program = HOARDY_BINARY;
        played.run = folder.run({}, script, {{"EHOARDY_CLOCK", clock}}, options);
    } else {
        played.run = folder.run({"LOCAL"}, "type ann lee\n" + script, {{"EHOARDY_CLOCK", clock}});
    }
    for (const char* file : {"hoplayer.dta", "hoardy.hof", "hotopten.ans", "hotopten.avt"})
        played.files[file] = folder.exists(file) ? folder.read(file) : std::string("(none)");
    return played;
}

TEST(BothEditions, TheSamePlayLeavesTheSameLeagueFiles) {
    // A player's win, a computer's win, a forfeit with the penalty, a make-up day, and the
    // first run of a month.
    for (const char* name :
         {"player_win", "computer_win", "forfeit_penalty", "make_up_day", "month_rollover"}) {
        Played local = play(name, false);
        Played remote = play(name, true);
        ASSERT_EQ(local.run.exitCode, 0) << name << local.run.err;
        ASSERT_EQ(remote.run.exitCode, 0) << name << remote.run.err;
        // Both went through the whole script: the last key of each was read.
        auto localKeys = local.run.lines("key ");
        auto remoteKeys = remote.run.lines("key ");
        EXPECT_EQ(remoteKeys, localKeys) << name;
        for (const auto& [file, bytes] : local.files) {
            EXPECT_NE(bytes, "(none)") << name << " " << file;
            EXPECT_TRUE(bytes == remote.files[file]) << name << ": " << file << " differs";
        }
        EXPECT_FALSE(remote.run.has("hangup")) << name;
    }
}

}  // namespace
}  // namespace ehoardy::test
