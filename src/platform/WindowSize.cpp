// The window's opening size and its smallest size.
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

}  // namespace ehoardy::platform
