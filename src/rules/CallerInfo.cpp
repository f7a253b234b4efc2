// Storing the caller's fields at their fixed widths.
#include "rules/CallerInfo.h"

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
