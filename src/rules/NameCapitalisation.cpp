// Name capitalisation and the console caller's fields.
#include "rules/NameCapitalisation.h"

#include <algorithm>

#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

char upper(char c) {
    return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

constexpr size_t nameLimit = 25;

}  // namespace

std::string capitaliseName(std::string_view text) {
    std::string lower = lowerAscii(text);
    std::string result;
    if (lower.empty()) return result;
    result += upper(lower[0]);
    for (size_t p = 2; p <= nameLimit && p <= lower.size(); ++p) {
        char c = lower[p - 1];
        if (lower[p - 2] == ' ') c = upper(c);
        result += c;
        if (p > 3 && result.compare(p - 4, 3, " Mc") == 0) result.back() = upper(result.back());
    }
    return result;
}

void setLocalCaller(CallerInfo& caller, std::string_view typed, int minutes) {
    std::string entry(typed.substr(0, std::min(typed.size(), nameLimit)));
    size_t blank = entry.find(' ');
    if (blank != std::string::npos) {
        caller.setFirstName(trimRight(capitaliseName(entry.substr(0, blank))));
        caller.setFullName(trimRight(capitaliseName(entry)));
    } else {
        caller.setFirstName(capitaliseName(entry));
        caller.setFullName(trimRight(caller.firstName));
    }
    caller.setConnection("LOCAL");
    caller.minutesLeft = static_cast<int16_t>(minutes);
    caller.emulation = 1;
    caller.localDisplay = -1;
}

}  // namespace ehoardy::rules
