// Runs of the league tool in a game folder, and a league made there by whole scripted games
// of the door, for the tests of the tool's commands.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "scripted/ScriptedRun.h"

namespace ehoardy::test {

// hoardy-league run in `folder` with `arguments`, in the scripted mode with `script` (the
// virtual clock; `fail`, `failstep`, `killstep` and `tracesteps` lines take effect) and the
// extra variables of `environment`.
RunResult runTool(const GameFolder& folder, const std::vector<std::string>& arguments,
                  const std::string& script = "",
                  std::map<std::string, std::string> environment = {});

// One run of the door at the console: its script and the clock it starts at.
struct DoorRun {
    std::string script;
    std::string clock = "2026-05-14 10:00:30";
};
// Plays each run in turn in `folder`; false, with what went wrong in `trouble`, when one did
// not end with its farewell.
bool playDoor(const GameFolder& folder, const std::vector<DoorRun>& runs, std::string& trouble);

// The league of the tool's tests: Cy Young wins on May 14 and 15, Ann Lee wins and Bo Diddley
// loses on May 14, in that order of arrival (Ann Lee first).
std::vector<DoorRun> threePlayersLeague();

}  // namespace ehoardy::test
