// Raw mode on the caller's terminal while the remote edition runs, put back on every end.
#pragma once

namespace ehoardy::platform::line {

// Raw mode: no echo, no line buffering, no signals from Ctrl+C and the like, and the bytes as
// typed (no CR to LF, no flow control); the output settings are left as they were, so lines
// the program writes look as before. Nothing is done to a descriptor that is not a terminal.
class RawTerminal {
  public:
    explicit RawTerminal(int fd);
    ~RawTerminal() { restore(); }
    RawTerminal(const RawTerminal&) = delete;
    RawTerminal& operator=(const RawTerminal&) = delete;

    bool active() const { return active_; }
    // Puts the settings back (again a no-op once done).
    void restore();

    // Puts back the settings of the terminal in raw mode, if any, with async-signal-safe calls
    // only, for the path of a signal handler that ends the program.
    static void restoreAfterSignal() noexcept;

  private:
    int fd_ = -1;
    bool active_ = false;
    alignas(8) unsigned char saved_[128] = {};
};

// From now on the signals that end the program without its closing steps (SIGINT, SIGQUIT,
// SIGABRT) switch the terminal's mouse reports off and put the terminal's settings back first
// and then end it as they would have.
// SIGHUP and SIGTERM are the caller leaving, which ends the run through its closing steps
// (platform/Signals).
void restoreTerminalOnDeadlySignals();

}  // namespace ehoardy::platform::line
