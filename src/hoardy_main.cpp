// The entry of hoardy, the remote edition: the caller's line from the environment (standard
// input and output, or the DOOR32.SYS socket handed over), the caller from "horemote.dta",
// the remote front-end for the caller's terminal, and the program from the title on.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "look/ScreenTexts.h"
#include "platform/Files.h"
#include "platform/ProgramEnd.h"
#include "platform/Signals.h"
#include "platform/StandardStreams.h"
#include "platform/line/HandOffVariables.h"
#include "platform/line/LinePlatformFactory.h"
#include "platform/line/RawTerminal.h"
#include "remote/CallerTerminal.h"
#include "remote/RemoteFrontEnd.h"
#include "session/ProgramPath.h"
#include "session/Run.h"
#include "session/StartUp.h"
#include "shared/ProgramVersion.h"

using namespace ehoardy;

namespace {

// The caller of the hand-off file. Nothing is on the caller's screen yet, so the run that
// reads it draws nowhere (a failure is told in plain text) and its front-end is never sent.
rules::Caller readCaller(platform::line::LinePlatform& p) {
    auto unseen = remote::makeRemoteFrontEnd(
        {}, [](std::string_view) {}, p.trace());
    platform::Files files(p);
    session::Run reading(p, files, unseen->parts());
    return session::callerFromHandOff(reading);
}

// The terminal's mouse and size as the line gives them: its reports, and its size as the line
// reports it (a telnet client's NAWS, a terminal's window) or else as the drop file gave it.
remote::CallerLineTerminal callerLineTerminal(platform::line::LinePlatform& p) {
    remote::CallerLineTerminal line;
    line.mouse.read = [&p] { return p.mouseRead(); };
    line.mouse.switchReports = [&p](bool on) { p.switchMouseReports(on); };
    line.mouse.reportsOn = [&p] { return p.mouseReportsOn(); };
    platform::line::HandedTerminal handed = platform::line::callerTerminalFromHandOff();
    line.size = [&p, handed]() -> std::optional<platform::line::TerminalSize> {
        if (auto reported = p.callerTerminalSize()) return reported;
        if (handed.columns > 0) return platform::line::TerminalSize{handed.columns, handed.rows};
        return std::nullopt;
    };
    return line;
}

}  // namespace

int main(int argc, char** argv) {
    platform::openClosedStandardStreams();
    // The one command line of its own; every other is the board's, which the program ignores.
    if (asksForVersion(argc, argv)) {
        std::puts(versionLine("hoardy").c_str());
        return 0;
    }
    // A write past the file-size limit or into a closed pipe fails as a step; the board
    // hanging up (SIGHUP) or ending the node (SIGTERM) is the caller leaving.
    platform::ignoreFileSizeAndPipeSignals();
    platform::watchForHangUp();
    platform::line::restoreTerminalOnDeadlySignals();
    auto choice = platform::line::makeLinePlatform(platform::line::LineEnvironment::fromProcess());
    if (!choice.error.empty()) {
        std::fprintf(stderr, "hoardy: %s\n", choice.error.c_str());
        return 2;
    }
    platform::line::LinePlatform& p = *choice.platform;
    // Outlives every end of the run, so that the last screen still reaches the caller when
    // the platform shuts down.
    std::unique_ptr<remote::RemoteFrontEnd> front;
    p.setBeforeWait([&front] {
        if (front) front->flush();
    });
    p.setAtEnd([&front] {
        if (front) front->finish();
    });
    // A step that waits for another node says so on the caller's line: in plain text before
    // the screen is set up, then on the screen.
    p.setWaitNotice([&front, &p] {
        auto text = look::waitingForAnotherNode;
        if (!front || !front->notice(text)) p.console().write(text, 7, 0, true);
    });
    p.setShotWriter(
        [&front](const std::string& path) { return front != nullptr && front->writeShot(path); });
    return platform::runToTheEnd(p, [&] {
        rules::Caller caller = readCaller(p);
        front = remote::makeRemoteFrontEnd(
            remote::callerTerminalFromProcess(caller.info.emulation),
            [&p](std::string_view bytes) { p.send(bytes); }, p.trace(), callerLineTerminal(p));
        platform::Files files(p);
        session::Run run(p, files, front->parts());
        run.caller = caller;
        session::runRemoteProgram(run);
    });
}
