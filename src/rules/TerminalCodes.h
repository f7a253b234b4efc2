// Colour and cursor codes for a caller's terminal, as ANSI or AVATAR sequences.
#pragma once

#include <cstdint>
#include <string>

namespace ehoardy::rules {

// Colours are the eight PC text colours 0 to 7. Under ANSI the foreground and background
// given are replaced by their ANSI numbers (the callers set fresh values before each call).
// Emulation 1 is ANSI, 2 and 5 AVATAR; any other gives the empty text.
std::string colorCode(int emulation, int16_t& bright, int16_t& foreground, int16_t& background,
                      int16_t& blink);
std::string cursorCode(int emulation, int16_t& row, int16_t& column);

// The same for values that need not be kept.
std::string colorCodeOf(int emulation, int bright, int foreground, int background, int blink);
std::string cursorCodeOf(int emulation, int row, int column);

}  // namespace ehoardy::rules
