// Pixel-exact drawing on the emulated EGA screen.
#include "display/Surface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "display/Glyphs.h"
#include "platform/Failure.h"

namespace ehoardy::display {

namespace {

constexpr int textRows = 25;
constexpr int textColumns = 80;
constexpr int cellWidth = 8;
constexpr int cellHeight = 14;
constexpr size_t planeBytesOnScreen = size_t{Surface::width} / 8 * Surface::height;  // 28000

// Each bit of a byte spread to the lowest bit of one byte of a 64-bit word, leftmost bit of
// the byte first in memory, so that one plane byte updates eight pixels at once.
const std::array<uint64_t, 256>& spreadBits() {
    static const std::array<uint64_t, 256> table = [] {
        std::array<uint64_t, 256> t{};
        for (int b = 0; b < 256; ++b) {
            uint64_t word = 0;
            for (int bit = 0; bit < 8; ++bit)
                if (b & (0x80 >> bit)) word |= uint64_t{1} << (8 * bit);
            t[static_cast<size_t>(b)] = word;
        }
        return t;
    }();
    return table;
}

// Short rows are the common case (text boxes); word stores beat a string instruction there.
void fillRow(uint8_t* at, int count, uint8_t value) {
    if (count < 8) {
        for (int i = 0; i < count; ++i)
            at[i] = value;
        return;
    }
    uint64_t word = 0x0101010101010101ULL * value;
    int i = 0;
    for (; i + 8 <= count; i += 8)
        std::memcpy(at + i, &word, 8);
    if (i < count) std::memcpy(at + count - 8, &word, 8);
}

}  // namespace

int Surface::pixelColumn(int x) const {
    if (!window_) return x;
    return static_cast<int>(std::lround(x * 639.0 / 649.0));
}

int Surface::pixelRow(int y) const {
    if (!window_) return y;
    return 349 - static_cast<int>(std::lround(y * 349.0 / 349.0));
}

void Surface::setPalette(int attribute, int colorValue) {
    if (attribute < 0 || attribute > 15) return;
    frame_.palette[static_cast<size_t>(attribute)] = static_cast<uint8_t>(colorValue & 63);
    frame_.touch();
}

void Surface::setColors(int foreground, int backgroundColor) {
    foreground_ = foreground & 15;
    frame_.palette[0] = static_cast<uint8_t>(backgroundColor & 63);
    frame_.touch();
}

void Surface::clear() {
    frame_.pixels.fill(0);
    frame_.touch();
    trace_.clear();
}

void Surface::draw(int x1, int y1, int x2, int y2, int attribute, uint16_t style, Shape shape) {
    int c1 = pixelColumn(x1), r1 = pixelRow(y1);
    int c2 = pixelColumn(x2), r2 = pixelRow(y2);
    frame_.touch();
    if (shape == Shape::filled) {
        int left = std::max(std::min(c1, c2), 0), right = std::min(std::max(c1, c2), width - 1);
        int top = std::max(std::min(r1, r2), 0), bottom = std::min(std::max(r1, r2), height - 1);
        if (left > right) return;
        for (int r = top; r <= bottom; ++r)
            fillRow(&frame_.at(left, r), right - left + 1, static_cast<uint8_t>(attribute & 15));
        return;
    }
    if (shape == Shape::line && r1 == r2) {
        // A row: eight pixels at a time, each style byte spread to a byte mask.
        int from = std::min(c1, c2), to = std::max(c1, c2);
        if (r1 < 0 || r1 >= height) return;
        auto value = static_cast<uint8_t>(attribute & 15);
        const uint64_t fillWord = 0x0101010101010101ULL * value;
        const auto& spread = spreadBits();
        uint8_t* row = &frame_.at(0, r1);
        for (int c = from, k = 0; c <= to && c < width; c += 8, ++k) {
            auto bits = static_cast<unsigned>((k & 1) ? style & 0xFF : style >> 8);
            int n = std::min(8, to - c + 1);
            if (n < 8) bits &= (0xFFu << (8 - n)) & 0xFFu;
            if (bits == 0 || c + 8 <= 0) continue;
            if (c < 0 || c + 8 > width) {
                for (int i = 0; i < 8; ++i)
                    if ((bits & (0x80u >> i)) && c + i >= 0 && c + i < width) row[c + i] = value;
                continue;
            }
            uint64_t mask = spread[bits] * 0xFF, eight = 0;
            std::memcpy(&eight, row + c, 8);
            eight = (eight & ~mask) | (fillWord & mask);
            std::memcpy(row + c, &eight, 8);
        }
        return;
    }
    // A pixel line from its left end (its first point when upright), style bit 15 first.
    int step = 0;
    auto pixelLine = [&](int fromC, int fromR, int toC, int toR) {
        if (toC < fromC) {
            std::swap(fromC, toC);
            std::swap(fromR, toR);
        }
        int dc = std::abs(toC - fromC), dr = -std::abs(toR - fromR);
        int sr = fromR < toR ? 1 : -1;
        int error = dc + dr;
        int c = fromC, r = fromR;
        for (;;) {
            if (style & (0x8000 >> (step % 16))) plot(c, r, attribute);
            ++step;
            if (c == toC && r == toR) break;
            int e2 = 2 * error;
            if (e2 >= dr) {
                error += dr;
                ++c;
            }
            if (e2 <= dc) {
                error += dc;
                r += sr;
            }
        }
    };
    if (shape == Shape::line) {
        pixelLine(c1, r1, c2, r2);
        return;
    }
    int left = std::min(c1, c2), right = std::max(c1, c2);
    int top = std::min(r1, r2), bottom = std::max(r1, r2);
    pixelLine(left, top, right, top);
    pixelLine(left, bottom, right, bottom);
    pixelLine(left, top, left, bottom);
    pixelLine(right, top, right, bottom);
}

void Surface::putImage(int x, int y, const ImageBlock& block) {
    int column = pixelColumn(x);
    int row = pixelRow(y);
    int rowStep = window_ ? -1 : 1;
    int lastRow = row + rowStep * (block.height - 1);
    if (block.width <= 0 || block.height <= 0) return;
    if (column < 0 || column + block.width > width || std::min(row, lastRow) < 0 ||
        std::max(row, lastRow) >= height)
        throw platform::StepFailure{platform::error_number::illegalFunctionCall,
                                    "image leaves the screen"};
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            frame_.at(column + c, row + rowStep * r) = static_cast<uint8_t>(block.pixel(c, r));
    frame_.touch();
}

ImageBlock Surface::getImage(int left, int top, int right, int bottom) const {
    ImageBlock block = ImageBlock::blank(right - left + 1, bottom - top + 1);
    for (int r = 0; r < block.height; ++r)
        for (int c = 0; c < block.width; ++c)
            block.setPixel(c, r, frame_.at(left + c, top + r));
    return block;
}

void Surface::loadPlane(int plane, std::span<const uint8_t> bytes) {
    if (plane < 0 || plane > 3) return;
    const auto& spread = spreadBits();
    uint64_t keep = ~(0x0101010101010101ULL << plane);
    size_t count = std::min(bytes.size(), planeBytesOnScreen);
    uint8_t* pixels = frame_.pixels.data();
    for (size_t i = 0; i < count; ++i) {
        uint8_t* at = pixels + i * 8;
        uint64_t eight = 0;
        std::memcpy(&eight, at, 8);
        eight = (eight & keep) | (spread[bytes[i]] << plane);
        std::memcpy(at, &eight, 8);
    }
    frame_.touch();
}

std::vector<uint8_t> Surface::planeBytes(int plane) const {
    std::vector<uint8_t> bytes(planeBytesOnScreen, 0);
    for (size_t i = 0; i < bytes.size(); ++i) {
        uint8_t b = 0;
        for (int bit = 0; bit < 8; ++bit)
            if (frame_.pixels[i * 8 + static_cast<size_t>(bit)] & (1 << plane))
                b |= static_cast<uint8_t>(0x80 >> bit);
        bytes[i] = b;
    }
    return bytes;
}

void Surface::drawCell(int row, int column, unsigned char code) {
    auto glyphs = glyphTable(cellHeight);
    int left = (column - 1) * cellWidth;
    int top = (row - 1) * cellHeight;
    for (int r = 0; r < cellHeight; ++r) {
        uint8_t bits = glyphs[static_cast<size_t>(code) * cellHeight + static_cast<size_t>(r)];
        for (int c = 0; c < cellWidth; ++c)
            plot(left + c, top + r, (bits & (0x80 >> c)) ? foreground_ : 0);
    }
}

void Surface::platformText(int row, int column, std::string_view text) {
    trace_.platformText(row, column, text);
    if (row < 1 || row > textRows) return;
    for (size_t i = 0; i < text.size(); ++i) {
        int c = column + static_cast<int>(i);
        if (c < 1 || c > textColumns) break;
        drawCell(row, c, static_cast<unsigned char>(text[i]));
    }
    frame_.touch();
}

void Surface::locate(int row, int column) {
    cursorRow_ = std::clamp(row, 1, textRows);
    cursorColumn_ = std::clamp(column, 1, textColumns);
}

void Surface::scrollUp() {
    auto rowBytes = static_cast<size_t>(width);
    auto shift = rowBytes * cellHeight;
    std::memmove(frame_.pixels.data(), frame_.pixels.data() + shift, frame_.pixels.size() - shift);
    std::fill(frame_.pixels.end() - static_cast<long>(shift), frame_.pixels.end(), 0);
}

void Surface::print(std::string_view text, bool lineEnd) {
    trace_.platformText(cursorRow_, cursorColumn_, text);
    for (char ch : text) {
        if (cursorColumn_ > textColumns) {
            cursorColumn_ = 1;
            if (++cursorRow_ > textRows) {
                scrollUp();
                cursorRow_ = textRows;
            }
        }
        drawCell(cursorRow_, cursorColumn_++, static_cast<unsigned char>(ch));
    }
    if (lineEnd) {
        cursorColumn_ = 1;
        if (++cursorRow_ > textRows) {
            scrollUp();
            cursorRow_ = textRows;
        }
    }
    frame_.touch();
}

}  // namespace ehoardy::display
