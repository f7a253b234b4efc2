// The sysop's changes of the player file's bytes: a player found as the door finds a caller,
// renamed, or taken out; every other byte of the file as it was.
#pragma once

#include <string>
#include <string_view>

namespace ehoardy::rules {

// The name the league keeps for a caller called `typed`: capitalised as a caller's name is
// (25 characters at most), control characters as blanks, trailing blanks removed.
std::string leagueNameOf(std::string_view typed);

// The index (from 0) of the first whole record named `name` (trailing blanks aside, compared
// exactly); -1 when none is.
int findNamed(std::string_view fileBytes, std::string_view name);
// The record of `typed`: the first named as the door names such a caller (leagueNameOf), or
// else the first named `typed` as it stands (for a record that an outside program wrote);
// -1 when neither is there.
int findPlayer(std::string_view fileBytes, std::string_view typed);
// The name of a whole record, trailing blanks removed.
std::string nameOfRecord(std::string_view fileBytes, int index);

// The file's bytes with the name of record `index` set to `name` (blank-padded to the field).
std::string withRecordRenamed(std::string_view fileBytes, int index, std::string_view name);
// The file's bytes without record `index`: the records after it move up one; bytes after the
// last whole record stay after it.
std::string withoutRecord(std::string_view fileBytes, int index);

}  // namespace ehoardy::rules
