// The board background. The game draws its live elements over fixed places of this picture,
// so every static element keeps clear of them: the score panel holds the captions left of
// the value cells, the message line and the dice get frames only on the pixels their erase
// boxes never touch, and the key help lies exactly over the mouse's click areas.
#include "BoardArt.h"

#include <string>
#include <string_view>

#include "display/TextRenderer.h"
#include "look/BoardPicture.h"

namespace ehoardy::gamedata {

namespace {

namespace pic = look::picture;

// The picture's own colours besides those of its texts.
constexpr int black = look::attribute::black;
constexpr int felt = look::attribute::felt;  // the board colour: every live element is erased to it
constexpr int grey = look::attribute::grey;
constexpr int green = look::attribute::green;
constexpr int brown = look::attribute::brown;
constexpr int darkBlue = look::attribute::darkBlue;
constexpr int white = look::attribute::brightWhite;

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
    // A text of the look in its foreground, at its row and column of the text grid.
    void cellText(const look::Text& t, bool shadow = false) {
        text((t.column - 1) * cellWidth, (t.row - 1) * cellHeight, t.colours.foreground, t.words,
             shadow);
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
void groupBox(Painter& paint, int left, int top, int right, int bottom, const look::Text& title) {
    paint.box(left, top, right, bottom, green);
    int titleLeft = left + 10;
    paint.fill(titleLeft, top, titleLeft + textWidth(title.words) + 8, top, felt);
    // Capitals cover glyph rows 2 to 11, pixel rows y + 3 to y + 12: centred on the edge.
    paint.text(titleLeft + 4, top - 7, title.colours.foreground, title.words, true);
}

void scorePanel(Painter& paint) {
    raisedPanel(paint, panelLeft, 0, panelRight, 143, grey);
    // The title bar on text row 1, above the player's name on row 2 (pixel rows 14 to 27).
    paint.fill(panelLeft + 1, 1, panelRight - 1, 13, darkBlue);
    const look::Text& title = pic::panelTitle;
    paint.text(panelMiddle - textWidth(title.words) / 2, 0, title.colours.foreground, title.words);
    for (const look::Text& caption : pic::captions())
        paint.cellText(caption);
}

void keyHelp(Painter& paint) {
    groupBox(paint, panelLeft, 159, panelRight, 256, pic::keysTitle);
    // The key names of rows 13 to 15 at columns 10 to 16 and 23 to 25 (row 13), 10 to 12 and
    // 22 to 24 (row 14), 10 to 12 and 19 to 21 (row 15): the click areas. The key lines have
    // the shadow, the group names not.
    for (const pic::KeyLine& line : pic::keyHelp)
        for (const look::Text& piece : pic::keyLinePieces(line))
            paint.cellText(piece, line.keys);
}

void pointsTable(Painter& paint) {
    constexpr int top = 263;
    groupBox(paint, panelLeft, top, panelRight, 334, pic::pointsTitle);
    // At the grid's columns, on pixel rows of their own below the frame's edge.
    for (const look::Text& t : pic::pointsTable())
        paint.text((t.column - 1) * cellWidth, top + 9 + (t.row - pic::pointsFirstRow) * cellHeight,
                   t.colours.foreground, t.words, true);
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
        paint.text(dieMiddleColumn[i] - 4, 51, pic::tableNumbers.foreground, digit, true);
        paint.text(277, dieMiddleRow[i] - 7, pic::tableNumbers.foreground, digit, true);
    }
}

// Left of the sum box (pixel columns 385 to 495 from row 266), which shows the player's
// score with the turn so far.
void goalNote(Painter& paint) {
    constexpr int middle = 320;
    for (const look::Text& t : pic::goalNote())
        paint.text(middle - textWidth(t.words) / 2,
                   280 + (t.row - pic::goalNoteFirstRow) * cellHeight, t.colours.foreground,
                   t.words, true);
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
