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
}

}  // namespace ehoardy::files
