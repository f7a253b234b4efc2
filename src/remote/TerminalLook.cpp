// The terminal colours of the game's attributes and of the board's frames.
#include "remote/TerminalLook.h"

#include <cstddef>

#include "remote/AnsiColours.h"

namespace ehoardy::remote::terminal {

int colourOf(int attribute) {
    constexpr int lightGreen = 10;
    if (attribute == frameGreen) return lightGreen;
    return gameAttributeColours()[static_cast<size_t>(attribute & 15)];
}

TerminalColours coloursOf(int foregroundAttribute, int backgroundAttribute) {
    int background = colourOf(backgroundAttribute);
    return {readableForeground(colourOf(foregroundAttribute), background), background};
}

}  // namespace ehoardy::remote::terminal
