// Image blocks: the planar pixel layout of the die images.
#include "display/ImageBlock.h"

namespace ehoardy::display {

int ImageBlock::pixel(int column, int row) const {
    int stride = bytesPerPlaneRow();
    size_t rowStart = static_cast<size_t>(row) * 4 * static_cast<size_t>(stride);
    int bit = 7 - (column & 7);
    int attribute = 0;
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t byte = data[rowStart + static_cast<size_t>(plane * stride + column / 8)];
        if (byte & (1 << bit)) attribute |= 1 << plane;
    }
    return attribute;
}

void ImageBlock::setPixel(int column, int row, int attribute) {
    int stride = bytesPerPlaneRow();
    size_t rowStart = static_cast<size_t>(row) * 4 * static_cast<size_t>(stride);
    auto mask = static_cast<uint8_t>(1 << (7 - (column & 7)));
    for (int plane = 0; plane < 4; ++plane) {
        uint8_t& byte = data[rowStart + static_cast<size_t>(plane * stride + column / 8)];
        if (attribute & (1 << plane))
            byte |= mask;
        else
            byte &= static_cast<uint8_t>(~mask);
    }
}

ImageBlock ImageBlock::blank(int width, int height) {
    ImageBlock block;
    block.width = width;
    block.height = height;
    block.data.assign(
        static_cast<size_t>(height) * 4 * static_cast<size_t>(block.bytesPerPlaneRow()), 0);
    return block;
}

bool ImageBlock::parse(std::span<const uint8_t> bytes, ImageBlock& out) {
    if (bytes.size() < 4) return false;
    int width = bytes[0] | (bytes[1] << 8);
    int height = bytes[2] | (bytes[3] << 8);
    size_t needed = static_cast<size_t>(height) * 4 * static_cast<size_t>((width + 7) / 8);
    if (bytes.size() - 4 < needed) return false;
    out.width = width;
    out.height = height;
    out.data.assign(bytes.begin() + 4, bytes.begin() + 4 + static_cast<long>(needed));
    return true;
}

std::vector<uint8_t> ImageBlock::serialise() const {
    std::vector<uint8_t> bytes;
    bytes.reserve(byteSize());
    bytes.push_back(static_cast<uint8_t>(width & 0xFF));
    bytes.push_back(static_cast<uint8_t>(width >> 8));
    bytes.push_back(static_cast<uint8_t>(height & 0xFF));
    bytes.push_back(static_cast<uint8_t>(height >> 8));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

}  // namespace ehoardy::display
