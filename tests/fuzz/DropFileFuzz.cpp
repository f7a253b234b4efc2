// Runs one fuzz input through a drop-file parser from memory and checks the caller's fields.
#include "DropFileFuzz.h"

#include <cstdlib>
#include <string>

#include "CallerChecks.h"
#include "FuzzChecks.h"
#include "rules/DropFileFormats.h"
#include "shared/ErrorNumbers.h"

namespace ehoardy::fuzz {

namespace {

const rules::DropFileFormat& formatOf(std::string_view namePart) {
    for (const rules::DropFileFormat& format : rules::dropFileFormats)
        if (format.namePart == namePart) return format;
    std::abort();
}

}  // namespace

std::optional<rules::CallerInfo> parseAsDropFile(const uint8_t* data, size_t size,
                                                 std::string_view namePart,
                                                 std::string_view typedName) {
    const rules::DropFileFormat& format = formatOf(namePart);
    std::string_view bytes = asText(data, size);
    rules::DropFileContent content;
    content.typedName = typedName;
    content.nowUtcSeconds = fuzzNowUtcSeconds;
    if (format.reading == rules::DropFileReading::lines) {
        auto lines = firstLines(bytes, format.count);
        if (!lines) return std::nullopt;  // read past the end of the file
        content.lines = std::move(*lines);
    } else {
        if (size < format.count) return std::nullopt;
        content.bytes.assign(data, data + format.count);
    }
    rules::CallerInfo caller;
    rules::ParseResult failure = format.parse(content, caller);
    if (failure) {
        // The error trap ends the run: the fields before the failure go to the log record.
        check(failure->errorNumber == error_number::illegalFunctionCall,
              "a parse stopped with an error number of its own");
        return std::nullopt;
    }
    check(caller.firstName.size() == rules::CallerInfo::firstNameWidth, "firstName width");
    check(caller.fullName.size() == rules::CallerInfo::fullNameWidth, "fullName width");
    check(connectionFieldHolds(caller.connection), "connection width");
    check(noControlCharacters(caller.firstName), "control character in firstName");
    check(noControlCharacters(caller.fullName), "control character in fullName");
    return caller;
}

}  // namespace ehoardy::fuzz
