# Writes the programs' version into OUTPUT (a C++ source) at every build: the project's version
# (VERSION), and after a "+" the description of the checkout the source is in (`git describe
# --always --dirty`, its "-" as "."), when it is one. The file is written only when its text
# changes, so that a build of an unchanged checkout compiles nothing.
# Run as: cmake -DVERSION=1.2 -DSOURCE_DIR=... -DOUTPUT=... -P ProgramVersion.cmake
set(version "${VERSION}")
find_package(Git QUIET)
if(GIT_FOUND)
    execute_process(
        COMMAND "${GIT_EXECUTABLE}" -C "${SOURCE_DIR}" describe --always --dirty
        RESULT_VARIABLE described
        OUTPUT_VARIABLE description
        ERROR_QUIET OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(described EQUAL 0 AND NOT description STREQUAL "")
        string(REPLACE "-" "." description "${description}")
        string(APPEND version "+${description}")
    endif()
endif()
set(text "// Made at build time by cmake/ProgramVersion.cmake.
#include \"shared/ProgramVersion.h\"

namespace ehoardy {

std::string_view programVersion() {
    return \"${version}\";
}

}  // namespace ehoardy
")
if(EXISTS "${OUTPUT}")
    file(READ "${OUTPUT}" before)
    if(before STREQUAL text)
        return()
    endif()
endif()
file(WRITE "${OUTPUT}" "${text}")
