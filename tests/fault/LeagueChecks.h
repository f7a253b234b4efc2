// The checks of what a run may leave in the game folder: each finding is one line
// "KIND: detail", so that findings can be counted by their kind.
#pragma once

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ehoardy::fault {

using Findings = std::vector<std::string>;

// The kind of a finding: its text before ": ".
std::string findingKind(const std::string& finding);

// The player file is whole records of known players: no record cut short, none of NUL bytes,
// none of an unknown name, no name twice. An empty `known` takes every name.
void checkPlayerFile(const std::string& bytes, const std::set<std::string>& known,
                     Findings& findings);

// The hall of fame is `expected` byte for byte; when it is not, what is wrong with it: torn,
// history lost, a month or a champion twice, an empty champion.
void checkHallOfFame(const std::optional<std::string>& bytes, const std::string& expected,
                     Findings& findings);

// A file the program replaces is as it was, or as the run writes it whole.
void checkReplacedFile(const std::string& kind, const std::string& name,
                       const std::optional<std::string>& now,
                       const std::optional<std::string>& before,
                       const std::optional<std::string>& written, Findings& findings);

// Files of the folder that are none of `allowed` (names, or prefixes ending in '*').
void checkNoStrayFiles(const std::filesystem::path& folder, const std::set<std::string>& allowed,
                       Findings& findings);

// The files of the game folder that a board keeps beside the program.
const std::set<std::string>& gameFolderFiles();

std::optional<std::string> readIfThere(const std::filesystem::path& file);

}  // namespace ehoardy::fault
