// The error trap and the error log "ehoerror.log".
#include "trap/ErrorTrap.h"

#include <string>

#include "platform/RunEnd.h"
#include "shared/Text.h"

namespace ehoardy::trap {

namespace {

constexpr const char* errorLogName = "ehoerror.log";
constexpr int permissionRetries = 8;
constexpr const char* noDisplayLine =
    "No graphics display was found: the game goes on in this terminal.";

}  // namespace

// A failure inside the trap itself (the log cannot be written, the remote edition cannot be
// started) ends the program at once.
void ErrorTrap::endAtOnce(std::string_view why) {
    if (!why.empty()) platform_.console().write(why, 7, 0, true);
    throw platform::RunEnd{0};
}

void ErrorTrap::writeLogRecord(int errorNumber, Section section) {
    platform::ClockReading now = platform_.readClock();
    std::string record;
    auto line = [&](std::string_view text) {
        record += text;
        record += "\r\n";
    };
    line(now.date() + " " + now.timeOfDay());
    line(std::string(error_number::errorText(errorNumber)) + " error #" + numberText(errorNumber) +
         " occured after line" + numberText(sectionNumber(section)));
    line("Last filename accessed = " + files_.lastFileName());
    line("Current player: " + caller_.fullName);
    line("Logged onto port:" + numberText(caller_.comPort));
    line("Baud Rate: " + caller_.connection);
    line(std::string(40, '-'));
    try {
        platform::File log = files_.append(errorLogName, platform::Links::refuse);
        log.write(record);
    } catch (const platform::StepFailure&) {
        endAtOnce("The error log ehoerror.log cannot be written.");
    }
}

ErrorAction ErrorTrap::log(int errorNumber, Section section) {
    using namespace platform::error_number;
    if (errorNumber == permissionDenied) {
        ++retryCount_;
        if (retryCount_ <= permissionRetries) {
            host_.waitSeconds(1);
            return ErrorAction::retry;
        }
    }
    ErrorAction action = ErrorAction::fatal;
    if (errorNumber == inputPastEnd && section == Section::configuration) {
        host_.printPlain("Info in HOCONFIG.DTA is incomplete.");
        host_.printPlain("Please re-run the DEVUZUZ.EXE program again.");
        host_.printPlain("");
        host_.waitSeconds(2);
    } else if (errorNumber == fileNotFound && section == Section::hallOfFameOpen) {
        // Only a file that is really not there is made: an open that failed for another
        // reason must not empty the history.
        try {
            files_.createIfMissing(files_.lastFileName());
        } catch (const platform::StepFailure&) {
            endAtOnce("The file " + files_.lastFileName() + " cannot be created.");
        }
        return ErrorAction::retry;
    } else if (errorNumber == fileNotFound && section == Section::rolloverEntry) {
        return ErrorAction::skip;
    } else if (errorNumber == diskNotReady) {
        host_.printPlain("Disk Not Ready, cannot write to HoError.Log. Aborting game...");
        return ErrorAction::fatal;
    }
    writeLogRecord(errorNumber, section);
    return action;
}

ErrorAction ErrorTrap::handle(int errorNumber, Section section, std::string_view detail) {
    if (inTrap_) endAtOnce("A second failure while handling an error.");
    lastFailure_ = {errorNumber, section, std::string(detail)};
    struct Inside {
        bool& inTrap;
        explicit Inside(bool& flag) : inTrap(flag) { inTrap = true; }
        ~Inside() { inTrap = false; }
    } inside(inTrap_);

    if (errorNumber == platform::error_number::illegalFunctionCall &&
        section == Section::graphicsMode) {
        // No graphics screen here: the console caller plays the remote edition instead, on
        // this terminal. One plain line says why the window does not open.
        host_.printPlain(noDisplayLine);
        try {
            host_.writeHandOff();
        } catch (const platform::StepFailure&) {
            endAtOnce("The hand-off file horemote.dta cannot be written.");
        }
        host_.startRemoteEdition();  // says so on the terminal when it cannot start
        endAtOnce("");
    }
    ErrorAction action = log(errorNumber, section);
    if (action != ErrorAction::fatal) return action;
    if (!host_.hasScreen()) throw platform::RunEnd{1};
    host_.clearPlain();
    host_.printPlain("An unrecoverable error has occured!");
    platform_.console().bell();
    host_.waitSeconds(3);
    // Files are closed as they go out of scope while the run unwinds to the entry.
    throw platform::RunEnd{0};
}

}  // namespace ehoardy::trap
