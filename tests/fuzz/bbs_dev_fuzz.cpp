// Fuzz target of BBSDEV.DRP, a text file of 19 lines in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "DropFileFuzz.h"
#include "FuzzChecks.h"

using namespace ehoardy;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto caller = fuzz::parseAsDropFile(data, size, "BBSDEV.DRP", "BBSDEV.DRP");
    if (!caller) return 0;
    // A caller read whole: one of the three lines, a socket only on a socket's line, minutes
    // the board's box shows, a screen of the format's sizes.
    std::string connection = caller->connection;
    fuzz::check(connection == "LOCAL" || connection == "STDIO" || connection == "TCP  ",
                "the line is the console, standard I/O or a socket");
    fuzz::check(connection == "TCP  " || caller->socketHandle == -1, "a socket off a socket line");
    fuzz::check(caller->minutesLeft >= 0 && caller->minutesLeft <= 9999, "minutes of the box");
    fuzz::check(caller->screenColumns >= 1 && caller->screenColumns <= 65535 &&
                    caller->screenRows >= 1 && caller->screenRows <= 65535,
                "a screen of 1 to 65535 a side");
    fuzz::check(caller->emulation == 0 || caller->emulation == 1, "ANSI or plain");
    fuzz::check(caller->comPort >= 0, "a port from 0");
    return 0;
}
