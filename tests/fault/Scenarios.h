// The whole scripted runs that the fault tests fail and kill at every file step: each with the
// game folder it starts from and what the league must hold once the next run has gone by.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fault/LeagueBytes.h"

namespace ehoardy::fault {

struct Scenario {
    std::string name;  // one word, for test names and reports
    std::string gamesPerDay = "3";
    std::string makeUps = "2";
    std::string clock;  // EHOARDY_CLOCK of the run and of the run after it
    std::vector<std::string> arguments = {"LOCAL"};
    std::map<std::string, std::string> files;  // the game folder's league files before the run
    bool standIn = false;                      // a stand-in ./hoardy keeps what it was handed
    std::string script;

    // Players the run itself may add or book.
    std::set<std::string> players;
    // The run is the first of a new month: the players of the file before are last month's.
    bool newMonth = false;
    // The hall of fame once the run and the run after it are over.
    std::string hallOfFameAfter;
};

const std::vector<Scenario>& scenarios();
const Scenario& scenario(const std::string& name);

// The run after the faulted one: a plain game start and forfeit by a new player, through the
// title with its month check, and the end of play with the bulletins.
extern const std::string nextRunPlayer;
std::string nextRunScript();

// A DOOR.SYS of a caller on `port` at `baud`.
std::string doorSys(const std::string& port, const std::string& baud, const std::string& name);
// Two months of champions, March and April.
std::vector<FameEntry> twoChampions();
// The stand-in for the remote edition: keeps the hand-off as "seen.PID" (the pid of the run
// it replaced) and as "handed-over.dta".
extern const std::string standInScript;

}  // namespace ehoardy::fault
