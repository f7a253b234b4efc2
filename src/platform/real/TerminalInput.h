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
    // One line, waiting for it; empty optional when standard input is closed. On a terminal
    // the line is edited here: Backspace as ^H or DEL (and the terminal's own erase
    // character) takes the last character back, the kill character the line, the
    // end-of-file character on an empty line ends the input; other control characters are
    // not taken.
    std::optional<std::string> readLine();
    // Whether the terminal itself shows what is typed on a line.
    bool echoesLines() const { return isTerminal_; }
    bool closed() const { return closed_; }

  private:
    void keyMode(bool on);
    bool readAvailable();
    std::optional<std::string> decodeKey();
    std::optional<std::string> editLine();
    // Waits for more input, at most a second (the board may end the node meanwhile).
    void waitForMore();

    bool isTerminal_ = false;
    bool inKeyMode_ = false;
    bool closed_ = false;
    std::string bytes_;
    bool savedValid_ = false;
    alignas(8) unsigned char saved_[128]{};  // the terminal's settings, restored at the end
};

}  // namespace ehoardy::platform::real
