// The remote front-end's own state: the caller's screen as wanted (and the same screen with
// the game's texts alone, for plain text), the text cursor of plain printing, the status
// line's place, and the board's live values; and the pieces several screens draw.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "look/Palette.h"
#include "look/Text.h"
#include "platform/Trace.h"
#include "remote/CellScreen.h"
#include "remote/TerminalLook.h"
#include "rules/SelectionMoves.h"
#include "session/Screens.h"

namespace ehoardy::remote {

// The game's colour attributes by name, and the remote board's own for its frames.
namespace attribute {
using namespace look::attribute;
using terminal::frameGreen;
}  // namespace attribute

// Code-page-437 box-drawing and block characters.
namespace glyph {
constexpr uint8_t horizontal = 196;
constexpr uint8_t vertical = 179;
constexpr uint8_t topLeft = 218;
constexpr uint8_t topRight = 191;
constexpr uint8_t bottomLeft = 192;
constexpr uint8_t bottomRight = 217;
constexpr uint8_t teeRight = 195;  // a vertical line with a branch to the right
constexpr uint8_t teeLeft = 180;
constexpr uint8_t doubleHorizontal = 205;
constexpr uint8_t doubleVertical = 186;
constexpr uint8_t doubleTopLeft = 201;
constexpr uint8_t doubleTopRight = 187;
constexpr uint8_t doubleBottomLeft = 200;
constexpr uint8_t doubleBottomRight = 188;
constexpr uint8_t fullBlock = 219;
constexpr uint8_t smallSquare = 254;
constexpr uint8_t middleDot = 250;
}  // namespace glyph

enum class BoxLines { single, doubled };

// What the board shows, kept for the plain text lines.
struct DieShown {
    session::DieLook look = session::DieLook::erased;
    int face = 0;
};
struct BoardValues {
    std::string name;
    int minutes = 0;
    session::DayCounters counters;
    int days = 0;
    int32_t player = 0;
    int32_t computer = 0;
    int32_t points = 0;
    std::string turnLabel;
    std::array<DieShown, 9> dice{};
    std::optional<int32_t> sum;
    std::optional<int> delay;
    std::string message;
    std::optional<rules::Place> frame;
    bool calendar = false;

    DieShown& die(rules::Place p) {
        return dice[static_cast<size_t>((p.row - 1) * 3 + p.column - 1)];
    }
    const DieShown& die(rules::Place p) const {
        return dice[static_cast<size_t>((p.row - 1) * 3 + p.column - 1)];
    }
};

// What is on the screen, for the plain text lines.
enum class ScreenKind { page, board };

class RemoteScreen {
  public:
    // `traceTexts` false: plain text traces its lines as they are sent instead.
    RemoteScreen(platform::Trace& trace, bool traceTexts)
        : trace_(trace), traceTexts_(traceTexts) {}

    // A text of the game at a row and column in the game's colour attributes: on the screen,
    // among the texts, and traced. Rows below the last are dropped.
    void text(int row, int column, int foreground, int background, std::string_view what);
    // Texts of the look, in their colours.
    void text(const look::Text& t) {
        text(t.row, t.column, t.colours.foreground, t.colours.background, t.words);
    }
    void text(std::span<const look::Text> texts) {
        for (const look::Text& t : texts)
            text(t);
    }
    // Drawing that is no text of the game (frames, dice, the board's captions): on the screen
    // only, untraced. Codes are code page 437.
    void art(int row, int column, std::string_view codes, int foreground, int background);
    void artCell(int row, int column, uint8_t code, int foreground, int background);
    void art(const look::Text& t) {
        art(t.row, t.column, t.words, t.colours.foreground, t.colours.background);
    }
    void art(std::span<const look::Text> texts) {
        for (const look::Text& t : texts)
            art(t);
    }
    // Blanks in a background, on the screen and among the texts.
    void fill(int top, int left, int bottom, int right, int background);
    void box(int top, int left, int bottom, int right, int foreground, int background,
             BoxLines lines);
    void horizontalLine(int row, int left, int right, int foreground, int background);
    // Every cell black, the start of a new screen.
    void clear();

    // Plain printing at the text cursor, in the print colours, wrapping at column 80 and
    // scrolling the rows above the last row.
    void locate(int row, int column);
    void print(std::string_view what, bool lineEnd);
    void setPrintColours(int foreground, int background) {
        printForeground_ = foreground;
        printBackground_ = background;
    }

    void statusLine(std::string_view fullName, int minutesLeft);
    void statusMinutes(int minutesLeft);
    // The instructions' pages put their prompt on the status line's row.
    void showStatusLine(bool on) { statusShown_ = on; }
    bool statusLineShown() const { return statusShown_; }

    // A new screen of a kind (plain text prints a new screen whole). Until the first, the
    // caller's screen is the console's plain text, which nothing may clear.
    void begin(ScreenKind kind) {
        kind_ = kind;
        ++screenNumber_;
        started_ = true;
    }
    bool started() const { return started_; }

    // A message was shown on the board's message line (plain text prints each one then,
    // whatever follows it before the next send).
    void setMessageListener(std::function<void()> listener) {
        messageListener_ = std::move(listener);
    }
    void messageShown() {
        if (messageListener_) messageListener_();
    }

    const CellScreen& cells() const { return cells_; }
    const CellScreen& texts() const { return texts_; }
    ScreenKind kind() const { return kind_; }
    int screenNumber() const { return screenNumber_; }
    BoardValues& board() { return board_; }
    const BoardValues& board() const { return board_; }

  private:
    void scrollUp();
    void statusText(look::Text t);

    platform::Trace& trace_;
    bool traceTexts_;
    CellScreen cells_;
    CellScreen texts_;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    int printForeground_ = attribute::lightBlue;
    int printBackground_ = attribute::black;
    bool statusShown_ = true;
    ScreenKind kind_ = ScreenKind::page;
    int screenNumber_ = 0;
    bool started_ = false;
    BoardValues board_;
    std::function<void()> messageListener_;
};

}  // namespace ehoardy::remote
