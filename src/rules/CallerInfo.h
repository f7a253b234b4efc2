// What the game knows of the caller: name, connection, port, time left, terminal emulation.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace ehoardy::rules {

// The character set of the caller's terminal, as a drop file names it.
enum class TerminalCharset { unnamed, codePage437, utf8, ascii };

struct CallerInfo {
    static constexpr size_t dropFilePathWidth = 40;
    static constexpr size_t firstNameWidth = 15;
    static constexpr size_t fullNameWidth = 25;
    static constexpr size_t connectionWidth = 5;
    // A rate of more digits than the connection's width is kept whole, up to this many.
    static constexpr size_t longestRateDigits = 9;

    // Text fields hold the character 0 in every position until something is stored in them.
    std::string dropFilePath = std::string(dropFilePathWidth, '\0');
    std::string firstName = std::string(firstNameWidth, '\0');
    std::string fullName = std::string(fullNameWidth, '\0');
    std::string connection = std::string(connectionWidth, '\0');
    int16_t comPort = 0;       // counted from 0: COM1 is 0
    int16_t localDisplay = 0;  // -1 when the output is also shown on the local console
    int16_t minutesLeft = 0;
    int16_t emulation = 0;  // 0 none, 1 ANSI, 2 AVATAR, 5 the local graphics console
    // The telnet socket a DOOR32.SYS of comm type 2 names, passed to the remote edition across
    // its start (not in the hand-off file); -1 for every other caller.
    int32_t socketHandle = -1;
    // The caller's terminal as a BBSDEV.DRP describes it, passed to the remote edition across
    // its start (not in the hand-off file): its character set, and its size (0 unknown).
    TerminalCharset charset = TerminalCharset::unnamed;
    int screenColumns = 0;
    int screenRows = 0;

    void setDropFilePath(std::string_view text);
    void setFirstName(std::string_view text);
    void setFullName(std::string_view text);
    // The text's first five characters, padded; a text that starts with a rate of six digits
    // or more (115200) is that rate, whole.
    void setConnection(std::string_view text);
};

// The character set's name as the hand-off to the remote edition carries it ("cp437",
// "utf-8", "ascii"; empty when unnamed), and the set a name gives: code page 437 and UTF-8 by
// their names in any case (IBM437, CP437, 437, UTF-8, UTF8), nothing for an empty name, and
// ASCII for every other (US-ASCII, and any other set a terminal shows: their first 128
// characters are ASCII, and nothing above them is what code page 437 puts there).
std::string_view charsetName(TerminalCharset charset);
TerminalCharset charsetNamed(std::string_view name);

// Names come from outside: control characters (below 32, and 127) are stored as blanks, so
// that no name can break a file's lines or send codes to a caller's terminal.
std::string withoutControlCharacters(std::string_view text);
// A name that is nothing once its control characters are blanks (empty, blanks, control
// characters, the character 0 of a field never stored): it names no player.
bool blankName(std::string_view name);

}  // namespace ehoardy::rules
