// The local name entry.
#include "session/NameEntry.h"

#include "rules/NameCapitalisation.h"
#include "session/Run.h"

namespace ehoardy::session {

bool enterLocalName(Run& run, int inputForeground, int inputBackground, int minutes) {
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
            return false;
        }
        entry = *line;
        // Blanks alone name nobody: asked again as for an empty entry.
        if (rules::blankName(entry)) entry.clear();
        if (entry.empty()) {
            console.write("", 15, 0, true);
            console.write("You must input something!", 15, 0, true);
            console.write("", 15, 0, true);
        }
    }
    rules::setLocalCaller(run.caller.info, entry, minutes);
    return true;
}

}  // namespace ehoardy::session
