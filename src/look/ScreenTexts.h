// The texts of the screens besides the board, each with its place, words and colours, and
// the ones composed of pieces: what both front-ends show, at the same places.
#pragma once

#include <string>
#include <string_view>

#include "look/Palette.h"
#include "look/Text.h"
#include "rules/HallOfFame.h"

namespace ehoardy::look {

// Plain text: the colours of the error trap's lines once the graphics screen is set up (and
// of the title's plain printing), and of the instructions' pages.
constexpr Colours plainText{attribute::lightBlue, attribute::black};
constexpr Colours instructionText{attribute::brightWhite, attribute::black};

// A plain line on the caller's line while a step waits more than a second for another node
// (which holds the league's lock).
constexpr std::string_view waitingForAnotherNode = "Waiting for another node...";

// The screen the game's screens need, and the one line that tells a caller whose terminal is
// smaller (at the top of the screen, where any terminal shows it; the game plays on).
constexpr int neededColumns = 80;
constexpr int neededRows = 24;
std::string smallScreenNotice(int columns, int rows);

// The title screen: its tall title, the subtitle and the version.
inline const Text title{7, 20, "H O A R D Y", {attribute::brightWhite, attribute::green}};
inline const Text subtitle{
    10, 26, "The Game of Dice and Decisions", {attribute::brightWhite, attribute::felt}};
inline const Text version{5, 62, "EGA v1.2", {attribute::yellow, attribute::felt}};

// The status line at the foot of the title, the board and the score screens: the caller's
// full name, then the program's name with the minutes left; and the minutes alone.
constexpr int statusRow = 25;
Texts statusLine(std::string_view fullName, int minutesLeft);
Text statusMinutes(int minutesLeft);

// The main menu: four entries with their digits, the prompt and the key it shows; and the
// key typed there (Enter alone shows nothing).
Texts mainMenu();
Texts menuKey(std::string_view key);

// The high scores: the heading with last month's champion, a ranked player's line (its two
// pieces, from row 11 until a page is full at row 21), the prompt at a page's end, and the
// question of the hall of fame over the prompt's row, after 60 blanks in the plain colours.
constexpr int firstStandingsRow = 11;
constexpr int pageEndRow = 21;  // a page is full when the next line would go here
constexpr int promptRow = 22;
Texts highScoresHeading(const rules::HallOfFameEntry& champion);
Texts standingsLine(int row, std::string_view first, std::string_view second);
Texts pagingPrompt();
inline const Text hallOfFameBlank{promptRow, 1, std::string(60, ' '), plainText};
inline const Text hallOfFameQuestion{
    promptRow, 29, "View Hall of Fame? (y/N)", {attribute::brightWhite, attribute::black}};

// The hall of fame: the heading, a champion's line (the newest at row 16, the older ones
// upwards), and the closing prompt.
constexpr int newestChampionRow = 16;
Texts hallOfFameHeading();
Texts hallOfFameEntry(int row, std::string_view month, std::string_view champion,
                      std::string_view scoreText);
inline const Text pressAKey{
    19, 28, "Press a key to continue...", {attribute::brightWhite, attribute::black}};

// The instructions: a page's closing prompt, printed in the pages' plain colours.
inline const Text pageEnd{24, 28, "Press a key to continue...", instructionText};

// The farewell to the caller by first name (trailing blanks left out).
Texts farewell(std::string_view firstName);

}  // namespace ehoardy::look
