// Helpers for tests that look at a picture's pixels.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "raster_canvas.h"
#include "scene_design.h"

namespace probe {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t Rgb(DesignColor color)
{
    return RasterCanvas::Rgb(color.red, color.green, color.blue);
}

constexpr std::uint32_t kRed = Rgb(kFixedCircleColor);
constexpr std::uint32_t kGreen = Rgb(kStartWheelColor);
constexpr std::uint32_t kDarkBlue = Rgb(kRollingWheelColor);

// The smallest rectangle holding every pixel of the given colour.
inline PixelRect BoundsOf(const RasterCanvas &picture, std::uint32_t color)
{
    PixelRect box{picture.Width(), picture.Height(), 0, 0};
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (picture.Pixel(x, y) == color) {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

// Every pixel, row by row, as red + 256 * green + 65536 * blue.
inline std::vector<std::uint32_t> Pixels(const RasterCanvas &picture)
{
    std::vector<std::uint32_t> pixels;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            pixels.push_back(picture.Pixel(x, y));
    return pixels;
}

}  // namespace probe
