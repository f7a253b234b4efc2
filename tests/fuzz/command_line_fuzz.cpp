// Fuzz target of the command line the board starts the game with (the input's NUL bytes
// separate the arguments): the arguments join with blanks; the switches are cut off where they
// begin, so that the path and the switches' text give back the command line, as typed too; the
// three switches are set from that text alone.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzChecks.h"
#include "rules/CommandLine.h"

namespace {

using namespace ehoardy;
using ehoardy::fuzz::check;

bool startsWithSwitch(std::string_view text) {
    return text.starts_with("/INIT") || text.starts_with("/CTS") || text.starts_with("/B:");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view input = fuzz::asText(data, size);
    std::vector<std::string> arguments = {"ehoardy"};
    for (size_t at = 0;;) {
        size_t nul = input.find('\0', at);
        arguments.emplace_back(input.substr(at, nul == std::string_view::npos ? nul : nul - at));
        if (nul == std::string_view::npos) break;
        at = nul + 1;
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    std::string joined =
        rules::commandLineFromArguments(static_cast<int>(argv.size()), argv.data());
    std::string expected;
    for (size_t i = 1; i < arguments.size(); ++i)
        expected += (i > 1 ? " " : "") + arguments[i];
    check(joined == expected, "the arguments do not join with blanks");

    // As the caller's identification takes it: leading blanks off, in capitals.
    size_t first = joined.find_first_not_of(' ');
    std::string typed = first == std::string::npos ? std::string{} : joined.substr(first);
    const std::string whole = rules::normaliseCommandLine(joined);
    check(whole.size() == typed.size(), "the capitals are not as long as the command line typed");
    const std::string wholeTyped = typed;

    std::string path = whole;
    int16_t initFossil = -1, ctsFlow = -1;
    std::string lockedBaud = "unset";
    rules::parseSwitches(path, initFossil, ctsFlow, lockedBaud, &typed);

    check(whole.starts_with(path), "the path is not the start of the command line");
    std::string switches = whole.substr(path.size());
    check(path + switches == whole, "the path and the switches do not give back the command line");
    check(typed == wholeTyped.substr(0, path.size()), "the command line as typed cut elsewhere");
    check(switches.empty() || startsWithSwitch(switches), "the switches begin elsewhere");
    for (size_t at = 0; at < path.size(); ++at)
        check(!startsWithSwitch(std::string_view(whole).substr(at)) ||
                  (at > 0 && path[at - 1] != ' '),
              "a word of the path that starts with a switch");
    check(initFossil == (switches.find("/INIT") != std::string::npos ? 1 : 0), "the /INIT switch");
    check(ctsFlow == (switches.find("/CTS") != std::string::npos ? 1 : 0), "the /CTS switch");
    size_t baud = switches.find("/B:");
    check(lockedBaud == (baud == std::string::npos ? "unset" : switches.substr(baud + 3, 5)),
          "the locked rate is not the five characters after /B:");
    return 0;
}
