// Paging the instructions on the screen as platform text.
#include "records/Instructions.h"

#include <string>
#include <vector>

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"
#include "rules/InstructionPages.h"

namespace ehoardy::records {

namespace {

void pageEnd(control::Run& run) {
    run.screen.surface.locate(24, 28);
    run.screen.surface.print("Press a key to continue...", false);
    control::statusLine(run);
    control::waitForKey(run, false);
}

void clearPage(control::Run& run) {
    run.screen.surface.clear();
    run.screen.surface.locate(1, 1);
}

}  // namespace

void showInstructions(control::Run& run) {
    clearPage(run);
    std::vector<std::string> lines = control::guarded(run, 210, [&] {
        platform::File file = run.files.openRead(instructionsName);
        std::vector<std::string> read;
        while (!file.atEnd())
            read.push_back(file.readLine());
        return read;
    });
    run.screen.surface.setColors(15, 0);
    std::vector<std::vector<std::string>> pages = rules::instructionPages(lines);
    for (size_t page = 0; page < pages.size(); ++page) {
        for (const std::string& line : pages[page])
            run.screen.surface.print(line, true);
        if (page + 1 == pages.size()) break;
        pageEnd(run);
        clearPage(run);
    }
    pageEnd(run);
}

}  // namespace ehoardy::records
