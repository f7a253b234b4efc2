// Paging the instructions on the screen as platform text.
#include "records/Instructions.h"

#include <string>
#include <vector>

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "game/GameBoard.h"
#include "rules/InstructionPages.h"

namespace ehoardy::records {

namespace {

void pageEnd(control::Run& run) {
    run.screens.pageEnd();
    game::showStatusLine(run);
    control::waitForKey(run, false);
}

void clearPage(control::Run& run) {
    run.screens.clearPlain();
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
    run.screens.instructionsBegin();
    std::vector<std::vector<std::string>> pages = rules::instructionPages(lines);
    for (size_t page = 0; page < pages.size(); ++page) {
        for (const std::string& line : pages[page])
            run.screens.instructionLine(line);
        if (page + 1 == pages.size()) break;
        pageEnd(run);
        clearPage(run);
    }
    pageEnd(run);
}

}  // namespace ehoardy::records
