// The check of a league's files as they were read: each fault that a crash, a full disk or an
// outside program can leave, as one line in a sysop's words with what to do about it.
#pragma once

#include <string>
#include <vector>

namespace ehoardy::rules {

// One file of the league as the check found it at its name.
struct InspectedFile {
    enum class State { missing, file, link, folder, other, unreadable };
    State state = State::missing;
    std::string bytes;  // a file's whole content
    std::string why;    // an unreadable file's reason, as the system gives it
};

struct InspectedLeague {
    InspectedFile players;        // hoplayer.dta
    InspectedFile hallOfFame;     // hoardy.hof
    InspectedFile configuration;  // hoconfig.dta
    InspectedFile rolloverCopy;   // hoardy.tmp
    // Temporary files of replacements that a process which has ended left behind.
    std::vector<std::string> leftovers;
};

// Every fault, one line each, in the order of the files above; none when all is sound.
std::vector<std::string> leagueFaults(const InspectedLeague& league);

// The parts, for their tests: the faults of each file's content.
std::vector<std::string> playerFileFaults(const std::string& bytes);
std::vector<std::string> hallOfFameFaults(const std::string& bytes);
std::vector<std::string> configurationFaults(const std::string& bytes);
// A leftover hall-of-fame copy "hoardy.tmp": what it is, beside the player file or not.
std::string rolloverCopyFault(const InspectedLeague& league);

}  // namespace ehoardy::rules
