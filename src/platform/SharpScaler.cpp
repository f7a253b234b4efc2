// The taps of the sharp scaling and the blending of the screen's rows and columns.
#include "platform/SharpScaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace ehoardy::platform {

std::vector<ScaleTap> sharpTaps(int sourceLength, int targetLength) {
    std::vector<ScaleTap> taps(static_cast<size_t>(std::max(targetLength, 0)));
    if (sourceLength <= 0 || targetLength <= 0) return taps;
    int factor = std::max(1, (targetLength + sourceLength - 1) / sourceLength);
    int enlarged = sourceLength * factor;
    for (int at = 0; at < targetLength; ++at) {
        // The middle of this pixel on the enlarged image, between its pixels' middles.
        double place = (at + 0.5) * enlarged / targetLength - 0.5;
        int left = std::clamp(static_cast<int>(std::floor(place)), 0, enlarged - 1);
        int right = std::min(left + 1, enlarged - 1);
        double fraction = std::clamp(place - left, 0.0, 1.0);
        ScaleTap& tap = taps[static_cast<size_t>(at)];
        tap.first = left / factor;
        tap.second = right / factor;
        tap.secondWeight =
            tap.first == tap.second ? 0 : static_cast<int>(std::lround(fraction * 256));
        if (tap.secondWeight == 256) tap = ScaleTap{tap.second, tap.second, 0};
        if (tap.secondWeight == 0) tap.second = tap.first;
    }
    return taps;
}

PixelSize SharpScaler::scaledSize(PixelSize screen, PixelSize area) {
    auto along = [](int length, int target) {
        return target > 0 && target % length == 0 ? length : std::max(target, 1);
    };
    return {along(screen.width, area.width), along(screen.height, area.height)};
}

void SharpScaler::prepare(PixelSize screen, PixelSize scaled) {
    if (screen == screen_ && scaled == scaled_) return;
    screen_ = screen;
    scaled_ = scaled;
    columns_ = sharpTaps(screen.width, scaled.width);
    rows_ = sharpTaps(screen.height, scaled.height);
    row_.assign(static_cast<size_t>(screen.width), 0);
}

namespace {
uint32_t blend(uint32_t a, uint32_t b, int weightOfB) {
    auto w = static_cast<uint32_t>(weightOfB);
    uint32_t redBlue = ((a & 0xFF00FFu) * (256 - w) + (b & 0xFF00FFu) * w) >> 8;
    uint32_t green = ((a & 0x00FF00u) * (256 - w) + (b & 0x00FF00u) * w) >> 8;
    return (redBlue & 0xFF00FFu) | (green & 0x00FF00u);
}
}  // namespace

void SharpScaler::scale(const uint32_t* source, uint32_t* out) {
    auto width = static_cast<size_t>(screen_.width);
    bool sameColumns = scaled_.width == screen_.width;
    for (const ScaleTap& rowTap : rows_) {
        const uint32_t* first = source + static_cast<size_t>(rowTap.first) * width;
        const uint32_t* row = first;
        if (rowTap.secondWeight != 0) {
            const uint32_t* second = source + static_cast<size_t>(rowTap.second) * width;
            for (size_t x = 0; x < width; ++x)
                row_[x] = blend(first[x], second[x], rowTap.secondWeight);
            row = row_.data();
        }
        if (sameColumns) {
            std::memcpy(out, row, width * sizeof(uint32_t));
            out += width;
            continue;
        }
        for (const ScaleTap& columnTap : columns_)
            *out++ =
                columnTap.secondWeight == 0
                    ? row[columnTap.first]
                    : blend(row[columnTap.first], row[columnTap.second], columnTap.secondWeight);
    }
}

}  // namespace ehoardy::platform
