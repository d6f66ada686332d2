// What lies over the picture as shown, never in its bitmap (the angles, the
// curves' legend), painted into a recorded frame too, so that the frame
// holds what the screen showed.  The front-end paints it, as it paints it on
// the screen, onto the frame's pixels.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "raster_canvas.h"

// A frame's pixels: rows of red, green, blue and a fourth byte of 255, the
// layout of a canvas's image data and of QImage::Format_RGBX8888.
struct FramePixels {
    int width = 0, height = 0;
    std::uint8_t *rgbx = nullptr;  // width * height * 4 bytes

    // As red + 256 * green + 65536 * blue.
    std::uint32_t Color(int x, int y) const
    {
        const std::uint8_t *pixel = rgbx + (static_cast<std::size_t>(y) * width + x) * 4;
        return RasterCanvas::Rgb(pixel[0], pixel[1], pixel[2]);
    }
    void SetColor(int x, int y, std::uint32_t color)
    {
        std::uint8_t *pixel = rgbx + (static_cast<std::size_t>(y) * width + x) * 4;
        pixel[0] = color & 0xFF;
        pixel[1] = color >> 8 & 0xFF;
        pixel[2] = color >> 16 & 0xFF;
        pixel[3] = 0xFF;
    }
};

class FrameOverlay {
public:
    virtual ~FrameOverlay() = default;
    // Boxes, in picture pixels, holding every pixel it paints now; none
    // while nothing lies over the picture.
    virtual std::vector<PixelRect> Areas() const = 0;
    // Paints it over the frame, within those boxes, in its pure colours
    // (nothing smoothed), so that a frame holds few colours.
    virtual void PaintOver(FramePixels &frame, const std::vector<PixelRect> &within) const = 0;
};
