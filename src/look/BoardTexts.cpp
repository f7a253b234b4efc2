// The board's texts made from the game's values, and their places that depend on a length.
#include "look/BoardTexts.h"

#include "shared/Text.h"

namespace ehoardy::look {

namespace {

namespace a = attribute;

// The score panel's values: black on its grey.
constexpr Colours panel{a::black, a::grey};
constexpr Colours onFelt{a::brightWhite, a::felt};

// A value in the panel over the blanks that erase the one before.
Texts blankedValue(int row, int column, int blanks, std::string value) {
    return {{row, column, std::string(static_cast<size_t>(blanks), ' '), panel},
            {row, column, std::move(value), panel}};
}

Texts joined(Texts first, const Texts& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

}  // namespace

Text playerName(std::string_view name) {
    int column = static_cast<int>(roundHalfEven((34.0 - static_cast<double>(name.size())) / 2.0));
    return {2, column, std::string(name), panel};
}

Texts minutes(int minutesLeft) {
    Colours colours{minutesLeft < 4 ? a::brightRed : a::black, a::grey};
    return {{3, 21, "     ", colours}, {3, 21, numberText(minutesLeft), colours}};
}

Texts dayCounters(const DayCounters& c) {
    Texts texts = {{4, 15, numberText(c.gamesToday), panel},
                   {4, 21, numberText(c.gamesAllowed), panel}};
    texts = joined(std::move(texts), blankedValue(8, 22, 8, formatThousands(c.monthScore)));
    return joined(std::move(texts),
                  blankedValue(9, 21, 8, numberText(c.wins) + " /" + numberText(c.losses)));
}

Text daysPlayed(int days) {
    return {10, 21, numberText(days), panel};
}

Texts scores(int32_t player, int32_t computer) {
    return joined(blankedValue(6, 22, 7, formatThousands(player)),
                  blankedValue(7, 22, 7, formatThousands(computer)));
}

// Blanked from column 21, written from 22.
Texts points(int32_t points) {
    return {{5, 21, "        ", panel}, {5, 22, formatThousands(points), panel}};
}

Text turnLabel(std::string_view label) {
    return {turnLabelRow, 49, "[ " + std::string(label) + " ]", {a::brightWhite, a::green}};
}

Texts sum(int32_t value) {
    constexpr Colours box{a::brightWhite, a::darkBlue};
    return {{21, 52, "       ", box}, {21, 52, padLeft(formatThousands(value), 7), box}};
}

Text message(std::string_view text) {
    int column =
        static_cast<int>(roundHalfEven((48.0 - static_cast<double>(text.size())) / 2.0 + 32.0));
    return {messageRow, column, std::string(text), onFelt};
}

Text calendarTitle(std::string_view month) {
    int column = 34 + (22 - static_cast<int>(month.size())) / 2;
    return {18, column, "Available Make-up days for " + std::string(month), onFelt};
}

Texts calendarDays() {
    constexpr std::array<std::string_view, 5> lines = {
        " 1  2  3  4  5  6  7", " 8  9 10 11 12 13 14", "15 16 17 18 19 20 21",
        "22 23 24 25 26 27 28", "29 30 31"};
    Texts texts;
    for (size_t i = 0; i < lines.size(); ++i)
        texts.push_back(
            {7 + 2 * static_cast<int>(i), 47, std::string(lines[i]), {a::yellow, a::felt}});
    return texts;
}

Text calendarMark(int day, bool played) {
    return {8 + 2 * ((day - 1) / 7), 48 + 3 * ((day - 1) % 7), played ? "X" : "O", onFelt};
}

Text entryCharacter(int position, std::string_view character) {
    constexpr int entryColumn = 54;  // before the first character
    return {entryRow, entryColumn + position, std::string(character), onFelt};
}

}  // namespace ehoardy::look
