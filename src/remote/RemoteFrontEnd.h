// The remote front-end: the board and the screens as text on the caller's terminal, with the
// terminal's mouse as the pointer. The program draws into the screen the caller should have;
// what changed reaches the caller at `flush`, which the line platform calls before every wait
// for input or time, so a slow line never waits for screens that were drawn over before they
// were sent.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Trace.h"
#include "platform/line/TerminalSize.h"
#include "remote/RemotePointer.h"
#include "remote/TerminalEncoder.h"
#include "session/Screens.h"

namespace ehoardy::remote {

// The caller's terminal as the hand-off file's emulation gives it: 0 plain text, 1 ANSI,
// 2 AVATAR (5, a console without graphics, plays with ANSI).
enum class Terminal { plain, ansi, avatar };

struct TerminalSettings {
    Terminal terminal = Terminal::ansi;
    CharacterSet characterSet = CharacterSet::codePage437;
};

class RemoteFrontEnd {
  public:
    virtual ~RemoteFrontEnd() = default;

    virtual session::FrontEnd parts() = 0;
    // Sends what changed on the caller's screen since the last flush; a board opened anew
    // (the caller's "R" among them) is sent whole.
    virtual void flush() = 0;
    // The session's end: what changed is sent, then the terminal's colours are put back and
    // the line is ended below the screen (plain text has no codes and ends every line).
    virtual void finish() = 0;
    // A plain notice to the caller while the program waits (for another node): a line of
    // plain text, or over the status line's row of a screen of codes, which is sent whole
    // again at the next flush. False while nothing is on the caller's screen yet.
    virtual bool notice(std::string_view text) = 0;
    // The caller's screen as an 80 by 25 terminal shows it, as a PNG; false when the file
    // cannot be written.
    virtual bool writeShot(const std::string& path) const = 0;
    // The caller's screen as drawn, whether sent yet or not (colours as `CellScreen` has
    // them, before the encoder's `sentForm`).
    virtual const CellScreen& screen() const = 0;
};

// What the front-end asks of the caller's line beyond its bytes: the terminal's mouse (none
// when empty, and none in plain text), and the terminal's size as it is known now (a
// terminal smaller than the game's screens is told so in one line at each whole screen and
// each change of its size).
struct CallerLineTerminal {
    TerminalMouseLine mouse;
    std::function<std::optional<platform::line::TerminalSize>()> size;
};

// `send` takes the bytes for the caller's line. `trace` gets a text line for every text put
// on the caller's screen and a console line for every line of plain text.
std::unique_ptr<RemoteFrontEnd> makeRemoteFrontEnd(const TerminalSettings& settings,
                                                   std::function<void(std::string_view)> send,
                                                   platform::Trace& trace,
                                                   CallerLineTerminal line = {});

}  // namespace ehoardy::remote
