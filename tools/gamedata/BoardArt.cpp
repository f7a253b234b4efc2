// The board background. The game draws its live elements over fixed places of this picture,
// so every static element keeps clear of them: the score panel holds the captions left of
// the value cells, the message line and the dice get frames only on the pixels their erase
// boxes never touch, and the key help lies exactly over the mouse's click areas.
#include "BoardArt.h"

#include <string>
#include <string_view>

#include "display/BoardPicture.h"
#include "display/TextRenderer.h"

namespace ehoardy::gamedata {

namespace {

constexpr int black = 0;
constexpr int felt = 1;  // the board colour: every live element is erased to it
constexpr int grey = 4;
constexpr int green = 5;
constexpr int brown = 6;
constexpr int darkBlue = 13;
constexpr int yellow = 14;
constexpr int white = 15;

constexpr int cellWidth = 8;
constexpr int cellHeight = 14;

// The left column of panels (pixel columns); the score values end at column 29 (pixel 231)
// and the message line's erase box starts at pixel 256.
constexpr int panelLeft = 2;
constexpr int panelRight = 246;
// The middle of text columns 1 to 33, where the player's name is centred.
constexpr int panelMiddle = 128;

class Painter {
  public:
    explicit Painter(display::Surface& surface) : surface_(surface) {
        // The values the game leaves in force for all text after its title screen.
        params_.pitch = 7;
        params_.charHeight = 16;
        params_.widen = 0;
        params_.slant = 0;
        params_.screenMode = 9;
        params_.defaultFontFile = 1;
    }

    void fill(int left, int top, int right, int bottom, int colour) {
        surface_.setWorldWindow(false);
        surface_.fill(left, top, right, bottom, colour);
    }
    void box(int left, int top, int right, int bottom, int colour) {
        surface_.setWorldWindow(false);
        surface_.box(left, top, right, bottom, colour);
    }
    void line(int x1, int y1, int x2, int y2, int colour) {
        surface_.setWorldWindow(false);
        surface_.line(x1, y1, x2, y2, colour);
    }

    // Text with its cell's top left corner at pixel (x, y), glyphs only (no background box).
    void text(int x, int y, int colour, std::string_view what, bool shadow = false) {
        surface_.setWorldWindow(false);
        params_.x = static_cast<int16_t>(x);
        params_.y = static_cast<int16_t>(y);
        params_.foreColor = static_cast<int16_t>(colour);
        params_.backColor = 0;
        params_.shadow = shadow ? -1 : 0;
        display::drawText(surface_, what, params_);
    }
    void cellText(int row, int column, int colour, std::string_view what, bool shadow = false) {
        text((column - 1) * cellWidth, (row - 1) * cellHeight, colour, what, shadow);
    }
    // Key help: the bracketed key names in one colour, the words around them in another.
    void keyText(int x, int y, std::string_view what) {
        bool inKey = false;
        size_t start = 0;
        auto flush = [&](size_t end, int colour) {
            if (end > start)
                text(x + static_cast<int>(start) * cellWidth, y, colour,
                     what.substr(start, end - start), true);
            start = end;
        };
        for (size_t i = 0; i < what.size(); ++i) {
            if (what[i] == '[' && !inKey) {
                flush(i, white);
                inKey = true;
            } else if (what[i] == ']' && inKey) {
                flush(i + 1, yellow);
                inKey = false;
            }
        }
        flush(what.size(), inKey ? yellow : white);
    }
    void keyCellText(int row, int column, std::string_view what) {
        keyText((column - 1) * cellWidth, (row - 1) * cellHeight, what);
    }

