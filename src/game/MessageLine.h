// The game board's message line on text row 3.
#pragma once

#include <string_view>

namespace ehoardy::control {
struct Run;
}

namespace ehoardy::game {

// Erases text row 3 from column 33 to the right edge.
void clearMessage(control::Run& run);
// Draws the message centred in columns 33 to 80, 15 on 1 with shadow. Does not clear first.
void showMessage(control::Run& run, std::string_view text);
// The column a message of `length` characters starts at.
int messageColumn(int length);

}  // namespace ehoardy::game
