// The screens' texts composed of pieces, and the places that depend on a text's length.
#include "look/ScreenTexts.h"

#include "rules/Standings.h"
#include "shared/Text.h"

namespace ehoardy::look {

std::string smallScreenNotice(int columns, int rows) {
    return "This game needs " + std::to_string(neededColumns) + "x" + std::to_string(neededRows) +
           "; your screen is " + std::to_string(columns) + "x" + std::to_string(rows) + ".";
}

namespace {

namespace a = attribute;

// Pieces side by side on one row from `column`, each in its colours.
struct Piece {
    std::string_view words;
    Colours colours;
};
Texts inRow(int row, int column, std::initializer_list<Piece> pieces) {
    Texts texts;
    for (const Piece& piece : pieces) {
        texts.push_back({row, column, std::string(piece.words), piece.colours});
        column += static_cast<int>(piece.words.size());
    }
    return texts;
}

constexpr Colours statusColours{a::brightWhite, a::felt};
constexpr std::string_view statusMiddle = " |            EGA Hoardy v1.2            |";
constexpr int statusNameColumn = 2;
constexpr int statusMiddleColumn = 27;
constexpr int statusMinutesColumn = 69;

constexpr Colours headingColours{a::brightWhite, a::black};
constexpr Colours titleColours{a::blue, a::black};
constexpr Colours entryColours{a::yellow, a::black};
const Text scoresBanner{1, 31, "--* H O A R D Y *--", headingColours};

// The column of a champion's name in the hall of fame, centred.
int championNameColumn(int length) {
    return static_cast<int>(roundHalfEven((80.0 - static_cast<double>(length)) / 2.0 + 1.0));
}

}  // namespace

Texts statusLine(std::string_view fullName, int minutesLeft) {
    return {{statusRow, statusNameColumn, std::string(fullName), statusColours},
            {statusRow, statusMiddleColumn,
             std::string(statusMiddle) + numberText(minutesLeft) + " min", statusColours}};
}

Text statusMinutes(int minutesLeft) {
    return {statusRow, statusMinutesColumn, numberText(minutesLeft) + " min", statusColours};
}

Texts mainMenu() {
    constexpr std::string_view entries[] = {"[ ] Play Hoardy", "[ ] Scores", "[ ] Instructions",
                                            "[ ] Quit"};
    constexpr int firstRow = 17;
    Texts texts;
    for (int i = 0; i < 4; ++i)
        texts.push_back({firstRow + i, 32, std::string(entries[i]), {a::brightWhite, a::felt}});
    for (int i = 0; i < 4; ++i)
        texts.push_back({firstRow + i, 33, std::to_string(i + 1), {a::yellow, a::felt}});
    texts.push_back({22, 35, "Select: [ ]", {a::yellow, a::felt}});
    texts.push_back(menuKey("1").front());
    return texts;
}

Texts menuKey(std::string_view key) {
    if (key == "\r") return {};
    return {{22, 44, std::string(key), {a::brightWhite, a::felt}}};
}

Texts highScoresHeading(const rules::HallOfFameEntry& champion) {
    return {scoresBanner,
            {2, 35, "High Scores", titleColours},
            {4, 30, "Last Month's Champion", titleColours},
            {5, rules::championColumn(champion.champion, champion.scoreText),
             champion.champion + " - " + champion.scoreText, entryColours},
            {8, 49, rules::standingsHeader, headingColours},
            {9, 2, rules::standingsColumns, headingColours}};
}

Texts standingsLine(int row, std::string_view first, std::string_view second) {
    return {{row, 2, std::string(first), entryColours},
            {row, 47, std::string(second), entryColours}};
}

Texts pagingPrompt() {
    constexpr Colours word{a::lightBlue, a::black};
    constexpr Colours key{a::brightWhite, a::black};
    return inRow(promptRow, 31,
                 {{"[", word}, {"C", key}, {"]ontinue or [", word}, {"q", key}, {"]uit", word}});
}

Texts hallOfFameHeading() {
    return {scoresBanner, {2, 35, "Hall of Fame", titleColours}};
}

Texts hallOfFameEntry(int row, std::string_view month, std::string_view champion,
                      std::string_view scoreText) {
    return {{row, 18, std::string(month), entryColours},
            {row, championNameColumn(static_cast<int>(champion.size())), std::string(champion),
             entryColours},
            {row, 58, std::string(scoreText), entryColours}};
}

Texts farewell(std::string_view firstName) {
    constexpr Colours words{a::lightBlue, a::black};
    std::string name = trimRight(firstName);
    constexpr int nameColumn = 51;
    return {{5, 30, "Thanks for playing, ", words},
            {5, nameColumn, name, {a::brightWhite, a::black}},
            {5, nameColumn + static_cast<int>(name.size()), "!", words},
            {6, 24, "Performing house-keeping, please wait...", words}};
}

}  // namespace ehoardy::look
