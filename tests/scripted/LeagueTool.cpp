// Runs of the league tool, and the door's games that make its leagues.
#include "scripted/LeagueTool.h"

#include "support/GameScripts.h"

namespace ehoardy::test {

// Naming the program in the options is what makes the folder run the tool; `playDoor` passes none
// and gets the door.
RunResult runTool(const GameFolder& folder, const std::vector<std::string>& arguments,
                  const std::string& script, std::map<std::string, std::string> environment) {
    RunOptions options;
    options.program = HOARDY_LEAGUE_BINARY;
    return folder.run(arguments, script, std::move(environment), options);
}

// Stops at the first failed run and explains it in `trouble`, which is untouched on success. The
// farewell is required too, besides exit code 0.
bool playDoor(const GameFolder& folder, const std::vector<DoorRun>& runs, std::string& trouble) {
    for (const DoorRun& run : runs) {
        RunResult result = folder.run({"LOCAL"}, run.script, {{"EHOARDY_CLOCK", run.clock}});
        if (result.exitCode != 0 || result.findPart("Thanks for playing, ") < 0) {
            trouble = "a run of the door ended with " + std::to_string(result.exitCode) + ": " +
                      result.err;
            return false;
        }
    }
    return true;
}

// Order matters: Cy Young's second visit, on a later clock, needs his first.
std::vector<DoorRun> threePlayersLeague() {
    return {{winningRun("ann lee")},
            {winningRun("cy young")},
            {losingRun("bo diddley")},
            {winningRun("cy young"), "2026-05-15 09:00:00"}};
}

}  // namespace ehoardy::test
