// The command line a board starts the game with: a drop-file path with optional switches,
// LOCAL, or AUTHOR.
#pragma once

#include <cstdint>
#include <string>

namespace ehoardy::rules {

// The text after the program name as the board gave it: the arguments joined by blanks.
std::string commandLineFromArguments(int argc, char** argv);
// Leading blanks removed, the letters a to z turned into capitals; every test works on this.
std::string normaliseCommandLine(const std::string& typed);

// Sets the three switches and cuts them off the command line. Paths on this system are full
// of slashes, so the switches begin at the first word (at the start or after a blank) that
// starts with /INIT, /CTS or /B:, or at one of them written right after the drop file's name
// (.BBS, .DEF, DOOR.SYS, PCBOARD.SYS or .DAT, with no such name after it); the path is the
// text before that, blanks included.
// `typed`, when given, is the same command line as typed (same length), cut at the same place.
void parseSwitches(std::string& commandLine, int16_t& initFossil, int16_t& ctsFlow,
                   std::string& lockedBaud, std::string* typed = nullptr);

}  // namespace ehoardy::rules
