// Runs one fuzz input through a drop-file parser from memory and checks the caller's fields.
#include "DropFileFuzz.h"

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "rules/DropFileFormats.h"
#include "shared/ErrorNumbers.h"

namespace ehoardy::fuzz {

namespace {

void check(bool rule, const char* what) {
    if (rule) return;
    std::fprintf(stderr, "broken rule: %s\n", what);
    std::abort();
}

bool noControlCharacters(const std::string& text) {
    for (char c : text) {
        auto byte = static_cast<unsigned char>(c);
        if (byte < 32 || byte == 127) return false;
    }
    return true;
}

// The first `count` lines as the program's reads of a text file give them: each up to its LF,
// a CR before the LF taken off; nothing when the bytes end before the last of them.
std::optional<std::vector<std::string>> firstLines(std::string_view bytes, size_t count) {
    std::vector<std::string> lines;
    size_t at = 0;
    while (lines.size() < count) {
        if (at >= bytes.size()) return std::nullopt;
        size_t lf = bytes.find('\n', at);
        size_t end = lf == std::string_view::npos ? bytes.size() : lf;
        std::string line(bytes.substr(at, end - at));
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        at = lf == std::string_view::npos ? bytes.size() : lf + 1;
    }
    return lines;
}

const rules::DropFileFormat& formatOf(std::string_view namePart) {
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
        if (format.namePart == namePart) return format;
    std::abort();
}

}  // namespace

void parseAsDropFile(const uint8_t* data, size_t size, std::string_view namePart,
                     std::string_view typedName) {
    const rules::DropFileFormat& format = formatOf(namePart);
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    rules::DropFileContent content;
    content.typedName = typedName;
    if (format.reading == rules::DropFileReading::lines) {
        auto lines = firstLines(bytes, format.count);
        if (!lines) return;  // read past the end of the file
        content.lines = std::move(*lines);
    } else {
        if (size < format.count) return;
        content.bytes.assign(data, data + format.count);
    }
    rules::CallerInfo caller;
    rules::ParseResult failure = format.parse(content, caller);
    if (failure) {
        // The error trap ends the run: the fields before the failure go to the log record.
        check(failure->errorNumber == error_number::illegalFunctionCall,
              "a parse stopped with an error number of its own");
        return;
    }
    check(caller.firstName.size() == rules::CallerInfo::firstNameWidth, "firstName width");
    check(caller.fullName.size() == rules::CallerInfo::fullNameWidth, "fullName width");
    check(caller.connection.size() == rules::CallerInfo::connectionWidth, "connection width");
    check(noControlCharacters(caller.firstName), "control character in firstName");
    check(noControlCharacters(caller.fullName), "control character in fullName");
}

}  // namespace ehoardy::fuzz
