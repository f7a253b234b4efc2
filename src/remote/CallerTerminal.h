// How the caller's terminal is driven: the codes (plain text, ANSI, AVATAR) from the hand-off's
// emulation, and the character set from the program's settings.
#pragma once

#include <string_view>

#include "remote/RemoteFrontEnd.h"

namespace ehoardy::remote {

// Emulation 0 is plain text, 2 AVATAR, 1 and every other value ANSI (5, a console whose
// graphics could not be set up, plays with ANSI on the same terminal). The characters go in
// the set the sysop's `charsetSetting` (HOARDY_CHARSET) names, "utf-8", "cp437" or "ascii";
// without one, in the caller's own (`callerCharset`, what the drop file said, handed over in
// HOARDY_CALLER_CHARSET); without that, a console (emulation 5) takes the locale's character
// set `localeCharset`, so that a local terminal in UTF-8 shows the box-drawing characters;
// and else code page 437, what BBS terminals show and what boards pass on to UTF-8 callers.
// A name of none of the three sets is no setting.
TerminalSettings callerTerminal(int emulation, std::string_view charsetSetting,
                                std::string_view callerCharset, std::string_view localeCharset);

// The same from the process: HOARDY_CHARSET, HOARDY_CALLER_CHARSET and the character set of
// the locale the environment names (LC_ALL, LC_CTYPE, LANG).
TerminalSettings callerTerminalFromProcess(int emulation);

}  // namespace ehoardy::remote
