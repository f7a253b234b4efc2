// Writing PNG files with libpng.
#include "platform/Png.h"

#include <png.h>

#include <cstdio>
#include <vector>

namespace ehoardy::platform {

bool writeRgbPng(int width, int height, std::span<const uint8_t> rgb, const std::string& path) {
    const size_t rowBytes = static_cast<size_t>(width) * 3;
    if (width <= 0 || height <= 0 || rgb.size() != rowBytes * static_cast<size_t>(height))
        return false;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
    if (png == nullptr || info == nullptr) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < height; ++y)
        png_write_row(png, rgb.data() + static_cast<size_t>(y) * rowBytes);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(file) == 0;
}

bool writePng(const Framebuffer& frame, const std::string& path) {
    Rgb colours[16];
    for (int a = 0; a < 16; ++a)
        colours[a] = egaColorToRgb(frame.palette[a]);
    std::vector<uint8_t> rgb(static_cast<size_t>(Framebuffer::width * Framebuffer::height) * 3);
    size_t at = 0;
    for (uint8_t attribute : frame.pixels) {
        const Rgb& c = colours[attribute & 15];
        rgb[at++] = c.red;
        rgb[at++] = c.green;
        rgb[at++] = c.blue;
    }
    return writeRgbPng(Framebuffer::width, Framebuffer::height, rgb, path);
}

}  // namespace ehoardy::platform
