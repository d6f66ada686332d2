// The picture as vectors: every line and circle drawn into it since it was
// last cleared, in picture pixels before rounding, for writing the picture
// as a scalable drawing.
//
// A figure drawn twice in not-xor leaves the picture as it was, so a not-xor
// item identical (as rasterised) to a listed not-xor one takes that one off
// the list instead of joining it: the list then holds what the picture shows,
// a rolling wheel's frame while it stands and none once it is erased.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "pixel_point.h"
#include "raster_canvas.h"

struct VectorItem {
    // An ellipse is one of the surface's circles: round where the world
    // window's pixels are square.
    enum class Shape { Line, Ellipse };

    Shape shape = Shape::Line;
    // A line's ends (the second excluded, as drawn), an ellipse's box
    // corners; both before rounding.
    PixelPoint from, to;
    // The same as rounded and drawn: x and y of from, then of to.
    std::array<std::int32_t, 4> drawn{};
    std::uint32_t color = 0;  // red + 256 * green + 65536 * blue
    // An ellipse's inside is filled white through the mode: covering in
    // copy mode, changing nothing in not-xor.
    PenMode mode = PenMode::Copy;

    // The same pixels in the same colour and mode.
    bool DrawsAsSame(const VectorItem &other) const
    {
        return shape == other.shape && drawn == other.drawn && color == other.color
               && mode == other.mode;
    }
};

class VectorScene {
public:
    // Lists an item just drawn, or takes off the not-xor item it erases.
    void Add(const VectorItem &item);
    void Clear() { items_.clear(); }
    // In the order drawn.
    const std::vector<VectorItem> &Items() const { return items_; }

private:
    std::vector<VectorItem> items_;
};
