// Signal dispositions of the program and the hang-up flag.
#include "platform/Signals.h"

#include <csignal>

namespace ehoardy::platform {

namespace {

volatile std::sig_atomic_t hangUpSeen = 0;

void noteHangUp(int /*signal*/) {
    hangUpSeen = 1;
}

void setAction(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    // Interrupted system calls go on: every file step retries EINTR anyway, and a wait for
    // input sees the flag at its next poll.
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

}  // namespace

void ignoreFileSizeAndPipeSignals() {
    setAction(SIGXFSZ, SIG_IGN);
    setAction(SIGPIPE, SIG_IGN);
}

void watchForHangUp() {
    setAction(SIGHUP, noteHangUp);
    setAction(SIGTERM, noteHangUp);
}

bool callerLeft() {
    return hangUpSeen != 0;
}

void clearCallerLeft() {
    hangUpSeen = 0;
}

}  // namespace ehoardy::platform
