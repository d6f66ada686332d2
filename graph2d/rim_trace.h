// The trace of the rim point: the path that the wheel's marked point takes,
// kept as a layer over the picture and never drawn into it, so that the
// not-xor erase of every frame still finds the pixels it left.
//
// Each roll adds its own stroke, a polyline through the rim point's positions
// in pixel coordinates before rounding.  The layer is a mask of the pixels
// that the strokes cover; a pixel under it shows the trace colour.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "pixel_point.h"
#include "raster_canvas.h"
#include "scene_design.h"

class RimTrace {
public:
    struct Stroke {
        int id = 0;
        std::vector<PixelPoint> points;
    };

    // A layer over a picture of the given size, switched off.
    RimTrace(int width, int height);

    bool Shown() const { return shown_; }
    // Switching the trace off forgets it; the area it covered is returned
    // (empty when nothing was traced).
    PixelRect SetShown(bool shown);

    // A new stroke for a roll that begins; its points come through Add.
    int BeginStroke();
    // Adds the next position of a stroke and covers the segment from its last
    // one.  A stroke that Clear forgot starts afresh.  Does nothing while the
    // trace is off or for a position that is not finite.  Returns the area
    // newly covered.
    PixelRect Add(int stroke, PixelPoint position);
    // Takes the last position of a stroke back, exactly as it was before its
    // Add (a stroke left empty keeps its place, and draws nothing); nothing
    // when the stroke has none.  Returns the area that may have changed.
    PixelRect TakeBack(int stroke);
    // Forgets every stroke and the dot; returns the area they covered.
    PixelRect Clear();

    // A dot of radius kTracedPointDotRadius where the traced point stands,
    // or none: shown while the trace is on, over the strokes.  Returns the
    // area where the dot was and is.
    PixelRect SetDot(std::optional<PixelPoint> position);
    // Where the dot stands before rounding, when there is one.
    std::optional<PixelPoint> Dot() const { return dotAt_; }

    bool Covers(int x, int y) const { return mask_[static_cast<std::size_t>(y) * width_ + x] != 0; }
    // No pixel covered.
    bool Empty() const { return covered_.Empty() && dot_.Empty(); }
    const std::vector<Stroke> &Strokes() const { return strokes_; }
    int Width() const { return width_; }
    int Height() const { return height_; }

private:
    Stroke &StrokeWithId(int id);
    // Covers every stroke's segments again, and nothing else but the dot.
    void CoverStrokes();
    // Covers the pixels nearest to the segment from a to b, both ends
    // included, within the picture; returns their box.
    PixelRect CoverSegment(PixelPoint a, PixelPoint b);
    void CoverPixel(int x, int y, PixelRect &box);
    // The pixel a position lands on.
    static std::pair<int, int> CentrePixel(PixelPoint position);
    // Sets or clears the dot's bit of the mask on the dot's pixels.
    void MarkDot(std::uint8_t bit);

    int width_, height_;
    bool shown_ = false;
    int nextId_ = 1;
    std::vector<Stroke> strokes_;
    std::vector<std::uint8_t> mask_;
    PixelRect covered_;
    PixelRect dot_;   // the dot's box within the picture, empty without one
    std::optional<PixelPoint> dotAt_;  // set while dot_ is not empty
};

// The colour a pixel of the picture shows: the trace's where the trace covers
// it, else the picture's own.
inline std::uint32_t ShownColor(const RasterCanvas &picture, const RimTrace &trace, int x, int y)
{
    return !trace.Empty() && trace.Covers(x, y) ? Rgb(kTraceColor) : picture.Pixel(x, y);
}