  private:
    display::Surface& surface_;
    display::TextParams params_;
};

int textWidth(std::string_view what) {
    return static_cast<int>(what.size()) * cellWidth;
}

// A panel in the panel colour with a one-pixel light edge at the top and left, a dark one
// at the bottom and right, and a shadow.
void raisedPanel(Painter& paint, int left, int top, int right, int bottom, int colour) {
    paint.fill(left + 3, top + 3, right + 3, bottom + 3, black);
    paint.fill(left, top, right, bottom, colour);
    paint.line(left, top, right, top, white);
    paint.line(left, top, left, bottom, white);
    paint.line(left, bottom, right, bottom, black);
    paint.line(right, top, right, bottom, black);
}

// A frame on the board colour with its title set into the top edge.
void groupBox(Painter& paint, int left, int top, int right, int bottom, std::string_view title) {
    paint.box(left, top, right, bottom, green);
    int titleLeft = left + 10;
    paint.fill(titleLeft, top, titleLeft + textWidth(title) + 8, top, felt);
    // Capitals cover glyph rows 2 to 11, pixel rows y + 3 to y + 12: centred on the edge.
    paint.text(titleLeft + 4, top - 7, white, title, true);
}

void scorePanel(Painter& paint) {
    raisedPanel(paint, panelLeft, 0, panelRight, 143, grey);
    // The title bar on text row 1, above the player's name on row 2 (pixel rows 14 to 27).
    paint.fill(panelLeft + 1, 1, panelRight - 1, 13, darkBlue);
    constexpr std::string_view title = "H O A R D Y";
    paint.text(panelMiddle - textWidth(title) / 2, 0, yellow, title);

    namespace pic = display::boardPicture;
    for (const pic::Caption& caption : pic::captions) {
        paint.cellText(caption.row, pic::captionColumn, darkBlue, caption.text);
        int dotsFrom = pic::captionColumn + static_cast<int>(caption.text.size()) + 1;
        if (caption.leader && dotsFrom <= pic::leaderEndColumn)
            paint.cellText(
                caption.row, dotsFrom, darkBlue,
                std::string(static_cast<size_t>(pic::leaderEndColumn - dotsFrom + 1), '.'));
    }
    paint.cellText(pic::gamesOfRow, pic::gamesOfColumn, darkBlue, pic::gamesOf);
}

void keyHelp(Painter& paint) {
    groupBox(paint, panelLeft, 159, panelRight, 256, "Keys");
    // The key names of rows 13 to 15 at columns 10 to 16 and 23 to 25 (row 13), 10 to 12 and
    // 22 to 24 (row 14), 10 to 12 and 19 to 21 (row 15): the click areas.
    for (const auto& line : display::boardPicture::keyHelp) {
        if (line.keys)
            paint.keyCellText(line.row, line.column, line.text);
        else
            paint.cellText(line.row, line.column, grey, line.text);
    }
}

void pointsTable(Painter& paint) {
    constexpr int top = 263;
    groupBox(paint, panelLeft, top, panelRight, 334, "Points");
    namespace pic = display::boardPicture;
    // Pixel columns of the two halves' dice and of their points' right ends.
    constexpr int diceLeft[2] = {(pic::pointsDiceColumn[0] - 1) * cellWidth,
                                 (pic::pointsDiceColumn[1] - 1) * cellWidth};
    constexpr int pointsRight[2] = {pic::pointsEndColumn[0] * cellWidth,
                                    pic::pointsEndColumn[1] * cellWidth};
    int y = top + 9;
    for (const auto& line : pic::pointsTable) {
        for (size_t i = 0; i < 2; ++i) {
            paint.text(diceLeft[i], y, white, line[i].dice, true);
            paint.text(pointsRight[i] - textWidth(line[i].points), y, yellow, line[i].points, true);
        }
        y += cellHeight;
    }
}

// The message line's erase box is pixel columns 256 to 635, rows 27 to 44: the frame lies
// just outside it.
void messageFrame(Painter& paint) {
    paint.box(253, 24, 638, 47, darkBlue);
    paint.box(254, 25, 637, 46, green);
}

// The dice places. The selection frame and the erase boxes of the dice cover everything
// from pixel column 299 to 595 and row 73 to 253 except a one-pixel ring around each place.
void diceTable(Painter& paint) {
    constexpr int ringLeft[3] = {300, 399, 497};
    constexpr int ringRight[3] = {397, 495, 594};
    constexpr int ringTop[3] = {74, 134, 194};
    constexpr int ringBottom[3] = {132, 192, 252};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            paint.box(ringLeft[column], ringTop[row], ringRight[column], ringBottom[row], green);

    // A wooden rim around the table, clear of the selection frames.
    paint.box(293, 67, 601, 259, black);
    paint.box(294, 68, 600, 258, brown);
    paint.box(295, 69, 599, 257, brown);

    // Row and column numbers, as Ctrl+V takes them, over the middle of each die.
    constexpr int dieMiddleColumn[3] = {334, 433, 531};
    constexpr int dieMiddleRow[3] = {103, 163, 223};
    for (int i = 0; i < 3; ++i) {
        std::string digit(1, static_cast<char>('1' + i));
        paint.text(dieMiddleColumn[i] - 4, 51, yellow, digit, true);
        paint.text(277, dieMiddleRow[i] - 7, yellow, digit, true);
    }
}

// Left of the sum box (pixel columns 385 to 495 from row 266), which shows the player's
// score with the turn so far.
void goalNote(Painter& paint) {
    constexpr int middle = 320;
    int y = 280;
    for (std::string_view line : display::boardPicture::goalNote) {
        paint.text(middle - textWidth(line) / 2, y, grey, line, true);
        y += cellHeight;
    }
}

}  // namespace

void drawBoardBackground(display::Surface& surface) {
    Painter paint(surface);
    paint.fill(0, 0, display::Surface::width - 1, display::Surface::height - 1, felt);
    scorePanel(paint);
    messageFrame(paint);
    keyHelp(paint);
    pointsTable(paint);
    diceTable(paint);
    goalNote(paint);
    surface.setWorldWindow(false);
}

}  // namespace ehoardy::gamedata
