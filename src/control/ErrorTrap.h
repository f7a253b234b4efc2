// The one program-wide error trap: every file, device and screen step runs inside `guarded`
// with the number of its section; a failure is retried, skipped, or logged and fatal.
#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

#include "platform/Failure.h"

namespace ehoardy::control {

struct Run;

// The error trap's part of a run.
struct TrapState {
    int16_t retryCount = 0;  // "Permission denied" failures of the whole run
    bool inErrorTrap = false;
};

enum class ErrorAction { fatal = 0, retry = 1, skip = 2 };

// The log's text for an error number ("Untrapped" for numbers it does not know).
std::string_view errorText(int errorNumber);

// Classifies a failure and writes the log record where one is due.
ErrorAction logError(Run& run, int errorNumber, int section);

// Returns Retry or Skip; every other outcome (the hand-off of a console that cannot show
// the graphics mode, the fatal end) does not return.
ErrorAction errorTrap(Run& run, int errorNumber, int section);

// Text on the screen that is in use: the plain text screen before the graphics mode is set,
// the graphics screen after.
void clearPlainScreen(Run& run);
void printPlain(Run& run, std::string_view text);

// Runs `step`; when it fails, the trap decides: Retry runs it again, Skip goes on after it
// (a step with a result then gives an empty one).
template <class Step>
auto guarded(Run& run, int section, Step&& step) {
    using Result = std::invoke_result_t<Step&>;
    for (;;) {
        try {
            return step();
        } catch (const platform::StepFailure& failure) {
            if (errorTrap(run, failure.errorNumber, section) == ErrorAction::skip) {
                if constexpr (std::is_void_v<Result>)
                    return;
                else
                    return Result{};
            }
        }
    }
}

}  // namespace ehoardy::control
