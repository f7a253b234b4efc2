// Setting the caller's terminal to raw mode and back.
#include "platform/line/RawTerminal.h"

#include "platform/line/MouseReports.h"

#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace ehoardy::platform::line {

static_assert(sizeof(termios) <= 128, "room for the terminal settings");

namespace {

// The one terminal the signal path puts back: the settings are written before the descriptor
// is published, and the descriptor taken back before the settings could change.
termios signalSettings{};
std::atomic<int> signalFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "safe to read in a signal handler");

void restoreAndEnd(int signal) {
    switchMouseReportsOffAtOnce();
    RawTerminal::restoreAfterSignal();
    // SA_RESETHAND put the default action back: the signal ends the program as it would have.
    std::raise(signal);
}

}  // namespace

RawTerminal::RawTerminal(int fd) : fd_(fd) {
    termios settings{};
    if (isatty(fd) == 0 || tcgetattr(fd, &settings) != 0) return;
    std::memcpy(saved_, &settings, sizeof settings);
    termios raw = settings;
    raw.c_iflag &= static_cast<tcflag_t>(~(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON));
    raw.c_lflag &= static_cast<tcflag_t>(~(ECHO | ECHONL | ICANON | ISIG | IEXTEN));
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    if (tcsetattr(fd, TCSANOW, &raw) != 0) return;
    active_ = true;
    if (signalFd.load() < 0) {
        signalSettings = settings;
        signalFd.store(fd);
    }
}

void RawTerminal::restore() {
    if (!active_) return;
    int expected = fd_;
    signalFd.compare_exchange_strong(expected, -1);
    termios settings{};
    std::memcpy(&settings, saved_, sizeof settings);
    // TCSANOW: waiting for the output to drain could hang on a line that takes nothing.
    tcsetattr(fd_, TCSANOW, &settings);
    active_ = false;
}

void RawTerminal::restoreAfterSignal() noexcept {
    int fd = signalFd.exchange(-1);
    if (fd >= 0) tcsetattr(fd, TCSANOW, &signalSettings);
}

void restoreTerminalOnDeadlySignals() {
    struct sigaction action {};
    action.sa_handler = restoreAndEnd;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGINT, SIGQUIT, SIGABRT})
        sigaction(signal, &action, nullptr);
}

}  // namespace ehoardy::platform::line
