// Choosing the codes and the character set for the caller's terminal.
#include "remote/CallerTerminal.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/EnvironmentVariable.h"
#include "platform/LocaleCharset.h"
#include "platform/line/HandOffVariables.h"
#include "shared/CodePage437.h"
#include "shared/Text.h"

namespace ehoardy::remote {

namespace {

// The set of one of the three names; nothing for any other.
std::optional<CharacterSet> setNamed(std::string_view name) {
    // Only this copy is folded to upper case, so "cp437" and "CP437" both match below.
    std::string plain = upperAscii(std::string(name));
    if (namesUtf8(name)) return CharacterSet::utf8;
    if (plain == "CP437" || plain == "IBM437" || plain == "437") return CharacterSet::codePage437;
    if (plain == "ASCII" || plain == "US-ASCII") return CharacterSet::ascii;
    return std::nullopt;
}

// Decides only whether the locale is consulted; the codes sent for it are ANSI.
constexpr int consoleEmulation = 5;

}  // namespace

TerminalSettings callerTerminal(int emulation, std::string_view charsetSetting,
                                std::string_view callerCharset, std::string_view localeCharset) {
    TerminalSettings settings;
    // Every value but 0 and 2, negative ones included, ends as ANSI.
    settings.terminal = emulation == 0   ? Terminal::plain
                        : emulation == 2 ? Terminal::avatar
                                         : Terminal::ansi;
    // A name that matches no set falls through just as an empty one does: "latin1" here with
    // "ibm437" from the caller gives code page 437. The locale is asked last, and only for UTF-8.
    if (auto set = setNamed(charsetSetting))
        settings.characterSet = *set;
    else if (auto callers = setNamed(callerCharset))
        settings.characterSet = *callers;
    else if (emulation == consoleEmulation && namesUtf8(localeCharset))
        settings.characterSet = CharacterSet::utf8;
    // With no match, the character set is still the one TerminalSettings starts with.
    return settings;
}

TerminalSettings callerTerminalFromProcess(int emulation) {
    // The strings made here live until the call returns, which is enough because the result holds
    // no view of them.
    return callerTerminal(emulation, platform::environmentVariable("HOARDY_CHARSET"),
                          platform::line::callerTerminalFromHandOff().charset,
                          platform::localeCharacterSet());
}

}  // namespace ehoardy::remote
