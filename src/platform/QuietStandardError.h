// Standard error pointed at /dev/null for the length of a scope: the window system's libraries
// write lines of their own there (a missing display, a missing runtime folder) that are no
// message of the program's.
#pragma once

namespace ehoardy::platform {

class QuietStandardError {
  public:
    QuietStandardError();
    ~QuietStandardError();
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;  // the descriptor standard error had, restored at the end
};

}  // namespace ehoardy::platform
