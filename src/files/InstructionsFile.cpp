// The instructions' lines, read for their pages.
#include "files/InstructionsFile.h"

namespace ehoardy::files {

std::vector<std::string> readInstructions(Folder folder) {
    return folder.guarded(Section::instructions, [&] {
        platform::File file = folder.files.openRead(instructionsName);
        std::vector<std::string> read;
        while (!file.atEnd())
            read.push_back(file.readLine());
        return read;
    });
}

}  // namespace ehoardy::files
