// The bytes that turn the screen the caller has into the screen wanted, as ANSI or AVATAR
// codes: only the cells that changed, with the shortest cursor moves.
#pragma once

#include <string>
#include <string_view>

#include "remote/CellScreen.h"

namespace ehoardy::remote {

enum class Emulation { ansi, avatar };
// Code page 437 is what BBS terminals show and what boards pass on to UTF-8 callers; UTF-8
// is for a terminal reached outside a board; ASCII (7-bit characters only, with the ANSI
// colours) for a client that shows neither.
enum class CharacterSet { codePage437, utf8, ascii };

// A text's bytes outside the cells (a line of plain text, a notice): under ASCII each code as
// its 7-bit look-alike, else the control codes (below 32, and 127) as their printable
// look-alikes and, in UTF-8, the codes from 128 as their characters.
std::string textBytes(std::string_view text, CharacterSet characters);

// The encoder keeps the screen the caller has. Cursor moves are absolute, relative, CR, CR LF
// or BS, or the unchanged cells in between written again, whichever is shortest; colours are
// sent only when they change; AVATAR's repeat code sends runs of one character, and a line
// that is mostly blank in one background from some column on is cleared to its end first. Nothing
// relies on the terminal's width: after the 80th column the next move is absolute, and an LF never
// moves into row 25 (a 24-row terminal would scroll); the last cell, row 25 column 80, is never
// written, so the caller's screen never scrolls. The clears fill in the current background,
// as xterm, tmux, PuTTY and the BBS terminals do.
class TerminalEncoder {
  public:
    TerminalEncoder(Emulation emulation, CharacterSet characters)
        : emulation_(emulation), characters_(characters) {}

    // The bytes for the screen wanted: a clear and everything at the first call and after
    // `redrawAll`, else only the difference.
    std::string update(const CellScreen& wanted);
    // The next update starts from a clear screen (the caller's "R").
    void redrawAll() { redraw_ = true; }
    // The session's last bytes: the colours put back (ANSI's reset, AVATAR's light grey on
    // black) and the cursor at the start of a line of its own below everything shown, the
    // line ended last, so that what the caller's client or shell prints next stands apart in
    // its own colours.
    std::string closing();
    // A plain notice over row `row` while the program waits (for another node): the row
    // cleared in the terminal's colours and the text written from its first column. The
    // screen is sent whole at the next update, which puts the row back.
    std::string notice(int row, std::string_view text);
    // A line that stays until the cells under it change or the screen is sent whole: the text
    // over row `row` from its first column in light grey on black, the rest of the row cleared.
    // The encoder goes on as if the row showed what it showed before, so that the line is not
    // written over at the next update.
    std::string overwriteRow(int row, std::string_view text);

    // The screen the caller has, as sent (see `sentForm`).
    const CellScreen& shown() const { return shown_; }
    // A cell as the caller gets it: the background through `terminal::sentBackground`, and under
    // code page 437 the control codes as their printable look-alikes (code 0 a blank in UTF-8),
    // under ASCII every code as its 7-bit look-alike (`asciiOf`).
    Cell sentForm(const Cell& cell) const;

  private:
    void clearScreen();
    void moveTo(int row, int column);
    void writeHere(const Cell& cell);
    void setColours(int foreground, int background);
    // From a blank cell that changed: clears the rest of the line in its background when
    // that saves bytes.
    void clearToLineEnd(const CellScreen& wanted, int row, int column);
    int repeatRun(const CellScreen& wanted, int row, int column, const Cell& cell) const;
    void advance(int columns);

    std::string absoluteMove(int row, int column) const;
    std::string relativeMove(char ansiFinal, char avatarCode, int count) const;
    std::string verticalMove(int fromRow, int toRow) const;
    std::string horizontalMove(int row, int fromColumn, int toColumn) const;
    std::string rightwards(int row, int fromColumn, int toColumn) const;
    bool canRewrite(int row, int fromColumn, int toColumn) const;
    std::string characterBytes(uint8_t code) const;
    // The terminal's own colours put back (ANSI's reset, AVATAR's light grey on black), and the
    // line cleared from the cursor to its end in the current background.
    std::string coloursResetCode() const;
    std::string lineEndClearCode() const;

    Emulation emulation_;
    CharacterSet characters_;
    CellScreen shown_;
    bool redraw_ = true;
    bool cursorKnown_ = false;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
    bool coloursKnown_ = false;
    int foreground_ = 7;
    int background_ = 0;
    std::string out_;
};

}  // namespace ehoardy::remote
