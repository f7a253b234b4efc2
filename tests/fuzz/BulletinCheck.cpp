// Walks a bulletin's bytes code by code: whatever is not one of the bulletin's own codes or
// line ends must be a printable character.
#include "BulletinCheck.h"

#include <string>

#include "FuzzChecks.h"
#include "rules/TerminalCodes.h"

namespace ehoardy::fuzz {

namespace {

constexpr char esc = 27;
constexpr char avatarLead = 22;

// The length of the ANSI sequence at `at` (ESC [ numbers and semicolons, then H, m or J).
size_t ansiCodeLength(std::string_view text, size_t at) {
    size_t end = at + 1;
    check(end < text.size() && text[end] == '[', "an ESC without its [");
    ++end;
    while (end < text.size() &&
           (text[end] == ';' || text[end] == '-' || (text[end] >= '0' && text[end] <= '9')))
        ++end;
    check(end < text.size() && (text[end] == 'H' || text[end] == 'm' || text[end] == 'J'),
          "an ANSI sequence the bulletin does not write");
    return end + 1 - at;
}

// The length of the AVATAR code at `at`: ^V^A and an attribute, ^V^H and a row and a column.
size_t avatarCodeLength(std::string_view text, size_t at) {
    check(at + 1 < text.size(), "an AVATAR lead-in at the end");
    char command = text[at + 1];
    check(command == 1 || command == 8, "an AVATAR code the bulletin does not write");
    size_t length = command == 1 ? 3 : 4;
    check(at + length <= text.size(), "an AVATAR code cut short");
    return length;
}

}  // namespace

void checkBulletin(std::string_view text, int emulation, int listed) {
    check(emulation == 1 || emulation == 2, "a bulletin of an emulation it is not written in");
    int lines = 0;
    for (size_t at = 0; at < text.size();) {
        char c = text[at];
        if (emulation == 1 && c == esc) {
            at += ansiCodeLength(text, at);
        } else if (emulation == 2 && c == avatarLead) {
            at += avatarCodeLength(text, at);
        } else if (emulation == 2 && c == '\f' && at == 0) {
            ++at;
        } else if (c == '\r') {
            check(at + 1 < text.size() && text[at + 1] == '\n', "a CR without its LF");
            ++lines;
            at += 2;
        } else {
            check(noControlCharacters(std::string_view(&text[at], 1)),
                  "a control character outside the bulletin's codes");
            ++at;
        }
    }
    check(lines == 8 + listed, "a bulletin whose lines are not its players' and its own");
    std::string finalLine = rules::cursorCodeOf(emulation, 21, 1) + "\r\n";
    check(text.ends_with(finalLine), "a bulletin that does not end with the final cursor line");
}

}  // namespace ehoardy::fuzz
