// Storing the caller's fields at their fixed widths.
#include "rules/CallerInfo.h"

#include "shared/CodePage437.h"
#include "shared/Text.h"

namespace ehoardy::rules {

std::string withoutControlCharacters(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) c = ' ';
    }
    return out;
}

std::string_view charsetName(TerminalCharset charset) {
    switch (charset) {
        case TerminalCharset::codePage437:
            return "cp437";
        case TerminalCharset::utf8:
            return "utf-8";
        case TerminalCharset::ascii:
            return "ascii";
        case TerminalCharset::unnamed:
            break;
    }
    return "";
}

TerminalCharset charsetNamed(std::string_view name) {
    std::string plain = upperAscii(name);
    for (std::string_view cp437 : {"IBM437", "CP437", "437", "CSPC8CODEPAGE437"})
        if (plain == cp437) return TerminalCharset::codePage437;
    if (namesUtf8(name) || plain == "CSUTF8") return TerminalCharset::utf8;
    return name.empty() ? TerminalCharset::unnamed : TerminalCharset::ascii;
}

bool blankName(std::string_view name) {
    for (char c : name) {
        auto byte = static_cast<unsigned char>(c);
        if (byte > 32 && byte != 127) return false;
    }
    return true;
}

void CallerInfo::setDropFilePath(std::string_view text) {
    dropFilePath = fixedWidth(text, dropFilePathWidth);
}
void CallerInfo::setFirstName(std::string_view text) {
    firstName = fixedWidth(withoutControlCharacters(text), firstNameWidth);
}
void CallerInfo::setFullName(std::string_view text) {
    fullName = fixedWidth(withoutControlCharacters(text), fullNameWidth);
}
void CallerInfo::setConnection(std::string_view text) {
    size_t digits = 0;
    while (digits < text.size() && digits < longestRateDigits && text[digits] >= '0' &&
           text[digits] <= '9')
        ++digits;
    // 115200 and faster: a rate cut to five digits would be another rate.
    if (digits > connectionWidth)
        connection = std::string(text.substr(0, digits));
    else
        connection = fixedWidth(text, connectionWidth);
}

}  // namespace ehoardy::rules
