// The league tool's run: what failed, in one line.
#include "files/ToolRun.h"

#include "shared/ErrorNumbers.h"

namespace ehoardy::files {

std::string ToolRun::failureLine(bool recorded) const {
    const trap::DeferredFailure& failure = trap.lastFailure();
    std::string line = failure.detail.empty() ? files.lastFileName() : failure.detail;
    return line + " (" + std::string(error_number::errorText(failure.errorNumber)) + ", error " +
           std::to_string(failure.errorNumber) + " in section " +
           std::to_string(sectionNumber(failure.section)) +
           (recorded ? ", recorded in ehoerror.log)" : "; ehoerror.log could not be written)");
}

}  // namespace ehoardy::files
