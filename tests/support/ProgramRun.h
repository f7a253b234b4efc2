// Running a built program as a child process in a folder of its own, with its standard
// output and error caught in files, for the tests of whole runs.
#pragma once

#include <chrono>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace ehoardy::test {

struct ProgramRun {
    std::string program;  // the path of the executable
    std::vector<std::string> arguments;
    // Added to this process's environment, whose own EHOARDY_ variables are left out so that
    // a run sees only the variables its test gives it.
    std::map<std::string, std::string> environment;
    std::filesystem::path folder;  // the working folder
    std::filesystem::path stdoutPath;
    std::filesystem::path stderrPath;
    // Standard input from /dev/null, or no descriptor 0 at all; likewise standard output.
    bool closeStandardInput = false;
    bool closeStandardOutput = false;
    // Standard input from this file instead of /dev/null, when given.
    std::filesystem::path stdinPath = {};
    // Descriptors of this process given to the program under other numbers (descriptor of
    // this process, number in the program), as a board passes on a caller's socket.
    std::vector<std::pair<int, int>> passedDescriptors = {};
};

// Starts the program with standard input from /dev/null (or `stdinPath`); its process id, or -1
// when it could not be started.
int startProgram(const ProgramRun& run);
// Waits for a started program's end: its exit code, 128 + the signal when a signal ended it,
// or -1 when there is no such child. A program still going after `timeLimit` (when it is not
// zero) is killed, and `timedOut` set when given.
int waitForProgram(int pid, std::chrono::milliseconds timeLimit = {}, bool* timedOut = nullptr);
// Runs the program to its end: startProgram, then waitForProgram.
int runProgram(const ProgramRun& run);

}  // namespace ehoardy::test
