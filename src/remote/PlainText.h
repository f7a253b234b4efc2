// The caller's screen as lines of plain text, for a terminal that takes no codes: what
// changed since the last lines sent. The board is its values in a few lines (the day's
// counters, the minutes, the turn and scores, the points, the dice as a 3 by 3 block of
// digits, the message line, which holds the prompt); the other screens are their rows of
// text. No line is wider than 79 columns, so that none wraps on an 80-column terminal.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "remote/RemoteScreen.h"
#include "remote/TerminalEncoder.h"

namespace ehoardy::remote {

// A die in the block: its digit, "*" after a selected one, "." for a die set aside, and
// the keyboard selection in brackets.
std::string plainDie(const DieShown& die, bool chosen);

class PlainText {
  public:
    // The lines to send now, in screen order: on a new screen all of it (a page's status
    // line first), else each part whose text changed (a page's prompt row again with any
    // change above it). With `messageShown` the board's message has just been shown, and is
    // printed whether or not it is the one printed last.
    std::vector<std::string> update(const RemoteScreen& screen, bool messageShown = false);

  private:
    std::map<std::string, std::vector<std::string>> sent_;
    int screenNumber_ = -1;
};

// The widest line printed: a line of 80 columns wraps (or leaves a blank line) on an
// 80-column terminal.
constexpr size_t widestPlainLine = 79;

// A line as lines of at most `widestPlainLine` columns: its leading blanks give way first,
// then it is broken at its last blank that fits (or at the width), the rest on the next line.
std::vector<std::string> fittedLines(std::string line);

// A line's bytes: its text's (`textBytes`: its characters in the character set, control codes
// as their printable look-alikes), then CR LF.
std::string plainBytes(std::string_view line, CharacterSet characters);

}  // namespace ehoardy::remote
