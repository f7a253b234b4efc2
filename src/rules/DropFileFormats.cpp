// What the drop-file parsers share: the table of formats, names, items and port digits.
#include "rules/DropFileFormats.h"

#include "rules/NameCapitalisation.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

ParseResult callInfo(const DropFileContent& content, CallerInfo& caller) {
    return parseCallInfo(content.lines, caller);
}
ParseResult dorInfo(const DropFileContent& content, CallerInfo& caller) {
    bool rbs = upperAscii(content.typedName).find("RBS") != std::string::npos;
    return parseDorInfo(content.lines, rbs, caller);
}
ParseResult doorSys(const DropFileContent& content, CallerInfo& caller) {
    return parseDoorSys(content.lines, caller);
}
ParseResult pcboardSys(const DropFileContent& content, CallerInfo& caller) {
    return parsePcboardSys(content.bytes, caller);
}
ParseResult lastUser(const DropFileContent& content, CallerInfo& caller) {
    return parseLastUser(content.bytes, caller);
}
ParseResult door32Sys(const DropFileContent& content, CallerInfo& caller) {
    return parseDoor32Sys(content.lines, caller);
}
ParseResult bbsDev(const DropFileContent& content, CallerInfo& caller) {
    return parseBbsDev(content.lines, content.nowUtcSeconds, caller);
}

}  // namespace

// "DOOR32.SYS" holds neither "DOOR.SYS" nor ".DAT", so no other format reads it; nor does
// "BBSDEV.DRP" hold any other's name part.
const std::array<DropFileFormat, 7> dropFileFormats = {{
    {".BBS", DropFileReading::lines, 29, callInfo},
    {".DEF", DropFileReading::lines, 12, dorInfo},
    {"DOOR.SYS", DropFileReading::lines, 20, doorSys},
    {"PCBOARD.SYS", DropFileReading::bytes, 126, pcboardSys},
    {".DAT", DropFileReading::bytes, 1083, lastUser},
    {"DOOR32.SYS", DropFileReading::lines, 11, door32Sys},
    {bbsDevFileName, DropFileReading::lines, 19, bbsDev, true},
}};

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

void storeAndSplitName(CallerInfo& caller, std::string_view name) {
    SplitName split = splitCallerName(name);
    caller.setFirstName(split.firstName);
    caller.setFullName(split.fullName);
}

int16_t mapDorInfoEmulation(int16_t value, bool rbsFile) {
    if (rbsFile) {
        if (value == 1)
            value = 0;
        else if (value == 2)
            value = 1;
    }
    if (value == 3) value = 2;
    return value;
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

}  // namespace ehoardy::rules
