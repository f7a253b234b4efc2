// The instructions of "hoplayer.doc", paged as the game's viewer shows them.
#pragma once

#include <string>

namespace ehoardy::gamedata {

// Plain ASCII lines of at most 79 characters ended by CR LF, at most 22 lines a page (the
// viewer keeps row 24 for its prompt); pages are separated by a line holding only byte 255.
std::string instructionsFile();

}  // namespace ehoardy::gamedata
