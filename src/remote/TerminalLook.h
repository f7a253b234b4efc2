// Where the caller's terminal shows the game's look otherwise than the console does: each
// difference is one rule, here. Everything else (the texts, their places and colours) is
// the look's, as at the console.
#pragma once

namespace ehoardy::remote::terminal {

// 24-row terminals would scroll at row 25: the caller's screen ends at row 24, and the status
// line (on row 25 at the console) stands there.
constexpr int lastRow = 24;
constexpr int statusRow = 24;

// The instructions' pages put their prompt on that row, so they show no status line.
constexpr bool statusLineOnInstructionPages = false;

// A terminal caller presses the arrows first (many have no keypad): on the board the cursor
// keys move the keyboard selection as the keypad's 8, 2, 4 and 6 do.
constexpr bool cursorKeysMoveTheSelection = true;

// A terminal's mouse reports only once the caller asks for them (Alt+M): a terminal that does
// not answer them never has them switched on by itself.
constexpr bool mouseOnAtStart = false;

// Each of the game's attributes shows in the nearest of the terminal's 16 colours, and the
// board's frames, which no attribute gives, in light green: lighter than the felt (which the
// terminal shows green) as the console's green lines are lighter than its darker felt.
constexpr int frameGreen = 16;  // beside the attributes 0 to 15
int colourOf(int attribute);

// Terminals show a background of 8 to 15 only as the blink attribute (iCE colours), which
// most of them show as blinking text instead; so a background of 8 to 15 is sent as its dim
// counterpart (colour - 8), what a PC shows with blinking on, without the blink; bright text
// keeps its contrast on it.
constexpr int sentBackground(int colour) {
    return colour & 7;
}

// The nearest terminal colour of the headings' blue is the dark blue of ANSI 34, which is hard
// to read on black: text in dark blue on a black background (as sent) shows bright blue, the
// nearest readable colour. Every other pair is as the attributes give it.
constexpr int readableForeground(int foreground, int background) {
    constexpr int darkBlue = 1, brightBlue = 9, black = 0;
    return foreground == darkBlue && sentBackground(background) == black ? brightBlue : foreground;
}
// The terminal colours of a pair of the game's attributes: each the nearest terminal colour,
// the foreground readable on the background.
struct TerminalColours {
    int foreground = 7;
    int background = 0;
};
TerminalColours coloursOf(int foregroundAttribute, int backgroundAttribute);

}  // namespace ehoardy::remote::terminal
