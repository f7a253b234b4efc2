// BBSDEV.DRP: a text file of 19 lines in UTF-8 (version 1.0), the newest boards' drop file,
// which says outright what the older ones leave to custom: the kind of line, the terminal's
// size and character set, and the moment the caller must be gone.
#include <array>
#include <charconv>
#include <chrono>
#include <limits>
#include <optional>

#include "rules/DropFileFormats.h"
#include "shared/CodePage437.h"
#include "shared/ErrorNumbers.h"
#include "shared/Text.h"

namespace ehoardy::rules {

namespace {

using error_number::illegalFunctionCall;

ParseFailure refused(std::string detail) {
    return ParseFailure{illegalFunctionCall, "BBSDEV.DRP " + std::move(detail)};
}

// One of the format's unsigned numbers: digits only; nothing for anything else or a value
// past `most`.
std::optional<uint64_t> unsignedNumber(std::string_view text, uint64_t most) {
    uint64_t value = 0;
    if (text.empty() || text.size() > 20) return std::nullopt;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value > most)
        return std::nullopt;
    return value;
}

// "1.0", "1.7": major version 1 with any minor, which may only add lines after the 19.
bool versionOne(std::string_view text) {
    return text.size() >= 3 && text.substr(0, 2) == "1." &&
           unsignedNumber(text.substr(2), std::numeric_limits<uint64_t>::max());
}

// The mechanisms the format names that hand the door a serial port: the game has none.
constexpr std::array<std::string_view, 4> serialKinds = {"serial", "winserial", "uart", "fossil"};

// Line 2 and its parameters of line 3: the connection, and the socket for "socket".
ParseResult readCommunications(std::string_view kind, std::string_view parameters,
                               CallerInfo& caller) {
    caller.socketHandle = -1;
    if (kind == "socket") {
        auto handle = unsignedNumber(parameters, std::numeric_limits<uint64_t>::max());
        if (!handle) return refused("line 3: the socket is not a number");
        // As for DOOR32.SYS: a number no descriptor can have names none.
        caller.socketHandle =
            *handle > std::numeric_limits<int32_t>::max() ? -1 : static_cast<int32_t>(*handle);
        caller.setConnection("TCP");
        return {};
    }
    for (std::string_view serial : serialKinds)
        if (kind == serial)
            return refused("line 2: a " + std::string(kind) + " line is not played");
    if (kind != "local" && kind != "stdio")
        return refused("line 2: no line is called " + std::string(kind));
    if (!parameters.empty()) return refused("line 3: a " + std::string(kind) + " line has none");
    // "STDIO" is no rate and not LOCAL: the caller is handed to the remote edition on the
    // door's standard input and output.
    caller.setConnection(kind == "local" ? "LOCAL" : "STDIO");
    return {};
}

// Lines 6 and 7: 1 to 65535.
std::optional<int> screenSide(std::string_view text) {
    auto side = unsignedNumber(text, 65535);
    if (!side || *side == 0) return std::nullopt;
    return static_cast<int>(*side);
}

// The most minutes the board's box and the status line show; a caller with no deadline gets
// them, and so does one whose deadline is further off.
constexpr int64_t mostMinutes = 9999;

}  // namespace

std::optional<int64_t> utcSecondsOf(std::string_view text) {
    // YYYY-MM-DDTHH:MM:SSZ; the T and the Z in either case.
    if (text.size() != 20 || text[4] != '-' || text[7] != '-' ||
        (text[10] != 'T' && text[10] != 't') || text[13] != ':' || text[16] != ':' ||
        (text[19] != 'Z' && text[19] != 'z'))
        return std::nullopt;
    auto field = [&](size_t at, size_t length) {
        return unsignedNumber(text.substr(at, length), std::numeric_limits<uint64_t>::max());
    };
    auto year = field(0, 4), month = field(5, 2), day = field(8, 2);
    auto hour = field(11, 2), minute = field(14, 2), second = field(17, 2);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    // The civil date of the proleptic Gregorian calendar, as the standard library knows it.
    std::chrono::year_month_day date{std::chrono::year{static_cast<int>(*year)},
                                     std::chrono::month{static_cast<unsigned>(*month)},
                                     std::chrono::day{static_cast<unsigned>(*day)}};
    if (!date.ok() || *hour > 23 || *minute > 59 || *second > 60) return std::nullopt;
    int64_t days = std::chrono::sys_days{date}.time_since_epoch().count();
    return days * 86400 + static_cast<int64_t>(*hour * 3600 + *minute * 60 + *second);
}

ParseResult parseBbsDev(std::span<const std::string> lines, int64_t nowUtcSeconds,
                        CallerInfo& caller) {
    if (lines.size() < 19) return {};
    // A byte-order mark before the version, which the format forbids, is a version unknown.
    if (!versionOne(lines[0])) return refused("line 1: version " + lines[0] + " is not 1.x");
    if (ParseResult failure = readCommunications(lines[1], lines[2], caller)) return failure;
    caller.localDisplay = 0;
    // Names are kept in code page 437, as every other drop file gives them.
    auto alias = codePage437FromUtf8(lines[3]);
    if (!alias) return refused("line 4: the name is not UTF-8");
    storeAndSplitName(caller, *alias);
    auto columns = screenSide(lines[5]);
    auto rows = screenSide(lines[6]);
    if (!columns || !rows) return refused("lines 6 and 7: the screen is not 1 to 65535 a side");
    caller.screenColumns = *columns;
    caller.screenRows = *rows;
    if (lines[7] != "Y" && lines[7] != "N") return refused("line 8: ANSI is neither Y nor N");
    caller.emulation = lines[7] == "Y" ? 1 : 0;
    // Line 11: the moment the board ends the call, or nothing for no such moment.
    if (lines[10].empty()) {
        caller.minutesLeft = mostMinutes;
    } else {
        auto deadline = utcSecondsOf(lines[10]);
        if (!deadline) return refused("line 11: " + lines[10] + " is not a UTC time");
        if (*deadline <= nowUtcSeconds) return refused("line 11: the deadline has passed");
        int64_t minutes = (*deadline - nowUtcSeconds) / 60;
        caller.minutesLeft = static_cast<int16_t>(minutes < mostMinutes ? minutes : mostMinutes);
    }
    caller.charset = charsetNamed(lines[11]);
    // The node stands for the port in the error log, as DOOR32.SYS's does.
    auto node = unsignedNumber(lines[17], std::numeric_limits<uint64_t>::max());
    if (!node) return refused("line 18: the node is not a number");
    caller.comPort = static_cast<int16_t>(*node > 32768 ? 32767 : *node > 0 ? *node - 1 : 0);
    return {};
}

}  // namespace ehoardy::rules
