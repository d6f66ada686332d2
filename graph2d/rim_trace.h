// The trace of the rim point: the path that the wheel's marked point takes,
// kept as a layer over the picture and never drawn into it, so that the
// not-xor erase of every frame still finds the pixels it left.
//
// Each roll adds its own stroke, a polyline through the rim point's positions
// in pixel coordinates before rounding.  The layer is a mask of the pixels
// that the strokes cover; a pixel under it shows the trace colour.
//
// A roll's strokes make one curve.  Each curve traced gets the next of the
// curves' colours, which the mask keeps for each pixel (the last curve over
// it); they are shown only while the curves are coloured, black otherwise.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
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
        int curve = -1;  // the curve it belongs to, or none
    };
    // A roll's traced path, however many strokes it takes.
    struct Curve {
        int id = 0;
        std::string label;  // the legend's line
        int color = -1;     // index in kCurveColors once it covers a pixel
    };

    // A layer over a picture of the given size, switched off.
    RimTrace(int width, int height);

    bool Shown() const { return shown_; }
    // Switching the trace off forgets it; the area it covered is returned
    // (empty when nothing was traced).
    PixelRect SetShown(bool shown);

    // Whether each curve shows its own colour; switching returns the area the
    // trace covers, to be shown again.
    bool Coloured() const { return coloured_; }
    PixelRect SetColoured(bool coloured);

    // A new curve for a roll that begins, its legend's line given later; an
    // id that Clear forgets.
    int BeginCurve();
    void LabelCurve(int curve, std::string label);
    // The curves that cover pixels, in the order traced: the legend's.
    std::vector<Curve> DrawnCurves() const;
    int DrawnCurveCount() const { return colorsGiven_; }

    // A new stroke for a roll that begins, of the given curve or none; its
    // points come through Add.
    int BeginStroke(int curve = -1);
    // Adds the next position of a stroke and covers the segment from its last
    // one.  A stroke that Clear forgot starts afresh.  Does nothing while the
    // trace is off or for a position that is not finite.  Returns the area
    // newly covered.
    PixelRect Add(int stroke, PixelPoint position);
    // Takes the last position of a stroke back, exactly as it was before its
    // Add (a stroke left empty keeps its place, and draws nothing); nothing
    // when the stroke has none.  Returns the area that may have changed.
    PixelRect TakeBack(int stroke);
    // Forgets every stroke, curve and the dot; returns the area they covered.
    PixelRect Clear();

    // A dot of radius kTracedPointDotRadius where the traced point stands,
    // or none: shown while the trace is on, over the strokes.  Returns the
    // area where the dot was and is.
    PixelRect SetDot(std::optional<PixelPoint> position);
    // Where the dot stands before rounding, when there is one.
    std::optional<PixelPoint> Dot() const { return dotAt_; }

    bool Covers(int x, int y) const { return mask_[static_cast<std::size_t>(y) * width_ + x] != 0; }
    // The colour of a covered pixel: the trace's, or its curve's while the
    // curves are coloured.
    std::uint32_t ColorAt(int x, int y) const;
    // A stroke's colour and the dot's, as ColorAt gives their pixels.
    std::uint32_t StrokeColor(const Stroke &stroke) const;
    std::uint32_t DotColor() const;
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
    PixelRect CoverSegment(PixelPoint a, PixelPoint b, std::uint8_t color);
    void CoverPixel(int x, int y, std::uint8_t color, PixelRect &box);
    // The colour a stroke's pixels get in the mask; gives its curve one when
    // it has none yet.
    std::uint8_t ColorIndexFor(const Stroke &stroke);
    // The curve of an id, or null once Clear forgot it.
    Curve *CurveWithId(int id);
    const Curve *CurveWithId(int id) const;
    std::uint32_t ShownIndex(int index) const;
    // The pixel a position lands on.
    static std::pair<int, int> CentrePixel(PixelPoint position);
    // Sets or clears the dot's bit of the mask on the dot's pixels.
    void MarkDot(std::uint8_t bit);

    int width_, height_;
    bool shown_ = false;
    int nextId_ = 1;
    bool coloured_ = false;
    std::vector<Stroke> strokes_;
    std::vector<Curve> curves_;
    std::vector<std::pair<int, int>> strokeCurves_;  // stroke id, curve id
    int colorsGiven_ = 0;
    int dotColor_ = 0;  // the colour index of the dot's curve
    std::vector<std::uint8_t> mask_;
    PixelRect covered_;
    PixelRect dot_;   // the dot's box within the picture, empty without one
    std::optional<PixelPoint> dotAt_;  // set while dot_ is not empty
};

// The colour a pixel of the picture shows: the trace's where the trace covers
// it, else the picture's own.
inline std::uint32_t ShownColor(const RasterCanvas &picture, const RimTrace &trace, int x, int y)
{
    return !trace.Empty() && trace.Covers(x, y) ? trace.ColorAt(x, y) : picture.Pixel(x, y);
}
