// ANSI escape sequences and AVATAR codes.
#include "rules/TerminalCodes.h"

namespace ehoardy::rules {

namespace {
constexpr char esc = 27;
constexpr char avatarLead = 22;
constexpr int ansiForeground[8] = {30, 34, 32, 36, 31, 35, 33, 37};
constexpr int ansiBackground[8] = {40, 44, 42, 46, 41, 45, 43, 47};

bool avatar(int emulation) {
    return emulation == 2 || emulation == 5;
}
}  // namespace

std::string colorCode(int emulation, int16_t& bright, int16_t& foreground, int16_t& background,
                      int16_t& blink) {
    if (emulation == 1) {
        if (foreground >= 0 && foreground <= 7)
            foreground = static_cast<int16_t>(ansiForeground[foreground]);
        if (background >= 0 && background <= 7)
            background = static_cast<int16_t>(ansiBackground[background]);
        std::string code = std::string(1, esc) + "[" + std::to_string(bright) + ";" +
                           std::to_string(foreground) + ";" + std::to_string(background) + "m";
        if (blink == 1) code += std::string(1, esc) + "[5m";
        return code;
    }
    if (avatar(emulation)) {
        int attribute = bright * 8 + background * 16 + foreground;
        std::string code = {avatarLead, 1, static_cast<char>(attribute & 0xFF)};
        if (blink == 1) code += std::string{avatarLead, 2};
        return code;
    }
    return {};
}

std::string cursorCode(int emulation, int16_t& row, int16_t& column) {
    if (emulation == 1)
        return std::string(1, esc) + "[" + std::to_string(row) + ";" + std::to_string(column) + "H";
    if (avatar(emulation))
        return std::string{avatarLead, 8, static_cast<char>(row & 0xFF),
                           static_cast<char>(column & 0xFF)};
    return {};
}

std::string colorCodeOf(int emulation, int bright, int foreground, int background, int blink) {
    auto b = static_cast<int16_t>(bright), f = static_cast<int16_t>(foreground),
         g = static_cast<int16_t>(background), k = static_cast<int16_t>(blink);
    return colorCode(emulation, b, f, g, k);
}

std::string cursorCodeOf(int emulation, int row, int column) {
    auto r = static_cast<int16_t>(row), c = static_cast<int16_t>(column);
    return cursorCode(emulation, r, c);
}

}  // namespace ehoardy::rules
