// The programs' version, and their answer to `--version`. The version is made at build time
// (cmake/ProgramVersion.cmake) and linked into the programs alone (the library ehoardy_version).
#pragma once

#include <string>
#include <string_view>

namespace ehoardy {

// The project's version, with "+" and the git description of the checkout it was built from
// when it was built from one: "1.2", "1.2+adabc8a", "1.2+adabc8a.dirty".
std::string_view programVersion();

// The command line asks for the version: the one argument `--version`, which no board passes.
inline bool asksForVersion(int argc, char** argv) {
    return argc == 2 && std::string_view(argv[1]) == "--version";
}

// "PROGRAM VERSION".
inline std::string versionLine(std::string_view program) {
    return std::string(program) + " " + std::string(programVersion());
}

}  // namespace ehoardy
