// The one program-wide error trap: every file, device and screen step runs inside `guarded`
// with its section of the log; a failure is retried, skipped, or logged and fatal. Steps that
// must run whole (under a lock) run inside `guardedWhole`.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Failure.h"
#include "platform/Files.h"
#include "platform/Platform.h"
#include "rules/CallerInfo.h"
#include "shared/ErrorNumbers.h"

namespace ehoardy::trap {

enum class ErrorAction { fatal = 0, retry = 1, skip = 2 };

// A failure inside a step that runs whole, carried out of it with the section of the part that
// failed, so that the whole step ends (its lock let go, its files closed) before the trap
// answers; no other node waits for the trap's pauses.
struct DeferredFailure {
    int errorNumber = 0;
    Section section = Section::unnumbered;
    std::string detail;
};

// What the trap needs of the program around it: the plain text screen for its messages (the
// console before the graphics screen is set up, the front-end's screen after), its waits,
// and the hand-off of a console caller whose screen cannot show the graphics mode.
class TrapHost {
  public:
    virtual ~TrapHost() = default;
    virtual void clearPlain() = 0;
    virtual void printPlain(std::string_view text) = 0;
    virtual void waitSeconds(int seconds) = 0;
    // Writes the hand-off file; fails as a file step does.
    virtual void writeHandOff() = 0;
    // Starts the remote edition in place of this program; returns only when it cannot.
    virtual void startRemoteEdition() = 0;
    // A program without a screen (the league tool) has nobody to show the fatal message to or
    // to wait for: its fatal end comes right after the log record, and its entry says what
    // failed, from `ErrorTrap::lastFailure`.
    virtual bool hasScreen() const { return true; }
};

class ErrorTrap {
  public:
    // The log record names the caller and the file the files last reached.
    ErrorTrap(platform::Platform& platform, platform::Files& files, const rules::CallerInfo& caller,
              TrapHost& host)
        : platform_(platform), files_(files), caller_(caller), host_(host) {}
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Returns Retry or Skip; every other outcome (the hand-off of a console that cannot show
    // the graphics mode, the fatal end) does not return. `detail` says what failed in words.
    ErrorAction handle(int errorNumber, Section section, std::string_view detail = {});
    // Classifies a failure and writes the log record where one is due.
    ErrorAction log(int errorNumber, Section section);

    // "Permission denied" failures of the whole run.
    int16_t retryCount() const { return retryCount_; }

    // A whole step is running: the guards inside it carry their failures out of it.
    bool deferring() const { return wholeSteps_ > 0; }

    // The failure the trap last handled.
    const DeferredFailure& lastFailure() const { return lastFailure_; }

  private:
    friend class WholeStep;
    [[noreturn]] void endAtOnce(std::string_view why);
    void writeLogRecord(int errorNumber, Section section);

    platform::Platform& platform_;
    platform::Files& files_;
    const rules::CallerInfo& caller_;
    TrapHost& host_;
    int16_t retryCount_ = 0;
    bool inTrap_ = false;
    int wholeSteps_ = 0;
    DeferredFailure lastFailure_;
};

// While it lives, the trap's guards defer their failures.
class WholeStep {
  public:
    explicit WholeStep(ErrorTrap& trap) : trap_(trap) { ++trap_.wholeSteps_; }
    ~WholeStep() { --trap_.wholeSteps_; }
    WholeStep(const WholeStep&) = delete;
    WholeStep& operator=(const WholeStep&) = delete;

  private:
    ErrorTrap& trap_;
};

// Runs `step`; when it fails, the trap decides: Retry runs it again, Skip goes on after it
// (a step with a result then gives an empty one). Inside a whole step the failure goes on
// out of it instead, with `section`.
template <class Step>
auto guarded(ErrorTrap& trap, Section section, Step&& step) {
    using Result = std::invoke_result_t<Step&>;
    for (;;) {
        try {
            return step();
        } catch (const platform::StepFailure& failure) {
            if (trap.deferring())
                throw DeferredFailure{failure.errorNumber, section, failure.detail};
            if (trap.handle(failure.errorNumber, section, failure.detail) == ErrorAction::skip) {
                if constexpr (std::is_void_v<Result>)
                    return;
                else
                    return Result{};
            }
        }
    }
}

// Runs `step` as one whole: a failure anywhere in it (in `section`, or in the section of the
// guard around the part that failed) ends all of it first, and then goes to the trap. Retry
// runs the whole step again from its start, reading everything anew; Skip ends it (a step
// with a result gives an empty one). A whole step inside another is part of the outer one.
template <class Step>
auto guardedWhole(ErrorTrap& trap, Section section, Step&& step) {
    using Result = std::invoke_result_t<Step&>;
    if (trap.deferring()) return step();
    for (;;) {
        DeferredFailure failed;
        try {
            WholeStep whole(trap);
            return step();
        } catch (const DeferredFailure& failure) {
            failed = failure;
        } catch (const platform::StepFailure& failure) {
            failed = {failure.errorNumber, section, failure.detail};
        }
        if (trap.handle(failed.errorNumber, failed.section, failed.detail) == ErrorAction::skip) {
            if constexpr (std::is_void_v<Result>)
                return;
            else
                return Result{};
        }
    }
}

}  // namespace ehoardy::trap
