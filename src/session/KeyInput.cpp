// The key input: polls the keyboard, the mouse and the clock, counts the caller's minutes
// down, and ends idle runs and runs out of time.
#include "session/KeyInput.h"

#include <cmath>

#include "rules/SelectionMoves.h"
#include "session/GameBoard.h"
#include "session/Run.h"
#include "shared/Text.h"
#include "trap/ErrorTrap.h"

namespace ehoardy::session {

namespace {

constexpr int idleMinuteChanges = 4;
constexpr char altM = 50;
// A wait without a time limit looks at the window again this often, though any event wakes
// it at once.
constexpr int untimedLookMs = 1000;

// The sleep for `seconds` of the clock to pass; a millisecond over, so that the reading after
// it is past them.
int millisecondsUntil(double seconds) {
    return static_cast<int>(std::ceil(seconds * 1000.0)) + 1;
}

// The minute digits can change only at a whole second.
int millisecondsToNextSecond(const platform::ClockReading& now) {
    return millisecondsUntil(1.0 -
                             (now.secondsSinceMidnight - std::floor(now.secondsSinceMidnight)));
}

// The caller is gone: the window closed or the board ended the node (SIGHUP, SIGTERM), as
// the platform answers, or nothing can ever be typed.
bool callerGone(Run& run) {
    return run.platform.leaveRequested() || run.platform.keyboardClosed();
}

void sayInactivity(Run& run) {
    std::string text = "No action for 3+ min! Exiting game.";
    if (run.league.callerRecord.gamesToday > 0) text += " Game forfeited.";
    message(run, text);
}

void sayOutOfTime(Run& run) {
    message(run, "Sorry, you're out of time!");
    waitSeconds(run, 3);
}

void switchMouse(Run& run) {
    if (run.keys.mouseOn) {
        run.keys.mouseOn = false;
        run.pointer.hide();
        run.pointer.switched(false);
    } else if (run.keys.mouseAvailable) {
        hideSelectionFrame(run);
        run.keys.mouseOn = true;
        run.pointer.show();
        run.pointer.switched(true);
    }
}

}  // namespace

std::string waitForKey(Run& run, bool boardShown) {
    int idle = idleMinuteChanges;
    for (;;) {
        // The run ends as when the caller leaves.
        leaveIfCallerGone(run);
        platform::ClockReading now = run.platform.readClock();
        std::string minute = now.timeOfDay().substr(3, 2);
        if (minute != run.keys.minuteMark) {
            run.keys.minuteMark = minute;
            --run.caller.info.minutesLeft;
            if (boardShown)
                showMinutes(run);
            else
                showStatusMinutes(run);
            if (--idle == 0) {
                sayInactivity(run);
                throw CallerLeaves{};
            }
            if (run.caller.info.minutesLeft < 1) {
                sayOutOfTime(run);
                throw CallerLeaves{};
            }
        }
        if (run.keys.mouseOn) {
            PointerReading m = run.pointer.read();
            if (m.buttons > 0) {
                clicked(run, m.click);
                run.platform.trace().key(run.keys.lastKey);
                return run.keys.lastKey;
            }
        }
        run.keys.lastKey = run.platform.readKey();
        if (!run.keys.lastKey.empty()) break;
        run.platform.waitForEvent(millisecondsToNextSecond(now));
    }
    run.keys.lastKey = upperAscii(run.keys.lastKey);
    if (run.keys.lastKey.size() > 1 && run.keys.lastKey.back() == altM) switchMouse(run);
    run.platform.trace().key(run.keys.lastKey);
    return run.keys.lastKey;
}

void clicked(Run& run, const rules::Click& click) {
    if (auto key = rules::clickKey(click, run.game)) run.keys.lastKey = *key;
}

std::string waitAnyKey(Run& run) {
    std::string key;
    while ((key = run.platform.readKey()).empty()) {
        if (callerGone(run)) return {};
        run.platform.untimedWait();
        run.platform.waitForEvent(untimedLookMs);
    }
    run.keys.lastKey = upperAscii(key);
    run.platform.trace().key(run.keys.lastKey);
    return run.keys.lastKey;
}

void waitSeconds(Run& run, int seconds) {
    double start = run.platform.secondsSinceMidnight();
    for (;;) {
        double elapsed = run.platform.secondsSinceMidnight() - start;
        if (elapsed < 0) elapsed += 86400.0;
        if (elapsed >= seconds) return;
        if (run.platform.leaveRequested()) return;
        run.platform.waitForEvent(millisecondsUntil(seconds - elapsed));
    }
}

void leaveIfCallerGone(Run& run) {
    if (callerGone(run)) throw CallerLeaves{};
}

void pauseInGame(Run& run, int seconds) {
    waitSeconds(run, seconds);
    leaveIfCallerGone(run);
}

void showMinutes(Run& run) {
    run.board.minutes(run.caller.info.minutesLeft);
}

void showStatusMinutes(Run& run) {
    run.screens.statusMinutes(run.caller.info.minutesLeft);
}

}  // namespace ehoardy::session
