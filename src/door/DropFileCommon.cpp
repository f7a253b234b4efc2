// What the drop-file readers share: names, items, port digits, the file on disk.
#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "door/DropFiles.h"
#include "door/NameEntry.h"
#include "platform/Files.h"
#include "shared/Text.h"

namespace ehoardy::door {

SplitName splitCallerName(std::string_view fullName25) {
    std::string name = fixedWidth(fullName25, CallerInfo::fullNameWidth);
    SplitName split;
    size_t blank = name.find(' ');
    if (blank != std::string::npos) {
        split.firstName = capitaliseName(name.substr(0, blank));
        split.fullName = capitaliseName(name);
    } else {
        split.firstName = capitaliseName(name).substr(0, CallerInfo::firstNameWidth);
        split.fullName = lowerAscii(name);
    }
    split.firstName = trimRight(split.firstName);
    split.fullName = trimRight(split.fullName);
    return split;
}

void storeAndSplitName(control::Run& run, std::string_view name) {
    SplitName split = splitCallerName(name);
    run.caller.setFirstName(split.firstName);
    run.caller.setFullName(split.fullName);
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

std::string itemOf(std::string_view line) {
    size_t first = line.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    std::string_view rest = line.substr(first);
    return std::string(rest.substr(0, rest.find(',')));
}

int portDigitValue(std::string_view portText) {
    // A colon or blanks after the port number are not its last character: COM2: and "COM2 "
    // name the same port as COM2.
    size_t end = portText.size();
    while (end > 0 && (portText[end - 1] == ' ' || portText[end - 1] == ':'))
        --end;
    if (end == 0) return 0;
    return static_cast<int>(roundHalfEven16(numericValue(portText.substr(end - 1, 1))));
}

std::string dropFileOnDisk(const control::Run& run) {
    const std::string& typed = run.dropFileTyped;
    std::string found = platform::Files::findIgnoringCase(typed);
    if (found != typed || run.files.exists(typed)) return found;
    // The switches are cut off together with the blank before them, and DOS paid no heed to
    // blanks at the end of a file name: "DOOR.SYS /INIT" names DOOR.SYS.
    std::string trimmed = trimRight(typed);
    if (trimmed == typed) return typed;
    return platform::Files::findIgnoringCase(trimmed);
}

}  // namespace ehoardy::door
