// The drop file on the disk: found by its name in any case, read, handed to its parser.
#include "door/DropFileReader.h"

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "platform/Files.h"
#include "shared/Text.h"

namespace ehoardy::door {

void readDropFile(control::Run& run, const rules::DropFileFormat& format) {
    rules::DropFileContent content;
    content.typedName = run.caller.dropFileTyped;
    if (format.reading == rules::DropFileReading::lines)
        content.lines = readDropFileLines(run, static_cast<int>(format.count));
    else
        content.bytes = readDropFileBytes(run, format.count);
    rules::ParseResult failure = format.parse(content, run.caller.info);
    if (failure)
        control::guarded(run, 0, [&] {
            throw platform::StepFailure{failure->errorNumber, failure->detail};
        });
}

std::vector<std::string> readDropFileLines(control::Run& run, int count) {
    return control::guarded(run, 0, [&] {
        platform::File file = run.files.openRead(dropFileOnDisk(run));
        std::vector<std::string> lines;
        for (int n = 1; n <= count; ++n)
            lines.push_back(file.readLine());
        return lines;
    });
}

std::vector<uint8_t> readDropFileBytes(control::Run& run, size_t count) {
    return control::guarded(run, 0, [&] {
        std::string path = dropFileOnDisk(run);
        run.files.openRead(path).close();
        platform::File file = run.files.openRead(path);
        return file.readAt(0, count);
    });
}

std::string dropFileOnDisk(const control::Run& run) {
    const std::string& typed = run.caller.dropFileTyped;
    std::string found = platform::Files::findIgnoringCase(typed);
    if (found != typed || run.files.exists(typed)) return found;
    // The switches are cut off together with the blank before them, and DOS paid no heed to
    // blanks at the end of a file name: "DOOR.SYS /INIT" names DOOR.SYS.
    std::string trimmed = trimRight(typed);
    if (trimmed == typed) return typed;
    return platform::Files::findIgnoringCase(trimmed);
}

}  // namespace ehoardy::door
