// The plain text screen: the terminal the program was started from, or the text screen drawn
// in the window when the program was started without one.
#pragma once

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "platform/TextScreen.h"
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

    // Everything written from now on (text, line ends as CR LF, the bell) is also given to
    // `copy`: the plain text screen reaching a caller's line of its own. Null: no copy.
    void setCopy(std::function<void(std::string_view)> copy) { copy_ = std::move(copy); }

    // Called once, at the first output or input of the plain text screen, so that the platform
    // can choose where the screen is before anything is shown.
    void setFirstUse(std::function<void()> firstUse) { firstUse_ = std::move(firstUse); }
    // From now on the plain text screen is `screen` (the window's), or the terminal again
    // when null. The trace is the same either way.
    void showOn(TextScreen* screen) { screen_ = screen; }
    TextScreen* screen() const { return screen_; }

  private:
    void colour(int foreground, int background);
    void tracePending();
    void used();

    Trace& trace_;
    std::FILE* out_;
    bool ansi_ = false;
    bool pendingTraced_ = false;
    size_t tracedLength_ = 0;
    std::string pending_;
    bool hasPending_ = false;
    std::function<void()> firstUse_;
    std::function<void(std::string_view)> copy_;
    TextScreen* screen_ = nullptr;
};

}  // namespace ehoardy::platform
