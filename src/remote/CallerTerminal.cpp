// Choosing the codes and the character set for the caller's terminal.
#include "remote/CallerTerminal.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/EnvironmentVariable.h"
#include "shared/Text.h"

namespace ehoardy::remote {

namespace {

// "UTF-8", "utf8", "Utf-8" alike.
bool namesUtf8(std::string_view name) {
    std::string plain;
    for (char c : name)
        if (c != '-' && c != '_') plain += c;
    return upperAscii(plain) == "UTF8";
}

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
    std::string localeCharset;
    // Only the character type is taken from the environment, and only to read its name: the
    // program's own texts and numbers stay in the C locale.
    if (const char* previous = std::setlocale(LC_CTYPE, nullptr)) {
        std::string kept = previous;
        if (std::setlocale(LC_CTYPE, "") != nullptr) localeCharset = nl_langinfo(CODESET);
        std::setlocale(LC_CTYPE, kept.c_str());
    }
    return callerTerminal(emulation, setting, localeCharset);
}

}  // namespace ehoardy::remote
