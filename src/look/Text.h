// A text of a screen as the front-ends draw it: where it stands (text rows 1 to 25, columns
// 1 to 80), its words and its colours.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "look/Palette.h"

namespace ehoardy::look {

struct Text {
    int row = 1;
    int column = 1;
    std::string words;
    Colours colours;
};

// Texts drawn one after another, in order.
using Texts = std::vector<Text>;

// The same place and colours with other words (a value over the blanks that erase it).
inline Text with(const Text& text, std::string words) {
    return {text.row, text.column, std::move(words), text.colours};
}

}  // namespace ehoardy::look
