// A position on the picture in pixels, before rounding to a pixel: where the
// world-to-pixel mapping puts a point, and what the trace and the list of
// vectors keep.
#pragma once

struct PixelPoint {
    double x = 0, y = 0;
    bool operator==(const PixelPoint &) const = default;
};
