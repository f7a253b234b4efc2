// Failures of file, device and screen steps, numbered as the error trap knows them.
#pragma once

#include <string>

#include "shared/ErrorNumbers.h"

namespace ehoardy::platform {

// The error numbers the error trap knows by name.
namespace error_number = ehoardy::error_number;

// Raised by a failing step; the guard around the step hands it to the error trap.
struct StepFailure {
    int errorNumber = 0;
    std::string detail;
};

// The error number of a failed system call, by its errno.
int errorNumberForErrno(int err);

}  // namespace ehoardy::platform
