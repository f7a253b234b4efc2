// The platform of the remote edition: the caller's line is its keyboard and its screen, there
// is no mouse and no window. Two back-ends: the real line with the real clock, and the
// scripted mode's (script/ScriptedLinePlatform).
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Platform.h"
#include "platform/line/CallerLine.h"
#include "platform/line/LineStream.h"

namespace ehoardy::platform::line {

class LinePlatform : private LineStream, public Platform {
  public:
    // The plain text screen (the console) is written on the line too.
    explicit LinePlatform(std::unique_ptr<CallerLine> line)
        : LineStream(std::move(line)), Platform(stream()) {}

    // Sends the screen's bytes to the caller.
    void send(std::string_view bytes) { line().write(bytes); }
    // The terminal's mouse reports on or off (platform/line/MouseReports); a switch to the
    // state they are in sends nothing. They are switched off again at the end of the run.
    void switchMouseReports(bool on);
    bool mouseReportsOn() const { return mouseReportsOn_; }
    // The caller's terminal's size as the line reports it now (NAWS on a socket, the window of
    // a terminal); nothing when it does not.
    std::optional<TerminalSize> callerTerminalSize() const { return line().terminalSize(); }
    // Called before every read of the keys and every wait, so that what was drawn reaches
    // the caller before the program waits for an answer or lets time pass.
    void setBeforeWait(std::function<void()> beforeWait) { beforeWait_ = std::move(beforeWait); }
    // Called once at the run's end, after the last flush, for the session's last bytes.
    void setAtEnd(std::function<void()> atEnd) { atEnd_ = std::move(atEnd); }
    // The scripted mode's `shot` writes the caller's screen with this; nothing elsewhere.
    virtual void setShotWriter(const std::function<bool(const std::string& path)>& /*writer*/) {}

    // Keys until Enter, Backspace taking the last one back; nothing once the line dropped.
    std::optional<std::string> readLine() override;

    // No driver: the caller's terminal reports its mouse in the keys' bytes, and `mouseRead`
    // gives the pointer as those reports left it, in the terminal's rows and columns.
    bool mouseDriverInstalled() override { return false; }
    bool setGraphicsMode() override { return true; }
    // The remote edition starts no other program.
    int startProgram(const std::string& path) override;

  protected:
    // The last screen and the session's last bytes reach the caller, then the plain text
    // screen's last text.
    void endOutput() override;
    void beforeWait() {
        if (beforeWait_) beforeWait_();
    }
    CallerLine& callerLine() { return line(); }
    // The line dropped or the caller hung up: traced once.
    void noteHangUp();

  private:
    std::function<void()> beforeWait_;
    std::function<void()> atEnd_;
    bool hangUpTraced_ = false;
    bool mouseReportsOn_ = false;
};

}  // namespace ehoardy::platform::line
