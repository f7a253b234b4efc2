// The caller's screen as lines of plain text, for a terminal that takes no codes: what
// changed since the last lines sent. The board is its values in a few lines (the day's
// counters, the minutes, the turn and scores, the dice as a 3 by 3 block of digits, the
// message line, which holds the prompt); the other screens are their rows of text.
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
    // change above it).
    std::vector<std::string> update(const RemoteScreen& screen);

  private:
    std::map<std::string, std::vector<std::string>> sent_;
    int screenNumber_ = -1;
};

// A line's bytes: its characters in the character set, control codes as their printable
// look-alikes, then CR LF.
std::string plainBytes(std::string_view line, CharacterSet characters);

}  // namespace ehoardy::remote
