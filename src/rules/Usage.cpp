// The usage text and the stored credits.
#include "rules/Usage.h"

namespace ehoardy::rules {

const std::array<std::string_view, 18> usageLines = {
    "Invalid Command Line Parameter!!!",
    "",
    "Format is: HOARDY LOCAL",
    "       or: HOARDY pathname\\BBSDEV.DRP   [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\CALLINFO.BBS [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DOOR.SYS     [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DOOR32.SYS   [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\DORINFOx.DEF [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\LASTUSxx.DAT [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\PCBOARD.SYS  [/INIT [/CTS] [/B:xxxxx]]",
    "       or: HOARDY pathname\\RBSINFOx.DEF [/INIT [/CTS] [/B:xxxxx]]",
    "",
    "                  where /INIT will initialize the FOSSIL driver,",
    "                        /CTS declares CTS/RTS flow control, and",
    "                        /B:xxxxx is 5 digits of locked baud rate.",
    "",
    "           NOTE: /INIT must be specified if /CTS or /B: is used.",
    "",
};

namespace {

// The credits are stored with the top bit of every value set and printed without it.
constexpr std::string_view creditsPlain =
    "EGA Hoardy v1.2 - the game of dice and decisions. Nine dice, one caller against the "
    "computer, a monthly league for every board.";
static_assert(creditsPlain.size() == 127, "the credits are 127 values");

constexpr std::array<unsigned char, 127> storedCredits = [] {
    std::array<unsigned char, 127> stored{};
    for (size_t i = 0; i < stored.size(); ++i)
        stored[i] = static_cast<unsigned char>(static_cast<unsigned char>(creditsPlain[i]) | 0x80);
    return stored;
}();

}  // namespace

std::string creditsText() {
    std::string text;
    for (unsigned char value : storedCredits)
        text += static_cast<char>(value & 0x7F);
    return text;
}

}  // namespace ehoardy::rules
