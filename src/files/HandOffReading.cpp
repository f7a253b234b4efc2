// Reading "horemote.dta" for its parser.
#include "files/HandOffReading.h"

#include <array>
#include <string>

#include "files/HandOffFile.h"
#include "rules/HandOff.h"

namespace ehoardy::files {

void readHandOff(Folder folder, rules::Caller& caller) {
    std::array<std::string, rules::handOffLineCount> lines;
    folder.guarded(Section::startUp, [&] {
        platform::File file = folder.files.openRead(handOffFileName);
        for (auto& line : lines)
            line = file.readLine();
    });
    rules::parseHandOff(lines, caller);
    // Never a nameless record in the league, whatever program wrote the file.
    if (rules::blankName(caller.info.fullName))
        folder.guarded(Section::startUp, [] {
            throw platform::StepFailure{error_number::illegalFunctionCall,
                                        "the hand-off file names no caller"};
        });
}

}  // namespace ehoardy::files
