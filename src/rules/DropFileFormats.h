// The bulletin-board drop files as pure parsers: each format's lines or bytes become the
// caller's fields, with no disk and no error trap.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rules/CallerInfo.h"

namespace ehoardy::rules {

// What a parse could not get past: the error number the reading raises for it.
struct ParseFailure {
    int errorNumber = 0;
    std::string detail;
};
// Nothing when the caller was filled; a failure leaves the fields before it filled, as a
// reader that fails half-way leaves them.
using ParseResult = std::optional<ParseFailure>;

// CALLINFO.BBS (29 lines), DOOR.SYS (20 lines), DORINFOx.DEF and RBSINFOx.DEF (12 lines),
// LASTUSxx.DAT (one 1083-byte record), PCBOARD.SYS (126 bytes, by position from 1), DOOR32.SYS
// (11 lines), BBSDEV.DRP (19 lines). Fewer lines or bytes than the format reads (what a skipped
// read gives) leave the caller as it is.
ParseResult parseCallInfo(std::span<const std::string> lines, CallerInfo& caller);
ParseResult parseDoorSys(std::span<const std::string> lines, CallerInfo& caller);
ParseResult parseDorInfo(std::span<const std::string> lines, bool rbsFile, CallerInfo& caller);
ParseResult parseLastUser(std::span<const uint8_t> bytes, CallerInfo& caller);
ParseResult parsePcboardSys(std::span<const uint8_t> bytes, CallerInfo& caller);
// Comm type 0 is the console ("LOCAL"); 1 (serial) and 2 (telnet) give the rate as the
// connection ("TCP" or "COM" without one) and 2 the socket's handle; the real name (the
// handle of line 7 when line 6 is blank), the minutes, the emulation (3 and 4 read as ANSI)
// and the node (the port, counted from 0).
ParseResult parseDoor32Sys(std::span<const std::string> lines, CallerInfo& caller);
// BBSDEV.DRP (19 lines, UTF-8): version 1.x alone; the line (local the console, stdio standard
// input and output as "STDIO", socket the handle of line 3 as "TCP"; a serial kind or one the
// format does not name is refused), the name of line 4 in code page 437, the screen's size,
// ANSI or plain, the minutes to the deadline of line 11 from `nowUtcSeconds` (none: 9999; one
// already passed is refused), the character set, and the node. A refusal is "Illegal function
// call".
ParseResult parseBbsDev(std::span<const std::string> lines, int64_t nowUtcSeconds,
                        CallerInfo& caller);
// A UTC time as YYYY-MM-DDTHH:MM:SSZ in seconds since 1970; nothing for any other text or an
// impossible date.
std::optional<int64_t> utcSecondsOf(std::string_view text);

// What a format is read as: its first lines (text files) or its first bytes (binary ones).
enum class DropFileReading { lines, bytes };

struct DropFileContent {
    std::vector<std::string> lines;
    std::vector<uint8_t> bytes;
    std::string_view typedName;  // the drop file's name as typed (RBSINFO is told by it)
    int64_t nowUtcSeconds = 0;   // the clock, for a format that reads it
};

struct DropFileFormat {
    std::string_view namePart;  // the command line selects the format when it holds this
    DropFileReading reading;
    size_t count;  // lines or bytes read
    ParseResult (*parse)(const DropFileContent& content, CallerInfo& caller);
    bool readsTheClock = false;  // its parse takes the time (a deadline to count minutes to)
};

// BBSDEV.DRP's name: its row's name part, and what a file named by BBSDEV_DRP is read as.
constexpr std::string_view bbsDevFileName = "BBSDEV.DRP";

// In the order the command line is tested: each format whose name part it holds is read,
// whether or not an earlier one was.
extern const std::array<DropFileFormat, 7> dropFileFormats;

struct SplitName {
    std::string firstName;
    std::string fullName;
};
// First and full name from the 25 characters of a full name, trailing blanks included.
SplitName splitCallerName(std::string_view fullName25);
// Stores a full name and splits it into the caller's two name fields.
void storeAndSplitName(CallerInfo& caller, std::string_view name);

// DORINFO emulation numbers as the game counts them; RBSINFO files count one lower.
int16_t mapDorInfoEmulation(int16_t value, bool rbsFile);

// The text of a line up to its first comma, leading blanks skipped.
std::string itemOf(std::string_view line);
// The value of the port digit at the end of a port text such as COM2, COM2: or "COM2 ".
int portDigitValue(std::string_view portText);

}  // namespace ehoardy::rules
