// The EGA graphics surface: world window, palette, styled lines and boxes, image put, plane
// load and platform text on the 640x350 frame.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "display/ImageBlock.h"
#include "platform/Framebuffer.h"
#include "platform/Trace.h"

namespace ehoardy::display {

enum class Shape { line, outline, filled };

constexpr uint16_t solid = 0xFFFF;  // the style -1

class Surface {
  public:
    static constexpr int width = platform::Framebuffer::width;
    static constexpr int height = platform::Framebuffer::height;
    static constexpr int worldRight = 649;
    static constexpr int worldTop = 349;

    Surface(platform::Framebuffer& frame, platform::Trace& trace) : frame_(frame), trace_(trace) {}

    // While on, x 0..649 maps onto pixel columns 0..639 and y 0..349 onto pixel rows 349..0.
    void setWorldWindow(bool on) { window_ = on; }
    bool worldWindow() const { return window_; }
    int pixelColumn(int x) const;
    int pixelRow(int y) const;

    void setPalette(int attribute, int colorValue);
    // Foreground attribute of platform text; the background colour becomes attribute 0's.
    void setColors(int foreground, int backgroundColor);
    int foreground() const { return foreground_; }

    void clear();
    // Corners inclusive; `style` applied from the line's left end, bit 15 first, one bit a
    // pixel; pixels under clear bits keep their colour. Clipped to the screen.
    void draw(int x1, int y1, int x2, int y2, int attribute, uint16_t style = solid,
              Shape shape = Shape::line);
    void line(int x1, int y1, int x2, int y2, int attribute, uint16_t style = solid) {
        draw(x1, y1, x2, y2, attribute, style, Shape::line);
    }
    void box(int x1, int y1, int x2, int y2, int attribute) {
        draw(x1, y1, x2, y2, attribute, solid, Shape::outline);
    }
    void fill(int x1, int y1, int x2, int y2, int attribute) {
        draw(x1, y1, x2, y2, attribute, solid, Shape::filled);
    }

    // Block pixels replace the screen's. With the window on, block row 0 lands on the
    // point's pixel row and each further row one pixel higher. A block that would leave the
    // screen fails with error 5.
    void putImage(int x, int y, const ImageBlock& block);
    // The pixels of a screen rectangle (pixel coordinates, top row first) as a block.
    ImageBlock getImage(int left, int top, int right, int bottom) const;

    // The bytes go to the start of bit plane `plane` (0 to 3) alone, 80 bytes a pixel row.
    void loadPlane(int plane, std::span<const uint8_t> bytes);
    // Bit plane `plane` as 28000 bytes in display-memory order.
    std::vector<uint8_t> planeBytes(int plane) const;

    // Each character paints its whole 8x14 cell: glyph pixels in the foreground attribute,
    // the rest in attribute 0. Rows 1 to 25, columns 1 to 80.
    void platformText(int row, int column, std::string_view text);
    // Platform text at the text cursor, with or without a line end, as PRINT does; the text
    // cursor moves on and the screen scrolls up past row 25.
    void locate(int row, int column);
    void print(std::string_view text, bool lineEnd);

    uint8_t pixel(int column, int row) const { return frame_.at(column, row); }
    platform::Framebuffer& frame() { return frame_; }

  private:
    void plot(int column, int row, int attribute) {
        if (column >= 0 && column < width && row >= 0 && row < height)
            frame_.at(column, row) = static_cast<uint8_t>(attribute & 15);
    }
    void drawCell(int row, int column, unsigned char code);
    void scrollUp();

    platform::Framebuffer& frame_;
    platform::Trace& trace_;
    bool window_ = false;
    int foreground_ = 15;
    int cursorRow_ = 1;
    int cursorColumn_ = 1;
};

}  // namespace ehoardy::display
