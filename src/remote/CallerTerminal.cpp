// Choosing the codes and the character set for the caller's terminal.
#include "remote/CallerTerminal.h"

#include <cstdlib>
#include <string>

#include "platform/EnvironmentVariable.h"
#include "platform/LocaleCharset.h"
#include "shared/CodePage437.h"
#include "shared/Text.h"

namespace ehoardy::remote {

namespace {

bool namesCodePage437(std::string_view name) {
    std::string plain = upperAscii(std::string(name));
    return plain == "CP437" || plain == "IBM437" || plain == "437";
}

constexpr int consoleEmulation = 5;

}  // namespace

TerminalSettings callerTerminal(int emulation, std::string_view charsetSetting,
                                std::string_view localeCharset) {
    TerminalSettings settings;
    settings.terminal = emulation == 0   ? Terminal::plain
                        : emulation == 2 ? Terminal::avatar
                                         : Terminal::ansi;
    if (namesUtf8(charsetSetting) || (!namesCodePage437(charsetSetting) &&
                                      emulation == consoleEmulation && namesUtf8(localeCharset)))
        settings.characterSet = CharacterSet::utf8;
    return settings;
}

TerminalSettings callerTerminalFromProcess(int emulation) {
    std::string setting = platform::environmentVariable("HOARDY_CHARSET");
    return callerTerminal(emulation, setting, platform::localeCharacterSet());
}

}  // namespace ehoardy::remote
