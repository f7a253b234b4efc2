// What crosses the start of the remote edition beside the hand-off file: the DOOR32.SYS
// telnet socket (HOARDY_SOCKET) and the descriptor of the hand-off's lock
// (HOARDY_HANDOFF_LOCK).
#pragma once

namespace ehoardy::platform::line {

constexpr const char* socketVariable = "HOARDY_SOCKET";
constexpr const char* handOffLockVariable = "HOARDY_HANDOFF_LOCK";

// Before the start of the remote edition: when `handle` is a connected stream socket of this
// process, it is kept open across the start and named in HOARDY_SOCKET; otherwise the
// variable is removed, so that none inherited from the board can name a stale descriptor.
void passSocketToRemoteEdition(int handle);
// In the remote edition: the socket HOARDY_SOCKET names, or -1 (standard input and output).
int socketFromHandOff();
// In the remote edition, once the hand-off file is read: the descriptor HOARDY_HANDOFF_LOCK
// names is closed, which lets the next caller's hand-off go on. Nothing when it is not set;
// the standard descriptors are never closed.
void releaseHandOffLock();

}  // namespace ehoardy::platform::line
