// What crosses the start of the remote edition beside the hand-off file: the caller's telnet
// socket (HOARDY_SOCKET), the caller's terminal as the drop file described it
// (HOARDY_CALLER_CHARSET, HOARDY_CALLER_SIZE) and the descriptor of the hand-off's lock
// (HOARDY_HANDOFF_LOCK).
#pragma once

#include <string>
#include <string_view>

namespace ehoardy::platform::line {

constexpr const char* socketVariable = "HOARDY_SOCKET";
constexpr const char* handOffLockVariable = "HOARDY_HANDOFF_LOCK";
constexpr const char* callerCharsetVariable = "HOARDY_CALLER_CHARSET";
constexpr const char* callerSizeVariable = "HOARDY_CALLER_SIZE";

// The caller's terminal as the drop file described it: the character set's name (empty when
// it named none) and the size in columns and rows (0 when not known).
struct HandedTerminal {
    std::string charset;
    int columns = 0;
    int rows = 0;
};

// Before the start of the remote edition: when `handle` is a connected stream socket of this
// process (and HOARDY_LINE does not say standard I/O), it is kept open across the start and
// named in HOARDY_SOCKET; otherwise the variable is removed, so that none inherited from the
// board can name a stale descriptor.
void passSocketToRemoteEdition(int handle);
// In the remote edition: the socket HOARDY_SOCKET names, or -1 (standard input and output).
int socketFromHandOff();
// Before the start of the remote edition: the terminal named in HOARDY_CALLER_CHARSET and
// HOARDY_CALLER_SIZE ("COLUMNSxROWS"), each variable removed where there is nothing to name,
// so that none inherited from the board can describe another caller's terminal.
void passCallerTerminalToRemoteEdition(const HandedTerminal& terminal);
// In the remote edition: the terminal the variables name; a size that is not two numbers of 1
// or more is none.
HandedTerminal callerTerminalFromHandOff();
// In the remote edition, once the hand-off file is read: the descriptor HOARDY_HANDOFF_LOCK
// names is closed, which lets the next caller's hand-off go on. Nothing when it is not set;
// the standard descriptors are never closed.
void releaseHandOffLock();

}  // namespace ehoardy::platform::line
