// The error log's records for the sysop beyond the game folder: the system's log (the
// journal) under the program's name, and standard error where it is not the caller's line.
#pragma once

#include <string>
#include <string_view>

namespace ehoardy::platform {

enum class RecordKind { failure, notice };

// `record`: a record of the error log, its lines ended by CR LF. Sent as one line (the date,
// the error's line, then the other lines after "; ", control characters as blanks) to the
// system's log, as an error or a notice, and to standard error unless that is the caller's
// line. Never fails: where neither can take it, it is lost as the log file was.
void reportRecord(std::string_view record, RecordKind kind);

// The league tool says each failure in one line of its own on standard error: it sends the
// records to the system's log alone.
void keepRecordsOffStandardError();

// The record as that one line.
std::string recordLine(std::string_view record);

// Standard error is the caller's line: the same open file (or terminal) as standard input,
// standard output or the telnet socket handed over.
bool standardErrorIsCallersLine();

}  // namespace ehoardy::platform
