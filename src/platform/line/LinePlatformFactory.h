// Choosing the remote edition's platform from the environment: the scripted mode's variables
// (EHOARDY_SCRIPT, EHOARDY_CLOCK, EHOARDY_TRACE, EHOARDY_SHOTS, EHOARDY_SCRIPT_AT), the
// hand-off's socket (HOARDY_SOCKET) and the sysop's choice of line (HOARDY_LINE).
#pragma once

#include <memory>
#include <string>

#include "platform/line/LinePlatform.h"

namespace ehoardy::platform::line {

struct LineEnvironment {
    std::string script;    // path of a script; empty: the real line and clock
    std::string clock;     // start of the virtual clock
    std::string trace;     // path of the trace file
    std::string shots;     // folder of the shots
    std::string scriptAt;  // the script's line to go on from
    int socket = -1;       // the DOOR32.SYS telnet socket handed over
    std::string line;      // HOARDY_LINE: stdio, socket, or empty
    static LineEnvironment fromProcess();
};

struct LinePlatformChoice {
    std::unique_ptr<LinePlatform> platform;
    // Why the run cannot start (the scripted mode's settings, a HOARDY_LINE that names no
    // line, or the socket it names missing); empty when it can.
    std::string error;
};

LinePlatformChoice makeLinePlatform(const LineEnvironment& environment);

}  // namespace ehoardy::platform::line
