// The caller's line of the remote edition: what the caller types comes in, the screen goes
// out, and a line that drops says so.
#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace ehoardy::platform::line {

class CallerLine {
  public:
    virtual ~CallerLine() = default;

    // What has arrived since the last read, never waiting; empty once the line has dropped.
    virtual std::string readAvailable() = 0;
    // Waits up to `waitMs` for input; true when there is something to read or the line has
    // dropped (so the next read tells which), false when the time ran out.
    virtual bool waitForInput(int waitMs) = 0;
    // Sends the bytes. A line that takes nothing for the write bound is taken as dropped and
    // the rest is thrown away, so that a dead line never holds up the end of the run.
    virtual void write(std::string_view bytes) = 0;
    // The caller has gone: the input ended, the line hung up, or a write failed.
    virtual bool dropped() const = 0;
};

// How long one write may wait on a line that takes nothing before the line counts as dropped.
constexpr int defaultWriteBoundMs = 2000;

// True when the handle is a connected stream socket of this process (a DOOR32.SYS telnet
// handle that a board passed on): not a listening socket, and one with a peer. Boards that
// run their doors on standard I/O write -1 or a stale number; a board's own listening socket
// would end the run at once with nothing said.
bool isConnectedStreamSocket(int handle);

// The socket of `socketHandle` with the telnet protocol when it is a connected stream socket
// of this process, else standard input and output (standard input in raw mode while it is a
// terminal).
std::unique_ptr<CallerLine> openCallerLine(int socketHandle,
                                           int writeBoundMs = defaultWriteBoundMs);

}  // namespace ehoardy::platform::line
