// The error trap and the error log "ehoerror.log".
#include "control/ErrorTrap.h"

#include <string>

#include "control/EndOfPlay.h"
#include "control/HandOff.h"
#include "control/KeyInput.h"
#include "control/Run.h"
#include "platform/RunEnd.h"
#include "shared/Text.h"

namespace ehoardy::control {

namespace {

constexpr const char* errorLogName = "ehoerror.log";
constexpr int permissionRetries = 8;

// A failure inside the trap itself (the log cannot be written, the remote edition cannot be
// started) ends the program at once.
[[noreturn]] void endAtOnce(Run& run, std::string_view why) {
    if (!why.empty()) run.platform.console().write(why, 7, 0, true);
    throw platform::RunEnd{0};
}

void writeLogRecord(Run& run, int errorNumber, int section) {
    platform::ClockReading now = run.platform.readClock();
    std::string record;
    auto line = [&](std::string_view text) {
        record += text;
        record += "\r\n";
    };
    line(now.date() + " " + now.timeOfDay());
    line(std::string(errorText(errorNumber)) + " error #" + numberText(errorNumber) +
         " occured after line" + numberText(section));
    line("Last filename accessed = " + run.files.lastFileName());
    line("Current player: " + run.caller.info.fullName);
    line("Logged onto port:" + numberText(run.caller.info.comPort));
    line("Baud Rate: " + run.caller.info.connection);
    line(std::string(40, '-'));
    try {
        platform::File log = run.files.append(errorLogName);
        log.write(record);
    } catch (const platform::StepFailure&) {
        endAtOnce(run, "The error log ehoerror.log cannot be written.");
    }
}

}  // namespace

std::string_view errorText(int errorNumber) {
    switch (errorNumber) {
        case 5:
            return "Illegal function call";
        case 7:
            return "Out of memory";
        case 9:
            return "Subscript out of range";
        case 11:
            return "Division by zero";
        case 14:
            return "Out of string space";
        case 24:
            return "Device timeout";
        case 25:
            return "Device fault";
        case 52:
            return "Bad file name or number";
        case 53:
            return "File not found";
        case 55:
            return "File already open";
        case 57:
            return "Device I/O error";
        case 61:
            return "Disk full";
        case 62:
            return "Input past end of file";
        case 64:
            return "Bad file name";
        case 67:
            return "Too many files";
        case 68:
            return "Device unavailable";
        case 69:
            return "Communication buffer overflow";
        case 70:
            return "Permission denied";
        case 71:
            return "Disk not ready";
        case 72:
            return "Disk media bad";
        case 75:
            return "Path/File access";
        case 76:
            return "Path not found";
        default:
            return "Untrapped";
    }
}

void clearPlainScreen(Run& run) {
    if (run.graphicsMode)
        run.screens.clearPlain();
    else
        run.platform.console().clear();
}

void printPlain(Run& run, std::string_view text) {
    if (run.graphicsMode)
        run.screens.printPlain(text);
    else
        run.platform.console().write(text, 7, 0, true);
}

ErrorAction logError(Run& run, int errorNumber, int section) {
    using namespace platform::error_number;
    if (errorNumber == permissionDenied) {
        ++run.trap.retryCount;
        if (run.trap.retryCount <= permissionRetries) {
            waitSeconds(run, 1);
            return ErrorAction::retry;
        }
    }
    ErrorAction action = ErrorAction::fatal;
    if (errorNumber == inputPastEnd && section == 10) {
        printPlain(run, "Info in HOCONFIG.DTA is incomplete.");
        printPlain(run, "Please re-run the DEVUZUZ.EXE program again.");
        printPlain(run, "");
        waitSeconds(run, 2);
    } else if (errorNumber == fileNotFound && section == 300) {
        try {
            run.files.create(run.files.lastFileName());
        } catch (const platform::StepFailure&) {
            endAtOnce(run, "The file " + run.files.lastFileName() + " cannot be created.");
        }
        return ErrorAction::retry;
    } else if (errorNumber == fileNotFound && section == 54) {
        return ErrorAction::skip;
    } else if (errorNumber == diskNotReady) {
        printPlain(run, "Disk Not Ready, cannot write to HoError.Log. Aborting game...");
        return ErrorAction::fatal;
    }
    writeLogRecord(run, errorNumber, section);
    return action;
}

ErrorAction errorTrap(Run& run, int errorNumber, int section) {
    if (run.trap.inErrorTrap) endAtOnce(run, "A second failure while handling an error.");
    struct Inside {
        Run& run;
        explicit Inside(Run& r) : run(r) { run.trap.inErrorTrap = true; }
        ~Inside() { run.trap.inErrorTrap = false; }
    } inside(run);

    if (errorNumber == platform::error_number::illegalFunctionCall && section == 287) {
        // No graphics screen here: the console caller plays the remote edition instead.
        try {
            writeHandOff(run);
        } catch (const platform::StepFailure&) {
            endAtOnce(run, "The hand-off file horemote.dta cannot be written.");
        }
        startRemoteEdition(run);  // says so on the terminal when it cannot start
        endAtOnce(run, "");
    }
    ErrorAction action = logError(run, errorNumber, section);
    if (action != ErrorAction::fatal) return action;
    clearPlainScreen(run);
    printPlain(run, "An unrecoverable error has occured!");
    run.platform.console().bell();
    waitSeconds(run, 3);
    closeAndEnd(run);
}

}  // namespace ehoardy::control
