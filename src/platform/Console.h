// The plain text screen: the terminal the program was started from.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "platform/Trace.h"

namespace ehoardy::platform {

class Console {
  public:
    Console(Trace& trace, std::FILE* out);

    // Writes text in a colour (attributes 0 to 15), ended by a line end or not.
    void write(std::string_view text, int foreground, int background, bool lineEnd);
    void clear();
    void bell();
    // The colour of what comes next (the echo of typed input).
    void setColour(int foreground, int background) { colour(foreground, background); }
    // Input is about to be read: a line written without a line end is traced now.
    void beforeInput();
    // A line typed at the console, shown as typed; the cursor goes to the next line.
    void echoInput(std::string_view line, bool terminalEchoed);
    void finish();

  private:
    void colour(int foreground, int background);
    void tracePending();

    Trace& trace_;
    std::FILE* out_;
    bool ansi_ = false;
    bool pendingTraced_ = false;
    size_t tracedLength_ = 0;
    std::string pending_;
    bool hasPending_ = false;
};

}  // namespace ehoardy::platform
