// The name of a caller at the console, and the one spelling every caller name gets.
#pragma once

#include <string>
#include <string_view>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::door {

// Lower case, then a capital at the start, after every blank and after " Mc"; at most 25
// characters.
std::string capitaliseName(std::string_view text);

// Asks the console user's name on the plain text screen and fills the caller for a console
// game with `minutes` minutes. When nothing can be typed any more, the run ends.
void enterLocalName(control::Run& run, int inputForeground, int inputBackground, int minutes);

// The caller's fields from one entry as typed.
void setLocalCaller(control::Run& run, std::string_view entry, int minutes);

}  // namespace ehoardy::door
