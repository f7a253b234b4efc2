// Texts, cells, frames and plain printing on the caller's screen, and the status line.
#include "remote/RemoteScreen.h"

#include <algorithm>
#include <string>

#include "look/ScreenTexts.h"

namespace ehoardy::remote {

namespace {

using terminal::lastRow;
using terminal::sentBackground;
using terminal::statusRow;

}  // namespace

void RemoteScreen::text(int row, int column, int foreground, int background,
                        std::string_view what) {
    if (row < 1 || row > lastRow) return;
    auto [fg, bg] = terminal::coloursOf(foreground, background);
    cells_.put(row, column, what, fg, bg);
    texts_.put(row, column, what, fg, bg);
    if (traceTexts_) trace_.text(row, column, fg, sentBackground(bg), false, what);
}

void RemoteScreen::art(int row, int column, std::string_view codes, int foreground,
                       int background) {
    if (row < 1 || row > lastRow) return;
    auto [fg, bg] = terminal::coloursOf(foreground, background);
    cells_.put(row, column, codes, fg, bg);
}

void RemoteScreen::artCell(int row, int column, uint8_t code, int foreground, int background) {
    if (row < 1 || row > lastRow) return;
    auto [fg, bg] = terminal::coloursOf(foreground, background);
    cells_.set(row, column, Cell{code, static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)});
}

void RemoteScreen::fill(int top, int left, int bottom, int right, int background) {
    if (bottom > lastRow) bottom = lastRow;
    int bg = terminal::colourOf(background);
    cells_.fill(top, left, bottom, right, ' ', 7, bg);
    texts_.fill(top, left, bottom, right, ' ', 7, bg);
}

void RemoteScreen::horizontalLine(int row, int left, int right, int foreground, int background) {
    for (int column = left; column <= right; ++column)
        artCell(row, column, glyph::horizontal, foreground, background);
}

void RemoteScreen::box(int top, int left, int bottom, int right, int foreground, int background,
                       BoxLines lines) {
    bool doubled = lines == BoxLines::doubled;
    uint8_t across = doubled ? glyph::doubleHorizontal : glyph::horizontal;
    uint8_t down = doubled ? glyph::doubleVertical : glyph::vertical;
    for (int column = left + 1; column < right; ++column) {
        artCell(top, column, across, foreground, background);
        artCell(bottom, column, across, foreground, background);
    }
    for (int row = top + 1; row < bottom; ++row) {
        artCell(row, left, down, foreground, background);
        artCell(row, right, down, foreground, background);
    }
    artCell(top, left, doubled ? glyph::doubleTopLeft : glyph::topLeft, foreground, background);
    artCell(top, right, doubled ? glyph::doubleTopRight : glyph::topRight, foreground, background);
    artCell(bottom, left, doubled ? glyph::doubleBottomLeft : glyph::bottomLeft, foreground,
            background);
    artCell(bottom, right, doubled ? glyph::doubleBottomRight : glyph::bottomRight, foreground,
            background);
}

void RemoteScreen::clear() {
    cells_.clear();
    texts_.clear();
    board_.calendar = false;
    board_.frame.reset();
}

void RemoteScreen::locate(int row, int column) {
    cursorRow_ = std::clamp(row, 1, lastRow);
    cursorColumn_ = column;
}

void RemoteScreen::scrollUp() {
    for (int row = 1; row < lastRow; ++row)
        for (int column = 1; column <= CellScreen::columns; ++column) {
            cells_.set(row, column, cells_.at(row + 1, column));
            texts_.set(row, column, texts_.at(row + 1, column));
        }
    fill(lastRow, 1, lastRow, CellScreen::columns, printBackground_);
}

void RemoteScreen::print(std::string_view what, bool lineEnd) {
    auto [fg, bg] = terminal::coloursOf(printForeground_, printBackground_);
    if (traceTexts_) trace_.text(cursorRow_, cursorColumn_, fg, sentBackground(bg), false, what);
    auto nextRow = [&] {
        cursorColumn_ = 1;
        if (++cursorRow_ > lastRow) {
            scrollUp();
            cursorRow_ = lastRow;
        }
    };
    for (char c : what) {
        if (cursorColumn_ > CellScreen::columns) nextRow();
        Cell cell{static_cast<uint8_t>(c), static_cast<uint8_t>(fg), static_cast<uint8_t>(bg)};
        cells_.set(cursorRow_, cursorColumn_, cell);
        texts_.set(cursorRow_, cursorColumn_, cell);
        ++cursorColumn_;
    }
    if (lineEnd) nextRow();
}

// On the status line's row of the caller's screen.
void RemoteScreen::statusText(look::Text t) {
    t.row = statusRow;
    text(t);
}

void RemoteScreen::statusLine(std::string_view fullName, int minutesLeft) {
    if (!statusShown_) return;
    fill(statusRow, 1, statusRow, CellScreen::columns, attribute::felt);
    for (const look::Text& t : look::statusLine(fullName, minutesLeft))
        statusText(t);
}

void RemoteScreen::statusMinutes(int minutesLeft) {
    if (!statusShown_) return;
    statusText(look::statusMinutes(minutesLeft));
}

}  // namespace ehoardy::remote
