// A real terminal for the remote edition's tests: a tmux server of its own on a real
// pseudo-terminal, one pane of 80 by 24, keys sent as a person types them and the screen read
// as the terminal shows it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/TempFolder.h"

namespace ehoardy::test {

class TmuxTerminal {
  public:
    // Starts `command` (run by the shell) in a pane of 80 columns by 24 rows, in `folder`.
    TmuxTerminal(const std::string& command, const std::filesystem::path& folder);
    ~TmuxTerminal();
    TmuxTerminal(const TmuxTerminal&) = delete;
    TmuxTerminal& operator=(const TmuxTerminal&) = delete;

    // Keys as tmux names them (Enter, Up, F1, C-c) or, with `literally`, the text as typed.
    void keys(const std::string& keys, bool literally = true);
    // The pane's 24 lines as the terminal shows them.
    std::string screen();
    // The same with the codes of the cells' colours and attributes (capture-pane -e).
    std::string screenWithColours();
    // The line `row` (from 1) of the screen.
    std::string row(int row);
    // Waits until `text` shows on the screen; false when it did not within `limit`.
    bool waitForScreen(const std::string& text,
                       std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits until one of `texts` shows on the screen: its index, or -1 when none did within
    // `limit`. One wait for several outcomes, so that none of them costs the others' limit.
    int waitForAnyOf(const std::vector<std::string>& texts,
                     std::chrono::milliseconds limit = std::chrono::seconds(20));
    // Waits until `shown` holds for the screen; false when it did not within `limit`.
    bool waitForScreenWhere(const std::function<bool(const std::string& screen)>& shown,
                            std::chrono::milliseconds limit = std::chrono::seconds(20));
    // The process of the pane (the command, which execs the program it runs).
    int panePid();
    // A format of the pane as tmux shows it (`#{mouse_sgr_flag}`: whether the program in it
    // asked for the mouse's reports in SGR form).
    std::string paneFormat(const std::string& format);
    // The window made `columns` by `rows`, as a caller resizing the terminal does.
    void resize(int columns, int rows);
    // Closes the pane as a hang-up does: its processes get SIGHUP and the terminal goes.
    void killPane();

  private:
    std::string tmux(const std::string& arguments);

    TempFolder socketFolder_{TempFolder::Enter::no, "ehoardy-tmux"};
    std::string socket_;
};

// Whether a process of this id still runs (a zombie of ours counts as ended).
bool processRuns(int pid);

}  // namespace ehoardy::test
