// The texts of the screens and where they stand (text rows 1 to 25, columns 1 to 80), shared
// by the front-ends so that each shows the same texts at the same places.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace ehoardy::session::texts {

struct TextAt {
    int row;
    int column;
    std::string_view text;
};

// The title screen and the status line.
constexpr TextAt title{7, 20, "H O A R D Y"};
constexpr TextAt subtitle{10, 26, "The Game of Dice and Decisions"};
constexpr TextAt version{5, 62, "EGA v1.2"};
constexpr TextAt statusName{25, 2, ""};
constexpr TextAt statusMiddle{25, 27, " |            EGA Hoardy v1.2            |"};
constexpr TextAt statusMinutes{25, 69, " min"};  // after the number

// A plain line on the caller's line while a step waits more than a second for another node
// (which holds the league's lock).
constexpr std::string_view waitingForAnotherNode = "Waiting for another node...";

// The main menu: four entries with their digits, the prompt and the key typed.
constexpr std::array<std::string_view, 4> menuEntries = {"[ ] Play Hoardy", "[ ] Scores",
                                                         "[ ] Instructions", "[ ] Quit"};
constexpr int menuFirstRow = 17;
constexpr int menuEntryColumn = 32;
constexpr int menuDigitColumn = 33;
constexpr TextAt menuPrompt{22, 35, "Select: [ ]"};
constexpr TextAt menuKey{22, 44, "1"};

// The board's live texts.
constexpr int messageRow = 3;
// The column a message of `length` characters starts at: centred in columns 33 to 80.
int messageColumn(int length);
constexpr int playerNameRow = 2;
// The column of the player's name (trailing blanks removed), centred in the left panel.
int playerNameColumn(int length);
constexpr TextAt boardMinutes{3, 21, "     "};
constexpr TextAt gamesToday{4, 15, ""};
constexpr TextAt gamesAllowed{4, 21, ""};
constexpr TextAt points{5, 21, "        "};  // blanked from column 21, written from 22
constexpr TextAt playerScore{6, 22, "       "};
constexpr TextAt computerScore{7, 22, "       "};
constexpr TextAt monthScore{8, 22, "        "};
constexpr TextAt wonLost{9, 21, "        "};
constexpr TextAt daysPlayed{10, 21, ""};
constexpr int turnLabelRow = 1;
constexpr int turnLabelColumn = 49;
constexpr TextAt sumLabel{20, 51, "Sum"};
constexpr TextAt sum{21, 52, "       "};
constexpr TextAt delayLabel{20, 68, "Delay"};
constexpr TextAt slower{21, 67, "<"};
constexpr TextAt faster{21, 73, ">"};

// The make-up days' calendar.
constexpr int calendarTitleRow = 18;
// The column of the calendar's title for a month name of `length` characters.
int calendarTitleColumn(int length);
constexpr std::string_view calendarTitle = "Available Make-up days for ";
constexpr int calendarFirstRow = 7;  // the day numbers, every other row
constexpr int calendarColumn = 47;
constexpr TextAt calendarLegend{19, 44, "X = Played   O = Not Played"};
// Where day d's mark stands: below its number.
TextAt calendarMark(int day, bool played);
constexpr int entryRow = 5;
constexpr int entryColumn = 54;  // before the first character
constexpr TextAt entryBlank{5, 53, "          "};

// The high scores and the hall of fame.
constexpr TextAt scoresBanner{1, 31, "--* H O A R D Y *--"};
constexpr TextAt highScoresTitle{2, 35, "High Scores"};
constexpr TextAt championTitle{4, 30, "Last Month's Champion"};
constexpr int championRow = 5;
constexpr int standingsHeaderRow = 8;
constexpr int standingsHeaderColumn = 49;
constexpr int standingsColumnsRow = 9;
constexpr int standingsColumnsColumn = 2;
constexpr int firstStandingsRow = 11;
constexpr int pageEndRow = 21;  // a page is full when the next line would go here
constexpr int standingsSecondColumn = 47;
constexpr int promptRow = 22;
constexpr int pagingPromptColumn = 31;
constexpr TextAt hallOfFameQuestion{22, 29, "View Hall of Fame? (y/N)"};
constexpr TextAt hallOfFameTitle{2, 35, "Hall of Fame"};
constexpr int newestChampionRow = 16;  // the champions go upwards from here
constexpr int championMonthColumn = 18;
// The column of a champion's name, centred.
int championNameColumn(int length);
constexpr int championScoreColumn = 58;
constexpr TextAt pressAKey{19, 28, "Press a key to continue..."};
constexpr TextAt pageEnd{24, 28, "Press a key to continue..."};

// The farewell.
constexpr TextAt thanks{5, 30, "Thanks for playing, "};
constexpr int thanksNameColumn = 51;
constexpr TextAt houseKeeping{6, 24, "Performing house-keeping, please wait..."};

}  // namespace ehoardy::session::texts
