/*
 * Maps world coordinates to pixels and draws lines and circles with them. SetWindow derives the
 * mapping from the picture's current size, so it has to run again after a resize for the window to
 * span the picture. Line and Circle map their points, draw on the picture, list the same shape as
 * a vector and then pass the changed area on.
 */
#include "draw2d_surface.h"

#include "checked_float.h"

namespace {

// The mapping of a world coordinate to the picture, before any rounding.
Extended ColumnOf(const TDraw2DSurface &surface, double x)
{
    return Extended(surface.ScaleX) * x + surface.OffsetX;
}

Extended RowOf(const TDraw2DSurface &surface, double y)
{
    return Extended(surface.OffsetY) - Extended(surface.ScaleY) * y;
}

}  // namespace

void TDraw2DSurface::ClearImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const int width = picture_.Width();
    for (int y = 0; y < picture_.Height(); ++y) {
        ScanRow = picture_.Row(y);
        for (int x = 0; x < width; ++x) {
            // Three bytes a pixel, blue first: pixel 2 takes bytes 6, 7 and 8.
            ScanRow[3 * x] = blue;
            ScanRow[3 * x + 1] = green;
            ScanRow[3 * x + 2] = red;
        }
    }
    // The listed shapes have just been painted over.
    vectors_.Clear();
}

void TDraw2DSurface::SetWindow(double x1, double x2, double y1, double y2)
{
    // With a 400 pixel wide picture and x from -2 to 2, ScaleX is 400 / 4 = 100 and OffsetX is
    // 200, so -2 maps to column 0 and 2 to column 400. The offsets use the scales already rounded
    // to double, so the scales come first.
    ScaleX = Store(Divide(picture_.Width(), Extended(x2) - x1));
    ScaleY = Store(Divide(picture_.Height(), Extended(y2) - y1));
    OffsetX = Store(-Extended(x1) * ScaleX);
    OffsetY = Store(Extended(y2) * ScaleY);
}

std::int32_t TDraw2DSurface::XPix(double x) const
{
    return MapX(x).pixel;
}

std::int32_t TDraw2DSurface::YPix(double y) const
{
    return MapY(y).pixel;
}

PixelPoint TDraw2DSurface::PixelPosition(TVec3 point) const
{
    return {Store(ColumnOf(*this, point.x)), Store(RowOf(*this, point.y))};
}

// The pixel is rounded from the extended value, not from the stored double,
// and first: a coordinate beyond 32 bits faults as an invalid operation.
TDraw2DSurface::Mapped TDraw2DSurface::MapX(double x) const
{
    const Extended column = ColumnOf(*this, x);
    const std::int32_t pixel = RoundToInt32(column);
    return {Store(column), pixel};
}

TDraw2DSurface::Mapped TDraw2DSurface::MapY(double y) const
{
    const Extended row = RowOf(*this, y);
    const std::int32_t pixel = RoundToInt32(row);
    return {Store(row), pixel};
}

void TDraw2DSurface::Line(TVec3 a, TVec3 b, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue)
{
    picture_.SetPenColor(RasterCanvas::Rgb(red, green, blue));
    const Mapped x1 = MapX(a.x);
    const Mapped y1 = MapY(a.y);
    picture_.MoveTo(x1.pixel, y1.pixel);
    // Mapped only now, so a fault here leaves the pen with its new colour and position but nothing
    // drawn or listed.
    const Mapped x2 = MapX(b.x);
    const Mapped y2 = MapY(b.y);
    picture_.LineTo(x2.pixel, y2.pixel);
    Record(VectorItem::Shape::Line, x1, y1, x2, y2);
    HandOnChangedArea();
}

void TDraw2DSurface::Circle(TVec3 center, double radius, std::uint8_t red, std::uint8_t green,
                            std::uint8_t blue)
{
    // All four corners first: a fault leaves the pen as it was.
    const Mapped x1 = MapX(Store(Extended(center.x) + radius));
    const Mapped y1 = MapY(Store(Extended(center.y) + radius));
    const Mapped x2 = MapX(Store(Extended(center.x) - radius));
    const Mapped y2 = MapY(Store(Extended(center.y) - radius));
    picture_.SetPenColor(RasterCanvas::Rgb(red, green, blue));
    picture_.Ellipse(x1.pixel, y1.pixel, x2.pixel, y2.pixel);
    Record(VectorItem::Shape::Ellipse, x1, y1, x2, y2);
    HandOnChangedArea();
}

void TDraw2DSurface::Record(VectorItem::Shape shape, Mapped x1, Mapped y1, Mapped x2, Mapped y2)
{
    // Colour and mode are read back from the picture, so this has to run before the pen changes
    // again.
    vectors_.Add({shape, {x1.exact, y1.exact}, {x2.exact, y2.exact},
                  {x1.pixel, y1.pixel, x2.pixel, y2.pixel}, picture_.PenColor(), picture_.Mode()});
}

void TDraw2DSurface::HandOnChangedArea()
{
    // Tested before the area is taken, since taking it with no listener would lose it.
    if (!changeListener_)
        return;
    if (const auto area = picture_.TakeChangedArea())
        changeListener_(*area);
}
