// DORINFOx.DEF and RBSINFOx.DEF: text files of at least 12 lines.
#include "rules/DropFileFormats.h"
#include "rules/NameCapitalisation.h"
#include "shared/ErrorNumbers.h"
#include "shared/Text.h"

namespace ehoardy::rules {

ParseResult parseDorInfo(std::span<const std::string> lines, bool rbsFile, CallerInfo& caller) {
    if (lines.size() < 12) return {};
    caller.comPort = static_cast<int16_t>(portDigitValue(lines[3]) - 1);
    if (caller.comPort == -1) {
        caller.setConnection("LOCAL");
    } else {
        // The caller's baud rate from line 5: the text before its first blank ("2400
        // BAUD,N,8,1"). Many boards write the rate alone ("38400"): then the line is the rate.
        // A line without a number gives no rate at all, and the port read so far stays for the
        // log record.
        const std::string& line5 = lines[4];
        size_t blank = line5.find(' ');
        if (blank != std::string::npos)
            caller.setConnection(line5.substr(0, blank));
        else if (line5.empty() || line5[0] < '0' || line5[0] > '9')
            return ParseFailure{error_number::illegalFunctionCall,
                                "no baud rate on line 5 of the drop file"};
        else
            caller.setConnection(line5);
    }
    std::string first = trimRight(lines[6]);
    caller.setFirstName(capitaliseName(first));
    caller.setFullName(capitaliseName(first + " " + lines[7]));
    caller.emulation =
        mapDorInfoEmulation(roundHalfEven16(numericValue(itemOf(lines[9]))), rbsFile);
    caller.minutesLeft = roundHalfEven16(numericValue(itemOf(lines[11])));
    caller.localDisplay = -1;
    return {};
}

}  // namespace ehoardy::rules
