// What the local edition's caller is told on the caller's own line: that a step waits for
// another node, and, for a DOOR32.SYS telnet caller, whatever the plain text screen says until
// the hand-off (the door's own output is not that caller's line).
#pragma once

namespace ehoardy::session {

class Run;

// Held for the program's run: sets the platform's notices up, and lets them go at its end.
class CallerNotices {
  public:
    explicit CallerNotices(Run& run);
    ~CallerNotices();
    CallerNotices(const CallerNotices&) = delete;
    CallerNotices& operator=(const CallerNotices&) = delete;

  private:
    Run& run_;
};

}  // namespace ehoardy::session
