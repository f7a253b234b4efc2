// The board's fixed content in cells. The captions, key help and points table are the
// console's board picture's, at the same rows and columns; its frames become box-drawing
// characters, kept clear of every live element's cells.
#include "remote/BoardArt.h"

#include <string>
#include <string_view>

#include "look/BoardPicture.h"
#include "remote/BoardLayout.h"
#include "remote/TerminalLook.h"

namespace ehoardy::remote {

namespace a = attribute;
namespace pic = look::picture;

namespace {

// The frames on the board's colour: the console's green lines would not show on a felt that
// the terminal shows green too, so they are light green.
constexpr int frameColour = a::frameGreen;

void scorePanel(RemoteScreen& s) {
    s.fill(1, 1, layout::panelBottom, layout::panelRight, a::grey);
    s.fill(1, 1, 1, layout::panelRight, a::darkBlue);
    s.art(pic::panelTitle);
    s.art(pic::captions());
}

// The title set into the frame's top edge, a blank of the frame either side.
void frameTitle(RemoteScreen& s, const look::Text& title) {
    s.art(title.row, title.column - 1, " ", frameColour, a::felt);
    s.art(title);
    s.art(title.row, title.column + static_cast<int>(title.words.size()), " ", frameColour,
          a::felt);
}

void keyHelp(RemoteScreen& s) {
    s.box(layout::keysTop, 1, layout::pointsTop, layout::panelRight, frameColour, a::felt,
          BoxLines::single);
    frameTitle(s, pic::keysTitle);
    for (const pic::KeyLine& line : pic::keyHelp)
        s.art(pic::keyLinePieces(line));
}

// Below the keys, sharing the keys' bottom line; the status line closes it.
void pointsTable(RemoteScreen& s) {
    s.artCell(layout::pointsTop, 1, glyph::teeRight, frameColour, a::felt);
    s.artCell(layout::pointsTop, layout::panelRight, glyph::teeLeft, frameColour, a::felt);
    frameTitle(s, pic::pointsTitle);
    for (int row = layout::pointsTop + 1; row <= layout::pointsBottom; ++row) {
        s.artCell(row, 1, glyph::vertical, frameColour, a::felt);
        s.artCell(row, layout::panelRight, glyph::vertical, frameColour, a::felt);
    }
    s.art(pic::pointsTable());
}

void messageFrame(RemoteScreen& s) {
    s.box(layout::messageFrameTop, layout::messageFrameLeft, layout::messageFrameBottom,
          layout::messageFrameRight, frameColour, a::felt, BoxLines::single);
}

// The row and column numbers, as Ctrl+V takes them, beside the middle of each die.
void tableNumbers(RemoteScreen& s) {
    const look::Colours c = pic::tableNumbers;
    for (int i = 1; i <= 3; ++i) {
        std::string digit(1, static_cast<char>('0' + i));
        s.art(layout::columnNumbersRow, layout::dieLeft(i) + layout::dieWidth / 2, digit,
              c.foreground, c.background);
        s.art(layout::dieTop(i) + layout::dieHeight / 2, layout::rowNumbersColumn, digit,
              c.foreground, c.background);
    }
}

}  // namespace

void drawBoardArt(RemoteScreen& screen) {
    screen.fill(1, 1, terminal::lastRow, CellScreen::columns, a::felt);
    scorePanel(screen);
    keyHelp(screen);
    pointsTable(screen);
    messageFrame(screen);
    tableNumbers(screen);
    screen.art(pic::goalNote());
}

}  // namespace ehoardy::remote
