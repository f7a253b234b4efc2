// The caller's line of the remote edition: what the caller types comes in, the screen goes
// out, and a line that drops says so.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/line/TerminalSize.h"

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
    // The caller's terminal's size as the line knows it (a telnet client's NAWS, a terminal's
    // window); nothing when it does not.
    virtual std::optional<TerminalSize> terminalSize() const { return std::nullopt; }
    // The descriptor the caller's output is written on; -1 when there is none.
    virtual int outputDescriptor() const { return -1; }
};

// How long one write may wait on a line that takes nothing before the line counts as dropped.
constexpr int defaultWriteBoundMs = 2000;

// True when the handle is a connected stream socket of this process (a DOOR32.SYS telnet
// handle that a board passed on): not a listening socket, and one with a peer. Boards that
// run their doors on standard I/O write -1 or a stale number; a board's own listening socket
// would end the run at once with nothing said.
bool isConnectedStreamSocket(int handle);

// Which line the caller is on, as the sysop's HOARDY_LINE says: by the handle's test (unset or
// empty), standard input and output (`stdio`), or the socket (`socket`), for boards that pass
// a live socket and a terminal at once.
enum class LineChoice { byHandle, standardIo, socket };
constexpr const char* lineChoiceVariable = "HOARDY_LINE";
// The choice a setting names, in either case; nothing for any other text.
std::optional<LineChoice> lineChoiceNamed(std::string_view setting);
// HOARDY_LINE of the process; byHandle when it names no choice (the remote edition refuses
// such a setting at its start).
LineChoice lineChoiceFromProcess();
// Whether the caller is on the socket `handle`: a connected stream socket of this process,
// unless the choice is standard I/O.
bool callerOnSocket(int handle, LineChoice choice);

// The socket of `socketHandle` with the telnet protocol when the caller is on it
// (`callerOnSocket`), else standard input and output (standard input in raw mode while it is
// a terminal); nothing when the choice is the socket and `socketHandle` is no connected stream
// socket.
std::unique_ptr<CallerLine> openCallerLine(int socketHandle,
                                           LineChoice choice = LineChoice::byHandle,
                                           int writeBoundMs = defaultWriteBoundMs);

}  // namespace ehoardy::platform::line
