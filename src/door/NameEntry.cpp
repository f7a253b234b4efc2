// Name capitalisation and the local name entry.
#include "door/NameEntry.h"

#include "control/EndOfPlay.h"
#include "control/Run.h"
#include "shared/Text.h"

namespace ehoardy::door {

namespace {
char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
constexpr size_t nameLimit = 25;
}  // namespace

std::string capitaliseName(std::string_view text) {
    std::string lower = lowerAscii(text);
    std::string result;
    if (lower.empty()) return result;
    result += upper(lower[0]);
    for (size_t p = 2; p <= nameLimit && p <= lower.size(); ++p) {
        char c = lower[p - 1];
        if (lower[p - 2] == ' ') c = upper(c);
        result += c;
        if (p > 3 && result.compare(p - 4, 3, " Mc") == 0) result.back() = upper(result.back());
    }
    return result;
}

void setLocalCaller(control::Run& run, std::string_view typed, int minutes) {
    CallerInfo& caller = run.caller;
    std::string entry(typed.substr(0, std::min(typed.size(), nameLimit)));
    size_t blank = entry.find(' ');
    if (blank != std::string::npos) {
        caller.setFirstName(trimRight(capitaliseName(entry.substr(0, blank))));
        caller.setFullName(trimRight(capitaliseName(entry)));
    } else {
        caller.setFirstName(capitaliseName(entry));
        caller.setFullName(trimRight(caller.firstName));
    }
    caller.setConnection("LOCAL");
    caller.minutesLeft = static_cast<int16_t>(minutes);
    caller.emulation = 1;
    caller.localDisplay = -1;
}

void enterLocalName(control::Run& run, int inputForeground, int inputBackground, int minutes) {
    platform::Console& console = run.platform.console();
    std::string entry;
    while (entry.empty()) {
        console.write("Enter your FIRST and LAST names: ", 15, 0, false);
        console.setColour(inputForeground, inputBackground);
        auto line = run.platform.readLine();
        if (!line) {
            // Standard input is closed: nothing can ever be typed, so asking again is useless.
            console.write("", 15, 0, true);
            console.write("No name was entered; the game ends.", 15, 0, true);
            control::closeAndEnd(run);
        }
        entry = *line;
        if (entry.empty()) {
            console.write("", 15, 0, true);
            console.write("You must input something!", 15, 0, true);
            console.write("", 15, 0, true);
        }
    }
    setLocalCaller(run, entry, minutes);
}

}  // namespace ehoardy::door
