// What DOS and the BIOS gave the game: clock, keyboard, mouse driver, plain text screen,
// display, program start; one interface with a window back-end and a scripted one.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Clock.h"
#include "platform/Console.h"
#include "platform/Framebuffer.h"
#include "platform/MouseDriver.h"
#include "platform/Trace.h"

namespace ehoardy::platform {

class Platform {
  public:
    explicit Platform(std::FILE* consoleOut = stdout) : console_(trace_, consoleOut) {}
    virtual ~Platform() = default;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Clock: every call is one read of the time-of-day clock.
    virtual ClockReading readClock() = 0;
    std::string timeOfDay() { return readClock().timeOfDay(); }
    double secondsSinceMidnight() { return readClock().secondsSinceMidnight; }
    std::string date() { return readClock().date(); }

    // Keyboard: a read that does not wait. Empty when no key is waiting, one character, or
    // the character 0 followed by the scan code of an extended key.
    virtual std::string readKey() = 0;
    // One line typed at the plain text screen, with echo, ended by Enter. Empty optional when
    // nothing can ever be typed again (standard input closed).
    virtual std::optional<std::string> readLine() = 0;
    // The program is polling in a wait that has no time limit.
    virtual void untimedWait() {}
    // Nothing can ever be typed again: the keys come from standard input, and it is closed.
    virtual bool keyboardClosed() { return false; }
    // Sleeps until something happens (a key, the pointer, the window) or `maxMs` milliseconds
    // have passed, whether or not keys are already waiting to be read. Every wait calls it
    // between its polls with the time to its own next deadline. The scripted mode's clock
    // moves only with reads, so it returns at once there.
    virtual void waitForEvent(int /*maxMs*/) {}

    // Mouse driver (functions 0, 1, 2, 3, 4, 7, 8). The driver's state is the same for every
    // back-end; they differ in whether one is installed and in what moves the pointer.
    virtual bool mouseDriverInstalled() = 0;
    virtual int mouseReset() { return mouse_.reset(); }
    void mouseShowPointer() { mouse_.show(); }
    void mouseHidePointer() { mouse_.hide(); }
    virtual MouseReading mouseRead() = 0;
    void mouseSetPosition(int horizontal, int vertical) {
        mouse_.setPosition(horizontal, vertical);
    }
    void mouseSetHorizontalRange(int minimum, int maximum) {
        mouse_.setHorizontalRange(minimum, maximum);
    }
    void mouseSetVerticalRange(int minimum, int maximum) {
        mouse_.setVerticalRange(minimum, maximum);
    }

    // Plain text screen.
    Console& console() { return console_; }

    // Display: false when the graphics mode cannot be set.
    virtual bool setGraphicsMode() = 0;
    Framebuffer& framebuffer() { return framebuffer_; }
    // The caller closed the window, the line dropped, or the board ended the node (SIGHUP,
    // SIGTERM): the run is to end as when the caller leaves.
    virtual bool leaveRequested() { return false; }

    // Starts the program at `path` in place of this one. Returns only when it cannot be
    // started, with the errno of the failure.
    virtual int startProgram(const std::string& path) = 0;

    // The scripted mode's next uniform draw of the random source, when it gives one.
    virtual std::optional<double> scriptedDraw() { return std::nullopt; }
    // The errno with which the scripted mode makes this file step fail, if it does.
    virtual std::optional<int> injectedFailure(FileOp, std::string_view /*name*/) {
        return std::nullopt;
    }

    Trace& trace() { return trace_; }

    // A step has waited more than a second for the league's lock (or the hand-off's), which
    // another node holds: the caller is told on the caller's own line, by what `notice` does.
    void setWaitNotice(std::function<void()> notice) { waitNotice_ = std::move(notice); }
    void waitingForAnotherNode() {
        if (waitNotice_) waitNotice_();
    }

    // The run is over: what is still to reach the screen (and the trace) goes now, once. The
    // program's end calls it before it traces the exit, the last line of every trace.
    void finishOutput() {
        if (outputFinished_) return;
        outputFinished_ = true;
        endOutput();
    }
    // The program is ending: output is finished, the window closed.
    virtual void shutdown() { finishOutput(); }

  protected:
    // What `finishOutput` does: the plain text screen's last text traced and flushed.
    virtual void endOutput() { console_.finish(); }

    Trace trace_;
    Console console_;
    Framebuffer framebuffer_;
    MouseDriver mouse_;

  private:
    bool outputFinished_ = false;
    std::function<void()> waitNotice_;
};

}  // namespace ehoardy::platform
