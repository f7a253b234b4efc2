// The text of the instructions: the rules, the scoring, the keys and the mouse, the daily
// allowance with the make-up days, and the month league with the hall of fame.
#include "Instructions.h"

#include <array>
#include <string_view>
#include <vector>

namespace ehoardy::gamedata {

namespace {

using Page = std::vector<std::string_view>;

// Hands out the one shared table of pages. instructionsFile walks it in order, and one inner list
// becomes one screen of the viewer. The order matters to the reader too, since the first page says
// that the scoring table is on the next one. The limits given in the header, 22 lines a page and
// 79 characters a line, are kept by hand here. The first three pages already hold 22 lines, so a
// line added to one of them has to replace another; the last three hold 19, 18 and 18.
const std::array<Page, 6>& pages() {
    // The table is built on the first call and lives until the program ends, so the returned
    // reference stays valid; the views point at string literals and copy no text. The 6 has to
    // match the number of page lists: one list too many does not compile, while one too few leaves
    // an empty last page that still gets its separator. The backslash before a quote exists in the
    // source only and takes no column on the screen.
    static const std::array<Page, 6> text = {{
        {
            "",
            "              H O A R D Y  -  The Game of Dice and Decisions",
            "",
            " Hoardy is a game of nine dice that you play against the computer. The dice",
            " lie on the board in three rows of three. You and the computer take turns,",
            " and the first to bank more than 9,950 points (10,000 or more) wins.",
            "",
            " YOUR TURN",
            " The turn starts with a roll of all nine dice. Select the dice that score",
            " (the scoring table is on the next page) to set them aside, then either",
            "",
            "   roll on  - roll the dice that are left, to score more this turn, or",
            "   bank     - add the points of the turn to your score and end the turn.",
            "",
            " When a roll holds no points at all, the turn is over and its points are",
            " lost: the hoarder who pushed his luck too far. Bank in time!",
            "",
            " Score with all nine dice and you keep the points of the turn and get nine",
            " fresh dice: roll them again (R), or pass (P) and bank.",
            "",
            " The computer plays its own turns and says what it thinks of them in the",
            " message line. You win only when you bank; the computer as soon as it can.",
        },
        {
            "",
            " SCORING",
            "",
            " Only 1s, 5s and sets of three of a kind score:",
            "",
            "      Three 1s ......... 1,000            A single 1 ........ 100",
            "      Three 5s .........   500            A single 5 ........  50",
            "      Three 2s .........   200",
            "      Three 3s .........   300",
            "      Three 4s .........   400",
            "      Three 6s .........   600",
            "",
            " Four to six of a kind count as one or two sets of three and the dice left",
            " over; seven to nine of a kind as two or three sets. Left-over 1s and 5s",
            " score as single dice; 2s, 3s, 4s and 6s score only in sets of three, and",
            " left-over ones go back on the table. There are no other combinations: no",
            " straights, no pairs, no full house.",
            "",
            " Examples:  1 1 5 5 5 6 6 6 2  scores 1,300; the 2 goes back on the table.",
            "            4 4 4 4            scores 400; one 4 goes back on the table.",
            "            5 3 3              scores 50; both 3s go back on the table.",
            "            2 2                holds no points and is refused.",
        },
        {
            "",
            " KEYS",
            "",
            " Choosing dice (the white frame shows the die you are on):",
            "   Keypad 1-9 ....... move the frame (8 up, 2 down, 4 left, 6 right, 7 9 1 3",
            "                      diagonally); set-aside dice are skipped",
            "   5 or Space ....... select the die in the frame, or put it back",
            "   A ................ select all the dice on the table",
            "   Ctrl+V, row, col . go to a die and select it: Ctrl+V 3 1 is row 3 (from",
            "                      the top), column 1 (from the left)",
            "   Enter ............ score the selected dice and roll on",
            "   E ................ score the selected dice and bank",
            "   < > (or , .) ..... a slower or faster computer: a pause of 0 to 4 seconds",
            "                      (at 0 it plays without a word)",
            "   H ................ these pages          R ........ redraw the board",
            "   Q ................ quit and forfeit the game",
            "   Alt+M ............ mouse on or off",
            "",
            " With the mouse on, click a die to select it or put it back, and click the",
            " key names of the help on the board - [Enter], [A]ll, [E], [H]elp, [R]edraw",
            " and [Q]uit - to do what they say; click < or > under Delay for the speed.",
            " A click on [Enter] also answers Enter to the game's questions.",
        },
        {
            "",
            " GAMES A DAY",
            "",
            " The sysop sets how many games you may start each day. A game counts from",
            " the moment it starts, whether you finish it or not. The board shows the",
            " games you have started today and the games you may start in one day.",
            " After the day's last game there is no \"Play again?\": come back tomorrow.",
            "",
            " MAKE-UP DAYS",
            "",
            " Missed a day? At the end of play a calendar of this month so far appears:",
            " X marks a day you played, O a day you did not. Type the date of a missed",
            " day (for example 15) and press Enter, and that day is yours to play, with",
            " a fresh allowance of games; Q leaves the calendar. Only the days of this",
            " month up to today can be made up, and the sysop sets how many days may be",
            " made up on one day. Every day played, made up or not, counts in the days",
            " played of the month.",
            "",
            " Idle for three minutes, or out of time on the board, and the game ends.",
        },
        {
            "",
            " THE MONTH LEAGUE",
            "",
            " Every finished game goes into your month score:",
            "",
            "   a win with S points adds        10 x S - 95,000   (10,000 points: +5,000)",
            "   a loss against C points adds    47,500 - 5 x C    (10,000 points: -2,500)",
            "",
            " A loss never takes the month score below 0. So win big and lose small:",
            " every 50 points more in a win are worth 500, and every 50 points that the",
            " computer scores more in a loss cost you 250.",
            "",
            " Quitting (Q) forfeits the game: it counts neither as won nor as lost. But",
            " when the computer has more than 7,500 points and you are behind, late in a",
            " lost cause, the forfeit costs 10,000 points of your month score.",
            "",
            " The board shows your month score, your games won and lost and your days",
            " played this month.",
        },
        {
            "",
            " HIGH SCORES AND THE TOP TEN",
            "",
            " The high scores rank the players of the month by month score, with the day",
            " each played last, the games won and lost and the average score a game. See",
            " them from the main menu or at the end of play. At the end of every session",
            " the top ten go into the board's bulletins, for every caller to see.",
            "",
            " THE HALL OF FAME",
            "",
            " When a new month begins, the best player of the month before becomes its",
            " champion: the name and the month score go into the hall of fame, and the",
            " league starts afresh with no players. The champion is shown as \"Last",
            " Month's Champion\" over the high scores and in the bulletins, and the hall",
            " of fame keeps the champions of the last twelve months.",
            "",
            "",
            "                    Good luck, and don't be a hoarder!",
        },
    }};
    // Returned by reference, so asking for a page inside a loop copies nothing. Figures in the
    // text depend on each other and change together: with 10 x S - 95,000 a win at 10,000 gives
    // 100,000 - 95,000 = +5,000, and 50 points more give 10 x 50 = 500; with 47,500 - 5 x C a loss
    // against 10,000 gives -2,500, and 50 points more cost 250.
    return text;
}

}  // namespace

// Joins the pages into one string, with a separator line between two pages but none before the
// first or after the last. The six pages above give 121 text lines and 5 separators, so 126 line
// ends in all. CR and LF are both written out here, so the string has to be saved in binary mode,
// as writeBytes in main.cpp does; a text-mode stream on some platforms would put a second CR
// before each LF.
std::string instructionsFile() {
    // The cast keeps the bit pattern 0xFF even where char is signed and the value reads as -1, and
    // with type char the += below appends exactly one byte. The pages are plain ASCII, which ends
    // at 127, so no text line can be mistaken for a separator.
    constexpr char pageEnd = static_cast<char>(255);
    std::string file;
    for (size_t p = 0; p < pages().size(); ++p) {
        if (p > 0) {
            file += pageEnd;
            // The separator needs a line end of its own. Without it, byte 255 would run into the
            // next page's first line; as the pages start with an empty line, that blank line would
            // be used up in ending the separator.
            file += "\r\n";
        }
        for (std::string_view line : pages()[p]) {
            // An empty entry appends nothing, so only the CR LF below remains and the page shows a
            // blank line.
            file += line;
            file += "\r\n";
        }
    }
    return file;
}

}  // namespace ehoardy::gamedata
