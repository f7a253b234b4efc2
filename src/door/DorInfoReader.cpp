// DORINFOx.DEF and RBSINFOx.DEF: text files of at least 12 lines.
#include <vector>

#include "control/ErrorTrap.h"
#include "control/Run.h"
#include "door/DropFiles.h"
#include "door/NameEntry.h"
#include "platform/Failure.h"
#include "shared/Text.h"

namespace ehoardy::door {

int16_t mapDorInfoEmulation(int16_t value, bool rbsFile) {
    if (rbsFile) {
        if (value == 1)
            value = 0;
        else if (value == 2)
            value = 1;
    }
    if (value == 3) value = 2;
    return value;
}

namespace {

// The caller's baud rate from line 5: the text before its first blank ("2400 BAUD,N,8,1").
std::string dorInfoRate(const std::string& line5) {
    size_t blank = line5.find(' ');
    if (blank != std::string::npos) return line5.substr(0, blank);
    // Many boards write the rate alone ("38400"): then the line is the rate. A line without a
    // number gives no rate at all.
    if (line5.empty() || line5[0] < '0' || line5[0] > '9')
        throw platform::StepFailure{platform::error_number::illegalFunctionCall,
                                    "no baud rate on line 5 of the drop file"};
    return line5;
}

}  // namespace

void readDorInfo(control::Run& run) {
    std::vector<std::string> lines = readDropFileLines(run, 12);
    if (lines.size() < 12) return;
    CallerInfo& caller = run.caller;
    caller.comPort = static_cast<int16_t>(portDigitValue(lines[3]) - 1);
    if (caller.comPort == -1) {
        caller.setConnection("LOCAL");
    } else {
        control::guarded(run, 0, [&] { caller.setConnection(dorInfoRate(lines[4])); });
    }
    std::string first = trimRight(lines[6]);
    caller.setFirstName(capitaliseName(first));
    caller.setFullName(capitaliseName(first + " " + lines[7]));
    bool rbs = upperAscii(run.dropFileTyped).find("RBS") != std::string::npos;
    caller.emulation = mapDorInfoEmulation(roundHalfEven16(numericValue(itemOf(lines[9]))), rbs);
    caller.minutesLeft = roundHalfEven16(numericValue(itemOf(lines[11])));
    caller.localDisplay = -1;
}

}  // namespace ehoardy::door
