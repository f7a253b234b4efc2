// The plain text screen, with colours as ANSI SGR codes when it is a terminal.
#include "platform/Console.h"

#include <unistd.h>

#include <utility>

namespace ehoardy::platform {

namespace {
// The text colours 0 to 7 in the PC order, as SGR colour numbers.
constexpr int sgrColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};
}  // namespace

Console::Console(Trace& trace, std::FILE* out) : trace_(trace), out_(out) {
    ansi_ = isatty(fileno(out)) != 0;
}

void Console::used() {
    if (firstUse_) std::exchange(firstUse_, nullptr)();
}

void Console::colour(int foreground, int background) {
    if (screen_ != nullptr) {
        screen_->setColour(foreground, background);
        return;
    }
    if (!ansi_) return;
    int fg = sgrColour[foreground & 7] + ((foreground & 8) ? 90 : 30);
    int bg = sgrColour[background & 7] + 40;
    std::fprintf(out_, "\x1b[0;%d;%dm", fg, bg);
}

void Console::write(std::string_view text, int foreground, int background, bool lineEnd) {
    used();
    if (copy_) copy_(std::string(text) + (lineEnd ? "\r\n" : ""));
    colour(foreground, background);
    pending_ += text;
    hasPending_ = true;
    if (screen_ != nullptr) {
        screen_->write(text);
        if (lineEnd) {
            screen_->newLine();
            tracePending();
        }
        return;
    }
    std::fwrite(text.data(), 1, text.size(), out_);
    if (lineEnd) {
        if (ansi_) std::fputs("\x1b[0m", out_);
        std::fputc('\n', out_);
        tracePending();
    }
    std::fflush(out_);
}

void Console::tracePending() {
    // What was written on the line after its first part was traced (at an input) is traced
    // on its own when the line ends.
    if (hasPending_ && (!pendingTraced_ || pending_.size() > tracedLength_))
        trace_.console(pending_.substr(pendingTraced_ ? tracedLength_ : 0));
    pending_.clear();
    hasPending_ = false;
    pendingTraced_ = false;
    tracedLength_ = 0;
}

void Console::beforeInput() {
    used();
    if (hasPending_ && (!pendingTraced_ || pending_.size() > tracedLength_)) {
        trace_.console(pending_.substr(pendingTraced_ ? tracedLength_ : 0));
        pendingTraced_ = true;
        tracedLength_ = pending_.size();
    }
}

void Console::echoInput(std::string_view line, bool terminalEchoed) {
    beforeInput();
    if (screen_ != nullptr) {
        if (!terminalEchoed) screen_->write(line);
        screen_->newLine();
    } else if (!terminalEchoed) {
        std::fwrite(line.data(), 1, line.size(), out_);
        std::fputc('\n', out_);
    }
    if (ansi_ && screen_ == nullptr) std::fputs("\x1b[0m", out_);
    std::fflush(out_);
    trace_.input(line);
    pending_.clear();
    hasPending_ = false;
    pendingTraced_ = false;
    tracedLength_ = 0;
}

void Console::clear() {
    used();
    tracePending();
    if (screen_ != nullptr) {
        screen_->clear();
        return;
    }
    if (ansi_) std::fputs("\x1b[0m\x1b[2J\x1b[H", out_);
    std::fflush(out_);
}

void Console::bell() {
    used();
    if (copy_) copy_("\a");
    // The window has no speaker of its own.
    if (screen_ != nullptr) return;
    std::fputc('\a', out_);
    std::fflush(out_);
}

void Console::finish() {
    tracePending();
    if (ansi_ && screen_ == nullptr) std::fputs("\x1b[0m", out_);
    std::fflush(out_);
}

}  // namespace ehoardy::platform
