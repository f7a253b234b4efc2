// Sending the difference between two cell screens as ANSI or AVATAR codes.
#include "remote/TerminalEncoder.h"

#include "remote/TerminalLook.h"
#include "shared/CodePage437.h"

namespace ehoardy::remote {

namespace {

constexpr char esc = 27;
constexpr char avatarLead = 22;    // ^V
constexpr char avatarRepeat = 25;  // ^Y
constexpr char avatarClear = 12;   // ^L
constexpr int lastRow = CellScreen::rows;
constexpr int lastColumn = CellScreen::columns;

// ANSI colour numbers (after 30 or 40) of the PC colours 0 to 7, as the bulletins use them.
constexpr int ansiColourNumber[8] = {0, 4, 2, 6, 1, 5, 3, 7};

const std::string& shorter(const std::string& a, const std::string& b) {
    return b.size() < a.size() ? b : a;
}

bool isLastCell(int row, int column) {
    return row == lastRow && column == lastColumn;
}

// A code's bytes: the code itself, or in UTF-8 its character.
std::string codeBytes(uint8_t code, CharacterSet characters) {
    if (characters != CharacterSet::utf8) return std::string(1, static_cast<char>(code));
    return utf8Of(unicodeOf(code));
}

}  // namespace

std::string textBytes(std::string_view text, CharacterSet characters) {
    std::string bytes;
    for (char c : text) {
        auto code = static_cast<uint8_t>(c);
        if (characters == CharacterSet::ascii)
            code = asciiOf(code);
        else if (code < 32 || code == 127)
            code = printableCode(code);
        bytes += codeBytes(code, characters);
    }
    return bytes;
}

Cell TerminalEncoder::sentForm(const Cell& cell) const {
    Cell sent = cell;
    sent.background = static_cast<uint8_t>(terminal::sentBackground(cell.background));
    if (cell.code == 0)
        sent.code = ' ';
    else if (characters_ == CharacterSet::codePage437)
        sent.code = printableCode(cell.code);
    else if (characters_ == CharacterSet::ascii)
        sent.code = asciiOf(cell.code);
    return sent;
}

std::string TerminalEncoder::update(const CellScreen& wanted) {
    out_.clear();
    if (redraw_) clearScreen();
    redraw_ = false;
    for (int row = 1; row <= lastRow; ++row) {
        for (int column = 1; column <= lastColumn; ++column) {
            if (isLastCell(row, column)) continue;
            Cell cell = sentForm(wanted.at(row, column));
            if (looksSame(shown_.at(row, column), cell)) continue;
            if (isBlank(cell.code)) {
                clearToLineEnd(wanted, row, column);
                if (looksSame(shown_.at(row, column), cell)) continue;
            }
            moveTo(row, column);
            int run = repeatRun(wanted, row, column, cell);
            if (run > 0) {
                setColours(cell.foreground, cell.background);
                out_ += {avatarRepeat, static_cast<char>(cell.code), static_cast<char>(run)};
                for (int k = 0; k < run; ++k)
                    shown_.set(row, column + k, cell);
                advance(run);
                column += run - 1;
                continue;
            }
            writeHere(cell);
        }
    }
    return out_;
}

std::string TerminalEncoder::closing() {
    out_.clear();
    out_ += coloursResetCode();
    coloursKnown_ = false;
    int lowest = 0;  // the lowest row that shows anything
    for (int row = 1; row <= lastRow; ++row)
        for (int column = 1; column <= lastColumn; ++column) {
            const Cell& cell = shown_.at(row, column);
            if (!isBlank(cell.code) || cell.background != 0) lowest = row;
        }
    if (lowest == 0) {
        out_ += absoluteMove(1, 1);
    } else {
        out_ += absoluteMove(lowest, 1) + "\r\n";
        cursorKnown_ = false;  // a 24-row terminal has scrolled
    }
    return out_;
}

std::string TerminalEncoder::notice(int row, std::string_view text) {
    out_ = absoluteMove(row, 1);
    out_ += coloursResetCode() + lineEndClearCode();
    out_ += textBytes(text, characters_);
    coloursKnown_ = false;
    cursorKnown_ = false;
    redraw_ = true;
    return out_;
}

std::string TerminalEncoder::overwriteRow(int row, std::string_view text) {
    out_.clear();
    moveTo(row, 1);
    setColours(7, 0);
    int written = 0;
    for (char c : text) {
        if (written + 1 >= lastColumn) break;
        out_ += characterBytes(sentForm(Cell{static_cast<uint8_t>(c), 7, 0}).code);
        ++written;
    }
    out_ += lineEndClearCode();
    advance(written);
    return out_;
}

void TerminalEncoder::clearScreen() {
    // Cleared in light grey on black, so that a row 25 left blank needs nothing sent (on a
    // 24-row terminal a move to row 25 lands on row 24). AVATAR's clear sets colours of its
    // own, and the cursor's place after a clear differs between terminals.
    coloursKnown_ = false;
    setColours(7, 0);
    if (emulation_ == Emulation::ansi) {
        out_ += std::string{esc} + "[2J";
    } else {
        out_ += avatarClear;
        coloursKnown_ = false;
    }
    cursorKnown_ = false;
    shown_.clear();
}

void TerminalEncoder::writeHere(const Cell& cell) {
    if (!(isBlank(cell.code) && coloursKnown_ && background_ == cell.background))
        setColours(cell.foreground, cell.background);
    out_ += characterBytes(cell.code);
    shown_.set(
        cursorRow_, cursorColumn_,
        Cell{cell.code, static_cast<uint8_t>(foreground_), static_cast<uint8_t>(background_)});
    advance(1);
}

void TerminalEncoder::advance(int columns) {
    cursorColumn_ += columns;
    // Past the 80th column a terminal may have wrapped, may wait to wrap, or (when wider)
    // may not wrap at all.
    if (cursorColumn_ > lastColumn) cursorKnown_ = false;
}

void TerminalEncoder::setColours(int foreground, int background) {
    if (coloursKnown_ && foreground == foreground_ && background == background_) return;
    if (emulation_ == Emulation::avatar) {
        out_ += {avatarLead, 1, static_cast<char>(foreground + background * 16)};
    } else {
        bool bright = foreground >= 8;
        std::string fore = std::to_string(30 + ansiColourNumber[foreground & 7]);
        std::string back = std::to_string(40 + ansiColourNumber[background & 7]);
        std::string parts;
        auto add = [&](const std::string& part) { parts += (parts.empty() ? "" : ";") + part; };
        if (!coloursKnown_ || (foreground_ >= 8 && !bright)) {
            // Brightness goes off only with a reset, which resets the colours too.
            add(bright ? "0;1" : "0");
            add(fore);
            add(back);
        } else {
            if (bright && foreground_ < 8) add("1");
            if ((foreground & 7) != (foreground_ & 7)) add(fore);
            if (background != background_) add(back);
        }
        out_ += std::string{esc} + "[" + parts + "m";
    }
    coloursKnown_ = true;
    foreground_ = foreground;
    background_ = background;
}

void TerminalEncoder::clearToLineEnd(const CellScreen& wanted, int row, int column) {
    // Worth it when the blanks it puts right outnumber, by more than its own bytes, the
    // cells it spoils that were right already; the last cell cannot be put back.
    const int clearBytes = static_cast<int>(lineEndClearCode().size());
    Cell blank{' ', 7, sentForm(wanted.at(row, column)).background};
    int gained = 0, spoiled = 0;
    for (int k = column; k <= lastColumn; ++k) {
        Cell cell = sentForm(wanted.at(row, k));
        bool right = looksSame(shown_.at(row, k), cell);
        if (looksSame(cell, blank)) {
            if (!right) ++gained;
        } else if (isLastCell(row, k)) {
            return;
        } else if (right) {
            ++spoiled;
        }
    }
    if (gained - spoiled <= clearBytes) return;
    moveTo(row, column);
    setColours(coloursKnown_ ? foreground_ : 7, blank.background);
    out_ += lineEndClearCode();
    shown_.fill(row, column, row, lastColumn, ' ', foreground_, background_);
}

int TerminalEncoder::repeatRun(const CellScreen& wanted, int row, int column,
                               const Cell& cell) const {
    constexpr int shortestRun = 4;  // ^Y, the character and the count are three bytes
    if (emulation_ != Emulation::avatar || characterBytes(cell.code).size() != 1) return 0;
    int run = 0;
    for (int k = column; k <= lastColumn && !isLastCell(row, k); ++k) {
        Cell next = sentForm(wanted.at(row, k));
        if (!looksSame(next, cell)) break;
        if (!looksSame(shown_.at(row, k), next)) run = k - column + 1;
    }
    return run >= shortestRun ? run : 0;
}

std::string TerminalEncoder::coloursResetCode() const {
    if (emulation_ == Emulation::ansi) return std::string{esc} + "[0m";
    return {avatarLead, 1, 7};
}

std::string TerminalEncoder::lineEndClearCode() const {
    if (emulation_ == Emulation::ansi) return std::string{esc} + "[K";
    return {avatarLead, 7};
}

std::string TerminalEncoder::characterBytes(uint8_t code) const {
    return codeBytes(code, characters_);
}

void TerminalEncoder::moveTo(int row, int column) {
    if (cursorKnown_ && cursorRow_ == row && cursorColumn_ == column) return;
    std::string best = absoluteMove(row, column);
    if (cursorKnown_) {
        if (row == cursorRow_) {
            best = shorter(best, horizontalMove(row, cursorColumn_, column));
        } else {
            best = shorter(
                best, verticalMove(cursorRow_, row) + horizontalMove(row, cursorColumn_, column));
            // CR LF never into the last row: on a 24-row terminal it would scroll.
            if (row > cursorRow_ && row < lastRow) {
                std::string lines;
                for (int r = cursorRow_; r < row; ++r)
                    lines += "\r\n";
                best = shorter(best, lines + rightwards(row, 1, column));
            }
        }
    }
    out_ += best;
    cursorKnown_ = true;
    cursorRow_ = row;
    cursorColumn_ = column;
}

std::string TerminalEncoder::absoluteMove(int row, int column) const {
    if (emulation_ == Emulation::avatar)
        return {avatarLead, 8, static_cast<char>(row), static_cast<char>(column)};
    std::string code = std::string{esc} + "[";
    if (row != 1 || column != 1) code += std::to_string(row);
    if (column != 1) code += ";" + std::to_string(column);
    return code + "H";
}

std::string TerminalEncoder::relativeMove(char ansiFinal, char avatarCode, int count) const {
    if (emulation_ == Emulation::avatar) {
        std::string code;
        for (int i = 0; i < count; ++i)
            code += {avatarLead, avatarCode};
        return code;
    }
    return std::string{esc} + "[" + (count == 1 ? "" : std::to_string(count)) + ansiFinal;
}

std::string TerminalEncoder::verticalMove(int fromRow, int toRow) const {
    if (toRow < fromRow) return relativeMove('A', 3, fromRow - toRow);
    if (toRow > fromRow) return relativeMove('B', 4, toRow - fromRow);
    return {};
}

std::string TerminalEncoder::horizontalMove(int row, int fromColumn, int toColumn) const {
    if (toColumn == fromColumn) return {};
    if (toColumn > fromColumn) return rightwards(row, fromColumn, toColumn);
    std::string best = relativeMove('D', 5, fromColumn - toColumn);
    best = shorter(best, std::string(static_cast<size_t>(fromColumn - toColumn), '\b'));
    return shorter(best, "\r" + rightwards(row, 1, toColumn));
}

std::string TerminalEncoder::rightwards(int row, int fromColumn, int toColumn) const {
    if (toColumn == fromColumn) return {};
    std::string best = relativeMove('C', 6, toColumn - fromColumn);
    if (canRewrite(row, fromColumn, toColumn)) {
        std::string cells;
        for (int k = fromColumn; k < toColumn && cells.size() < best.size(); ++k)
            cells += characterBytes(shown_.at(row, k).code);
        best = shorter(best, cells);
    }
    return best;
}

bool TerminalEncoder::canRewrite(int row, int fromColumn, int toColumn) const {
    if (!coloursKnown_) return false;
    for (int k = fromColumn; k < toColumn; ++k) {
        const Cell& cell = shown_.at(row, k);
        if (cell.background != background_) return false;
        if (!isBlank(cell.code) && cell.foreground != foreground_) return false;
    }
    return true;
}

}  // namespace ehoardy::remote
