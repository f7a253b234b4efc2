// The board picture's texts in their pieces and places.
#include "look/BoardPicture.h"

#include <string>

namespace ehoardy::look::picture {

namespace {

namespace a = attribute;

constexpr Colours captionColours{a::darkBlue, a::grey};
constexpr Colours onFelt{a::brightWhite, a::felt};

}  // namespace

Texts captions() {
    struct Caption {
        int row;
        std::string_view text;
        bool leader;
    };
    constexpr Caption rows[] = {
        {3, caption::minutesLeft, true}, {4, caption::gamesToday, false},
        {5, caption::turnPoints, true},  {6, caption::yourScore, true},
        {7, caption::myScore, true},     {8, caption::monthScore, true},
        {9, caption::wonLost, true},     {10, caption::daysPlayed, true},
    };
    constexpr int column = 2;
    constexpr int leaderEnd = 20;
    Texts texts;
    for (const Caption& c : rows) {
        texts.push_back({c.row, column, std::string(c.text), captionColours});
        int dotsFrom = column + static_cast<int>(c.text.size()) + 1;
        if (c.leader && dotsFrom <= leaderEnd)
            texts.push_back({c.row, dotsFrom,
                             std::string(static_cast<size_t>(leaderEnd - dotsFrom + 1), '.'),
                             captionColours});
    }
    // Between the games played today (columns 15 to 17) and the games allowed (21 to 23).
    texts.push_back({4, 19, std::string(caption::of), captionColours});
    return texts;
}

Texts keyLinePieces(const KeyLine& line) {
    if (!line.keys) return {{line.row, line.column, std::string(line.text), {a::grey, a::felt}}};
    Texts pieces;
    size_t start = 0;
    auto piece = [&](size_t end, int foreground) {
        if (end > start)
            pieces.push_back({line.row,
                              line.column + static_cast<int>(start),
                              std::string(line.text.substr(start, end - start)),
                              {foreground, a::felt}});
        start = end;
    };
    bool inKey = false;
    for (size_t i = 0; i < line.text.size(); ++i) {
        if (line.text[i] == '[' && !inKey) {
            piece(i, a::brightWhite);
            inKey = true;
        } else if (line.text[i] == ']' && inKey) {
            piece(i + 1, a::yellow);
            inKey = false;
        }
    }
    piece(line.text.size(), inKey ? a::yellow : a::brightWhite);
    return pieces;
}

Texts pointsTable() {
    struct Entry {
        std::string_view dice;
        std::string_view points;
    };
    constexpr Entry lines[4][2] = {
        {{"Single 1", "  100"}, {"Single 5", " 50"}},
        {{"Three 1s", "1,000"}, {"Three 5s", "500"}},
        {{"Three 2s", "  200"}, {"Three 3s", "300"}},
        {{"Three 4s", "  400"}, {"Three 6s", "600"}},
    };
    constexpr int diceColumn[2] = {3, 19};
    constexpr int pointsEnd[2] = {16, 30};
    Texts texts;
    int row = pointsFirstRow;
    for (const auto& line : lines) {
        for (size_t i = 0; i < 2; ++i) {
            texts.push_back({row, diceColumn[i], std::string(line[i].dice), onFelt});
            texts.push_back({row,
                             pointsEnd[i] - static_cast<int>(line[i].points.size()) + 1,
                             std::string(line[i].points),
                             {a::yellow, a::felt}});
        }
        ++row;
    }
    return texts;
}

Texts goalNote() {
    constexpr std::string_view lines[] = {"Bank 10,000", "to win!"};
    Texts texts;
    int row = goalNoteFirstRow;
    for (std::string_view line : lines)
        texts.push_back({row++,
                         41 - static_cast<int>(line.size() + 1) / 2,
                         std::string(line),
                         {a::grey, a::felt}});
    return texts;
}

}  // namespace ehoardy::look::picture
