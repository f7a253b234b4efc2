// Paging the instructions on the screen as platform text.
#include "records/Instructions.h"

#include <string>
#include <vector>

#include "control/ErrorTrap.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "control/TitleScreen.h"

namespace ehoardy::records {

namespace {

void pageEnd(control::Run& run) {
    run.surface.locate(24, 28);
    run.surface.print("Press a key to continue...", false);
    control::statusLine(run);
    control::waitForKey(run, false);
}

void clearPage(control::Run& run) {
    run.surface.clear();
    run.surface.locate(1, 1);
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
    run.surface.setColors(15, 0);
    for (const std::string& line : lines) {
        if (line == "\xFF") {
            pageEnd(run);
            clearPage(run);
        } else {
            run.surface.print(line, true);
        }
    }
    pageEnd(run);
}

}  // namespace ehoardy::records
