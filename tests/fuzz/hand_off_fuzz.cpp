// Fuzz target of the hand-off file "horemote.dta" as the remote edition reads it: whatever its
// eleven lines hold, the caller's text fields keep their widths and the names no control
// character, and the file the local edition would write for that caller reads back as the
// same caller, line for line.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "CallerChecks.h"
#include "FuzzChecks.h"
#include "rules/Caller.h"
#include "rules/HandOff.h"
#include "shared/Text.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

rules::Caller parsed(const std::vector<std::string>& lines) {
    rules::Caller caller;
    rules::parseHandOff(std::span<const std::string, rules::handOffLineCount>(lines), caller);
    return caller;
}

bool sameCaller(const rules::Caller& a, const rules::Caller& b) {
    const rules::CallerInfo &x = a.info, &y = b.info;
    return x.dropFilePath == y.dropFilePath && x.firstName == y.firstName &&
           x.fullName == y.fullName && x.connection == y.connection && x.comPort == y.comPort &&
           x.localDisplay == y.localDisplay && x.minutesLeft == y.minutesLeft &&
           x.emulation == y.emulation && a.switches.initFossil == b.switches.initFossil &&
           a.switches.ctsFlow == b.switches.ctsFlow &&
           a.switches.lockedBaud == b.switches.lockedBaud;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto lines = fuzz::firstLines(fuzz::asText(data, size), rules::handOffLineCount);
    if (!lines) return 0;  // read past the end of the file
    rules::Caller caller = parsed(*lines);
    const rules::CallerInfo& c = caller.info;
    check(c.dropFilePath.size() == rules::CallerInfo::dropFilePathWidth, "dropFilePath width");
    check(c.firstName.size() == rules::CallerInfo::firstNameWidth, "firstName width");
    check(c.fullName.size() == rules::CallerInfo::fullNameWidth, "fullName width");
    check(fuzz::connectionFieldHolds(c.connection), "connection width");
    check(fuzz::noControlCharacters(c.firstName), "control character in firstName");
    check(fuzz::noControlCharacters(c.fullName), "control character in fullName");
    check(caller.dropFileTyped == trimRight((*lines)[0]), "the typed path is not line 1");

    // The caller handed on again: eleven CR LF lines that give the same caller.
    std::string text = rules::handOffText(c, caller.switches);
    std::vector<std::string> written = fuzz::textLines(text);
    check(written.size() == rules::handOffLineCount, "the file written is not eleven lines");
    size_t lineEnds = 0;
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
        ++lineEnds;
    check(lineEnds == rules::handOffLineCount, "the file written has not eleven CR LF");
    check(sameCaller(parsed(written), caller), "the file written reads as another caller");
    return 0;
}
