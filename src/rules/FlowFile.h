// The lines of a Binkley-style flow file: one file to send a line, its first character saying
// what the mailer does with it once sent ("^" removes it, "#" empties it, none keeps it).
#pragma once

#include <string>
#include <string_view>

namespace ehoardy::rules {

// Some line of `flowText` (lines ended by LF or CR LF) has the mailer send `path`: a line
// the mailer marked as sent ("~") or one to pass over ("!") does not.
bool flowListsFile(std::string_view flowText, std::string_view path);
// What to append to a flow file of `flowText` so that the mailer sends `path` and removes it
// once sent: nothing when it is listed already; a line end first when the last line has none.
std::string flowAddition(std::string_view flowText, std::string_view path);

}  // namespace ehoardy::rules
