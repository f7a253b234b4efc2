// Failures of file, device and screen steps, numbered as the error trap knows them.
#pragma once

#include <string>

namespace ehoardy::platform {

// The error numbers the error trap knows by name.
namespace error_number {
constexpr int illegalFunctionCall = 5;
constexpr int outOfMemory = 7;
constexpr int deviceTimeout = 24;
constexpr int deviceFault = 25;
constexpr int badFileNameOrNumber = 52;
constexpr int fileNotFound = 53;
constexpr int deviceIoError = 57;
constexpr int diskFull = 61;
constexpr int inputPastEnd = 62;
constexpr int badFileName = 64;
constexpr int tooManyFiles = 67;
constexpr int deviceUnavailable = 68;
constexpr int permissionDenied = 70;
constexpr int diskNotReady = 71;
constexpr int pathFileAccess = 75;
constexpr int pathNotFound = 76;
}  // namespace error_number

// Raised by a failing step; the guard around the step hands it to the error trap.
struct StepFailure {
    int errorNumber = 0;
    std::string detail;
};

// The error number of a failed system call, by its errno.
int errorNumberForErrno(int err);

}  // namespace ehoardy::platform
