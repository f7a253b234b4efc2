// The mouse's ranges on the board and the click map.
#include "ega/EgaPointer.h"

#include "ega/ClickMap.h"

namespace ehoardy::ega {

void EgaPointer::placeOnBoard() {
    s_.mouse.setHorizontalRange(0, 639);
    s_.mouse.setVerticalRange(0, 335);
    s_.mouse.setPosition(0, 0);
}

rules::Click EgaPointer::clickAt(int vertical, int horizontal) {
    return ega::clickAt(vertical, horizontal);
}

}  // namespace ehoardy::ega
