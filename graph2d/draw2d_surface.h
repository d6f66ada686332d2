// The drawing window's state and primitives, free of any toolkit.
//
// It keeps the world window (X1..X2 across, Y1 at the bottom to Y2 at the
// top), the affine world-to-pixel mapping, the current drawing colour, the
// wheel's rim point, and the 24-bit picture.  World x = X1 maps to pixel
// column 0 and X2 to column W; Y2 maps to row 0 and Y1 to row H, so the y
// axis points up.  W and H are always the picture's current size.
//
// The window class derives from this and only adds the toolkit's widgets.
// The plane transforms are operations of the surface too, inherited from
// TPlaneTransforms (plane_transforms.h).  After each drawing call the surface
// hands the changed area to the listener that the window set.  It also
// lists what it drew as vectors (vector_scene.h), for a scalable copy.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "pixel_point.h"
#include "plane_transforms.h"
#include "raster_canvas.h"
#include "vector_scene.h"

class TDraw2DSurface : public TPlaneTransforms {
public:
    // Receives the changed area after each drawing call, rows written
    // directly since the last one included.
    using ChangeListener = std::function<void(const PixelRect &area)>;

    std::uint8_t *ScanRow = nullptr;  // the row ClearImage is filling
    double ScaleX = 0, ScaleY = 0;    // pixels per world unit
    double OffsetX = 0, OffsetY = 0;  // pixel offsets of the mapping
    TVec3 RimPoint;                   // the marked point on the wheel's rim
    TVec3 NextRimPoint;               // that point after the pending roll step
    double X1 = 0, X2 = 0, Y1 = 0, Y2 = 0;
    std::uint8_t PenRed = 0, PenGreen = 0, PenBlue = 0;  // current drawing colour
    // The pen mode of the window's own canvas, which receives no drawing:
    // all drawing goes to the picture, whose pen keeps its own mode.
    PenMode FormPenMode = PenMode::Copy;

    // Without a listener the changed area stays with the picture
    // (TakeChangedArea).
    void SetChangeListener(ChangeListener listener) { changeListener_ = std::move(listener); }

    RasterCanvas &Picture() { return picture_; }
    const RasterCanvas &Picture() const { return picture_; }
    // The lines and circles the picture shows, as drawn since ClearImage.
    const VectorScene &Vectors() const { return vectors_; }

    // Writes every pixel of the picture directly, row by row; asks for no
    // repaint, so the screen keeps the old picture until the next drawing.
    // Empties the list of vectors.
    void ClearImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // Sets the mapping from the given window and the picture's size.  Faults
    // leave the fields after the faulting one unchanged.
    void SetWindow(double x1, double x2, double y1, double y2);
    std::int32_t XPix(double x) const;
    std::int32_t YPix(double y) const;
    // Where the mapping puts a world point, before rounding to a pixel: the
    // expressions of XPix and YPix, stored as doubles.
    PixelPoint PixelPosition(TVec3 point) const;
    // Draws the line from a to b (b itself excluded) in the pen's mode.
    void Line(TVec3 a, TVec3 b, std::uint8_t red, std::uint8_t green, std::uint8_t blue);
    // Draws the circle of the given centre and radius, filled white through
    // the pen's mode.
    void Circle(TVec3 center, double radius, std::uint8_t red, std::uint8_t green,
                std::uint8_t blue);

private:
    // A world coordinate on the picture: where it falls before rounding, and
    // the pixel it is drawn on.
    struct Mapped {
        double exact = 0;
        std::int32_t pixel = 0;
    };
    Mapped MapX(double x) const;
    Mapped MapY(double y) const;
    // Lists what was just drawn, in the picture's pen colour and mode.
    void Record(VectorItem::Shape shape, Mapped x1, Mapped y1, Mapped x2, Mapped y2);
    void HandOnChangedArea();

    RasterCanvas picture_;
    VectorScene vectors_;
    ChangeListener changeListener_;
};
