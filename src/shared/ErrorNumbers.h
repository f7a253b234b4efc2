// The error numbers of the error trap, as every layer raises and checks them.
#pragma once

namespace ehoardy::error_number {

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

}  // namespace ehoardy::error_number
