// Helpers for tests that look at a picture's pixels.
#pragma once

#include <cstdint>
#include <vector>

#include "raster_canvas.h"

namespace probe {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The smallest rectangle holding every pixel, as red + 256 * green + 65536 *
// blue, for which `selected` holds; empty when there is none.
template <class Predicate>
PixelRect BoundsWhere(const RasterCanvas &picture, Predicate selected)
{
    PixelRect box;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x)
            if (selected(picture.Pixel(x, y)))
                box = box.Union(PixelRect{x, y, x + 1, y + 1});
    return box;
}

// The smallest rectangle holding every pixel of the given colour.
inline PixelRect BoundsOf(const RasterCanvas &picture, std::uint32_t color)
{
    return BoundsWhere(picture, [color](std::uint32_t pixel) { return pixel == color; });
}

// The smallest rectangle holding every pixel that differs from the background.
inline PixelRect DrawnArea(const RasterCanvas &picture, std::uint32_t background)
{
    return BoundsWhere(picture, [background](std::uint32_t pixel) { return pixel != background; });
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
