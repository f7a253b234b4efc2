// The mouse's ranges on the board and the click map.
#include "ega/EgaPointer.h"

#include "ega/ClickMap.h"

namespace ehoardy::ega {

void EgaPointer::placeOnBoard() {
    s_.mouse.setHorizontalRange(0, 639);
    s_.mouse.setVerticalRange(0, 335);
    s_.mouse.setPosition(0, 0);
}

// The mouse's pixel position, as the click map reads it.
session::PointerReading EgaPointer::read() {
    platform::MouseReading m = s_.mouse.read();
    return {m.buttons, ega::clickAt(m.vertical, m.horizontal)};
}

}  // namespace ehoardy::ega
