// A 24-bit raster canvas: the picture of the drawing window.
//
// The bitmap stores 3 bytes per pixel in the order blue, green, red; row 0 is
// the top row and every row is padded to a multiple of 4 bytes.  Drawing goes
// through a pen of width 1 whose colour is red + 256 * green + 65536 * blue and
// whose mode is copy or not-xor (pixel := ~(pen ^ pixel)).  Every stroke
// touches each of its pixels exactly once, so a figure drawn twice in not-xor
// mode leaves the picture as it was.  Coordinates outside the bitmap are
// clipped, never rejected.
//
// Drawing calls (LineTo, Ellipse) note that the picture needs repainting;
// writing through Row() changes pixels without asking for a repaint, but the
// changed rows are included in the next repaint.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

struct PixelRect {
    int left = 0, top = 0, right = 0, bottom = 0;  // right and bottom exclusive

    bool Empty() const { return right <= left || bottom <= top; }
    // The smallest rectangle holding both; an empty one adds nothing.
    PixelRect Union(const PixelRect &other) const;
    bool operator==(const PixelRect &) const = default;
};

enum class PenMode { Copy, NotXor };

class RasterCanvas {
public:
    // The pen colour as red + 256 * green + 65536 * blue.
    static constexpr std::uint32_t Rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return red + 256u * green + 65536u * blue;
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Bytes per row: 3 * Width() rounded up to a multiple of 4.
    int Stride() const { return stride_; }

    // Changes the width, then the height, keeping the pixels that stay inside;
    // the area the bitmap gains is white.
    void SetSize(int width, int height);

    // Direct access to one row of pixels (0 <= y < Height()).  The mutable
    // form counts the row as changed for the next repaint without asking for
    // one.
    std::uint8_t *Row(int y);
    const std::uint8_t *Row(int y) const;
    // The pixel as red + 256 * green + 65536 * blue.  Inline: the view reads
    // every pixel it shows through it.
    std::uint32_t Pixel(int x, int y) const
    {
        assert(x >= 0 && x < width_ && y >= 0 && y < height_);
        const std::uint8_t *pixel =
            bits_.data() + static_cast<std::size_t>(y) * stride_ + 3 * static_cast<std::size_t>(x);
        return pixel[2] + 256u * pixel[1] + 65536u * pixel[0];
    }

    void SetPenColor(std::uint32_t color) { penColor_ = color & 0xFFFFFFu; }
    std::uint32_t PenColor() const { return penColor_; }
    void SetPenMode(PenMode mode) { penMode_ = mode; }
    PenMode Mode() const { return penMode_; }

    // Moves the current position; draws nothing.
    void MoveTo(int x, int y);
    // Draws from the current position up to, not including, (x, y), which
    // becomes the current position.
    void LineTo(int x, int y);
    // Draws the ellipse inscribed in the box with corners (x1, y1) and
    // (x2, y2), given in either order.  It lies within the normalised box less
    // its right column and bottom row; the outline uses the pen, the inside is
    // filled white through the same pen mode.
    void Ellipse(int x1, int y1, int x2, int y2);

    // The area changed since the last call, when a drawing call asked for a
    // repaint; nothing otherwise.  Clears the request.
    std::optional<PixelRect> TakeChangedArea();
    bool RepaintPending() const { return repaintPending_; }

private:
    // Paints one pixel with the pen; (x, y) must lie inside the bitmap.
    void Plot(int x, int y);
    // Paints columns [left, right) of row y in the colour through the pen
    // mode; the caller clips to the bitmap.
    void PaintSpan(int y, int left, int right, std::uint32_t color);
    void NoteChanged(const PixelRect &area);

    int width_ = 0;
    int height_ = 0;
    int stride_ = 0;
    std::vector<std::uint8_t> bits_;
    std::uint32_t penColor_ = 0;
    PenMode penMode_ = PenMode::Copy;
    int penX_ = 0;
    int penY_ = 0;
    PixelRect changed_;
    bool repaintPending_ = false;
};
