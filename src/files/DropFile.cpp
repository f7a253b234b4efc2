// The drop file on the disk: found by its name in any case, read, handed to its parser.
#include "files/DropFile.h"

#include "shared/Text.h"

namespace ehoardy::files {

namespace {

// The first `count` lines of the drop file; empty after a skipped failure.
std::vector<std::string> readLines(Folder folder, const std::string& typed, size_t count) {
    return folder.guarded(Section::unnumbered, [&] {
        platform::File file = folder.files.openRead(dropFileOnDisk(folder.files, typed));
        std::vector<std::string> lines;
        for (size_t n = 1; n <= count; ++n)
            lines.push_back(file.readLine());
        return lines;
    });
}

// The first `count` bytes of a binary drop file, opened as text first so that a missing file
// is reported rather than created; empty after a skipped failure.
std::vector<uint8_t> readBytes(Folder folder, const std::string& typed, size_t count) {
    return folder.guarded(Section::unnumbered, [&] {
        std::string path = dropFileOnDisk(folder.files, typed);
        folder.files.openRead(path).close();
        platform::File file = folder.files.openRead(path);
        return file.readAt(0, count);
    });
}

}  // namespace

void readDropFile(Folder folder, rules::Caller& caller, const rules::DropFileFormat& format,
                  const std::function<int64_t()>& utcNow) {
    rules::DropFileContent content;
    content.typedName = caller.dropFileTyped;
    if (format.reading == rules::DropFileReading::lines)
        content.lines = readLines(folder, caller.dropFileTyped, format.count);
    else
        content.bytes = readBytes(folder, caller.dropFileTyped, format.count);
    if (format.readsTheClock) content.nowUtcSeconds = utcNow();
    rules::ParseResult failure = format.parse(content, caller.info);
    // A drop file without a name would put its caller, and every other such caller, on one
    // nameless record of the league: it is refused as a file the reader cannot use.
    if (!failure && rules::blankName(caller.info.fullName))
        failure =
            rules::ParseFailure{error_number::illegalFunctionCall, "the drop file names no caller"};
    if (failure)
        folder.guarded(Section::unnumbered, [&] {
            throw platform::StepFailure{failure->errorNumber, failure->detail};
        });
}

std::string dropFileOnDisk(const platform::Files& files, const std::string& typed) {
    std::string found = platform::Files::findIgnoringCase(typed);
    if (found != typed || files.exists(typed)) return found;
    // The switches are cut off together with the blank before them, and DOS paid no heed to
    // blanks at the end of a file name: "DOOR.SYS /INIT" names DOOR.SYS.
    std::string trimmed = trimRight(typed);
    if (trimmed == typed) return typed;
    return platform::Files::findIgnoringCase(trimmed);
}

}  // namespace ehoardy::files
