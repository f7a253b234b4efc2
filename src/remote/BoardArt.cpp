// The board's fixed content in cells. The captions, key help and points table are the
// console's board picture's, at the same rows and columns; its frames become box-drawing
// characters, kept clear of every live element's cells.
#include "remote/BoardArt.h"

#include <string>
#include <string_view>

#include "display/BoardPicture.h"
#include "remote/BoardLayout.h"

namespace ehoardy::remote {

namespace a = attribute;
namespace pic = display::boardPicture;

namespace {

// The frames on the board's colour: the console's green lines would not show on a felt that
// the terminal shows green too, so they are light green.
constexpr int frameColour = a::frameGreen;

void scorePanel(RemoteScreen& s) {
    s.fill(1, 1, layout::panelBottom, layout::panelRight, a::grey);
    s.fill(1, 1, 1, layout::panelRight, a::darkBlue);
    s.art(1, 12, "H O A R D Y", a::yellow, a::darkBlue);
    for (const pic::Caption& caption : pic::captions) {
        s.art(caption.row, pic::captionColumn, caption.text, a::darkBlue, a::grey);
        int dotsFrom = pic::captionColumn + static_cast<int>(caption.text.size()) + 1;
        if (caption.leader && dotsFrom <= pic::leaderEndColumn)
            s.art(caption.row, dotsFrom,
                  std::string(static_cast<size_t>(pic::leaderEndColumn - dotsFrom + 1), '.'),
                  a::darkBlue, a::grey);
    }
    s.art(pic::gamesOfRow, pic::gamesOfColumn, pic::gamesOf, a::darkBlue, a::grey);
}

// Key help: the bracketed key names in yellow, the words around them in white.
void keyText(RemoteScreen& s, int row, int column, std::string_view what) {
    bool inKey = false;
    for (char c : what) {
        if (c == '[') inKey = true;
        s.artCell(row, column++, static_cast<uint8_t>(c), inKey ? a::yellow : a::brightWhite,
                  a::felt);
        if (c == ']') inKey = false;
    }
}

void frameTitle(RemoteScreen& s, int row, std::string_view title) {
    s.art(row, 2, " ", frameColour, a::felt);
    s.art(row, 3, title, a::brightWhite, a::felt);
    s.art(row, 3 + static_cast<int>(title.size()), " ", frameColour, a::felt);
}

void keyHelp(RemoteScreen& s) {
    s.box(layout::keysTop, 1, layout::pointsTop, layout::panelRight, frameColour, a::felt,
          BoxLines::single);
    frameTitle(s, layout::keysTop, "Keys");
    for (const pic::KeyLine& line : pic::keyHelp) {
        if (line.keys)
            keyText(s, line.row, line.column, line.text);
        else
            s.art(line.row, line.column, line.text, a::grey, a::felt);
    }
}

// Below the keys, sharing the keys' bottom line; the status line closes it.
void pointsTable(RemoteScreen& s) {
    s.artCell(layout::pointsTop, 1, glyph::teeRight, frameColour, a::felt);
    s.artCell(layout::pointsTop, layout::panelRight, glyph::teeLeft, frameColour, a::felt);
    frameTitle(s, layout::pointsTop, "Points");
    for (int row = layout::pointsTop + 1; row <= layout::pointsBottom; ++row) {
        s.artCell(row, 1, glyph::vertical, frameColour, a::felt);
        s.artCell(row, layout::panelRight, glyph::vertical, frameColour, a::felt);
    }
    int row = layout::pointsTop + 1;
    for (const auto& line : pic::pointsTable) {
        for (size_t i = 0; i < 2; ++i) {
            s.art(row, pic::pointsDiceColumn[i], line[i].dice, a::brightWhite, a::felt);
            s.art(row, pic::pointsEndColumn[i] - static_cast<int>(line[i].points.size()) + 1,
                  line[i].points, a::yellow, a::felt);
        }
        ++row;
    }
}

void messageFrame(RemoteScreen& s) {
    s.box(layout::messageFrameTop, layout::messageFrameLeft, layout::messageFrameBottom,
          layout::messageFrameRight, frameColour, a::felt, BoxLines::single);
}

// The row and column numbers, as Ctrl+V takes them, beside the middle of each die.
void tableNumbers(RemoteScreen& s) {
    for (int i = 1; i <= 3; ++i) {
        std::string digit(1, static_cast<char>('0' + i));
        s.art(layout::columnNumbersRow, layout::dieLeft(i) + layout::dieWidth / 2, digit, a::yellow,
              a::felt);
        s.art(layout::dieTop(i) + layout::dieHeight / 2, layout::rowNumbersColumn, digit, a::yellow,
              a::felt);
    }
}

// Left of the sum box, centred on column 40 as the console has it.
void goalNote(RemoteScreen& s) {
    int row = 21;
    for (std::string_view line : pic::goalNote)
        s.art(row++, 41 - static_cast<int>(line.size() + 1) / 2, line, a::grey, a::felt);
}

}  // namespace

void drawBoardArt(RemoteScreen& screen) {
    screen.fill(1, 1, RemoteScreen::lastRow, CellScreen::columns, a::felt);
    scorePanel(screen);
    keyHelp(screen);
    pointsTable(screen);
    messageFrame(screen);
    tableNumbers(screen);
    goalNote(screen);
}

}  // namespace ehoardy::remote
