// Keys and lines from the terminal the program was started from (standard input).
#pragma once

#include <deque>
#include <optional>
#include <string>

namespace ehoardy::platform::real {

class TerminalInput {
  public:
    TerminalInput();
    ~TerminalInput();
    TerminalInput(const TerminalInput&) = delete;
    TerminalInput& operator=(const TerminalInput&) = delete;

    // A key if one was typed, without waiting.
    std::string readKey();
    // Waits up to `waitMs` for new input to arrive, whether or not keys are already waiting.
    void waitForInput(int waitMs);
    // One line, waiting for it; empty optional when standard input is closed.
    std::optional<std::string> readLine();
    // Whether the terminal itself shows what is typed on a line.
    bool echoesLines() const { return isTerminal_; }
    bool closed() const { return closed_; }

  private:
    void keyMode(bool on);
    bool readAvailable();
    std::optional<std::string> decodeKey();

    bool isTerminal_ = false;
    bool inKeyMode_ = false;
    bool closed_ = false;
    std::string bytes_;
    bool savedValid_ = false;
    alignas(8) unsigned char saved_[128]{};  // the terminal's settings, restored at the end
};

}  // namespace ehoardy::platform::real
