// The character set of the locale the environment names (LC_ALL, LC_CTYPE, LANG), for the
// programs that show texts on the terminal they were started on.
#pragma once

#include <string>

namespace ehoardy::platform {

// Its name as the C library gives it ("UTF-8", "ANSI_X3.4-1968", ...). Only the character type
// is taken from the environment, and only to read its name: the program's own texts and
// numbers stay in the C locale.
std::string localeCharacterSet();

}  // namespace ehoardy::platform
