// The harness of the scripted mode: keeps its place in the script, delivers keys, lines and
// clicks when the program reads them, runs the virtual clock, takes shots, injects failures.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Clock.h"
#include "platform/Framebuffer.h"
#include "platform/MouseDriver.h"
#include "platform/script/Script.h"

namespace ehoardy::platform::script {

// Milliseconds of the virtual clock, counted from 1970-01-01 00:00:00 of the local calendar.
using VirtualMs = int64_t;

// "YYYY-MM-DD hh:mm:ss"; empty optional when the text is not of that form.
std::optional<VirtualMs> parseClockStart(std::string_view text);
ClockReading clockAt(VirtualMs ms);
// The virtual time in the form of a clock start, "YYYY-MM-DD hh:mm:ss" (the milliseconds left
// off).
std::string clockStartText(VirtualMs ms);

// What arrives on the caller's line of the remote edition: bytes, or the line's end.
struct Arrival {
    std::string bytes;
    bool hangup = false;
};

class ScriptRunner {
  public:
    static constexpr VirtualMs pollMs = 10;
    static constexpr VirtualMs runLimitMs = 48LL * 3600 * 1000;

    // Throws ScriptError when a nomouse line comes after the first input line. The script
    // goes on from the line numbered `startLine` (a run started by the hand-off goes on where
    // the run before it stopped).
    ScriptRunner(std::vector<ScriptLine> lines, VirtualMs start, std::string shotsFolder,
                 const Framebuffer& frame, MouseDriver& mouse, int startLine = 1);

    // One poll: the clock moves on, and the script goes on as far as it can. Throws
    // HarnessStop after 48 virtual hours.
    void poll();
    VirtualMs now() const { return now_; }
    ClockReading clock() const { return clockAt(now_); }

    // The program showed this text (a text, ptext or console event).
    void shown(std::string_view text);

    // Input the script has for the program now; each call delivers at most one.
    std::string takeKey();
    std::optional<std::string> takeLine();
    MouseReading readMouse();
    // The remote edition's input: the bytes of one key of a key line, of a type line or of a
    // bytes line, or a hangup. Click lines are passed over: the caller's line has no mouse.
    std::optional<Arrival> takeArrival();
    // The local edition's hang-up: true once, when a hangup line is the next input.
    bool takeHangUp();

    // The number of the line after the last one whose input was delivered or whose until was
    // met, every line of the script counted: where a run started in place of this one goes on.
    int resumeLine() const { return resumeLine_; }
    // A shot writes the frame as a PNG, unless another picture is given here (the remote
    // edition's caller's screen); the writer says whether the file was written.
    void setShotWriter(std::function<bool(const std::string& path)> writer) {
        shotWriter_ = std::move(writer);
    }

    bool mousePresent() const { return mousePresent_; }
    bool exhausted() const { return position_ >= lines_.size(); }
    std::optional<double> nextDraw();
    // Each call is one file step of the run: counted, and made to fail by a `fail` line for
    // its kind and file or a `failstep` line for its number.
    std::optional<int> injectedFailure(FileOp op, std::string_view name);
    // The number of the file step last counted, from 1.
    int stepNumber() const { return stepNumber_; }
    bool tracingSteps() const { return tracingSteps_; }
    // A `killstep` line ends the run just before this step; a `stopstep` line halts it there
    // until it is continued.
    bool killsAt(int step) const;
    bool stopsAt(int step) const;

  private:
    struct Failure {
        FileOp op;
        std::string name;
        int err;
        int remaining;
    };

    void advance();
    bool untilMet(const std::string& text);
    void takeShot(const std::string& file) const;
    void delivered();
    bool untilAhead() const;

    std::vector<ScriptLine> lines_;
    // For each line, whether an until line stands at it or after it.
    std::vector<bool> untilAtOrAfter_;
    size_t position_ = 0;
    size_t keyIndex_ = 0;
    VirtualMs start_;
    VirtualMs now_;
    std::optional<VirtualMs> waitDeadline_;
    std::string shotsFolder_;
    const Framebuffer& frame_;
    MouseDriver& mouse_;
    bool mousePresent_ = true;
    std::vector<std::string> shownSinceUntil_;
    size_t shownChecked_ = 0;
    std::vector<double> draws_;
    size_t drawAt_ = 0;
    std::vector<Failure> failures_;
    int stepNumber_ = 0;
    std::vector<std::pair<int, int>> stepFailures_;  // step number, errno
    std::vector<int> killSteps_;
    std::vector<int> stopSteps_;
    bool tracingSteps_ = false;
    int resumeLine_ = 1;
    std::function<bool(const std::string& path)> shotWriter_;
};

}  // namespace ehoardy::platform::script
