// The window's opening size, its smallest size and the enlargement of the screen.
#include "platform/WindowSize.h"

#include <algorithm>

namespace ehoardy::platform {

PixelSize openingWindowSize(PixelSize usableArea, PixelSize frame) {
    for (int factor = largestOpeningFactor; factor > 1; --factor) {
        PixelSize size{smallestWindow.width * factor, smallestWindow.height * factor};
        if (size.width + frame.width <= usableArea.width &&
            size.height + frame.height <= usableArea.height)
            return size;
    }
    return smallestWindow;
}

PixelSize atLeastSmallest(PixelSize size) {
    return {std::max(size.width, smallestWindow.width),
            std::max(size.height, smallestWindow.height)};
}

namespace {
int wholeFactor(int length, int target) {
    return std::max(1, (target + length - 1) / std::max(length, 1));
}
}  // namespace

PixelSize wholeFactorEnlargement(PixelSize screen, PixelSize area) {
    return {screen.width * wholeFactor(screen.width, area.width),
            screen.height * wholeFactor(screen.height, area.height)};
}

}  // namespace ehoardy::platform
