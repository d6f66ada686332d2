#include "draw2d_surface.h"

#include "checked_float.h"

void TDraw2DSurface::ClearImage(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    const int width = picture_.Width();
    for (int y = 0; y < picture_.Height(); ++y) {
        ScanRow = picture_.Row(y);
        for (int x = 0; x < width; ++x) {
            ScanRow[3 * x] = blue;
            ScanRow[3 * x + 1] = green;
            ScanRow[3 * x + 2] = red;
        }
    }
}

void TDraw2DSurface::SetWindow(double x1, double x2, double y1, double y2)
{
    ScaleX = Store(Divide(picture_.Width(), Extended(x2) - x1));
    ScaleY = Store(Divide(picture_.Height(), Extended(y2) - y1));
    OffsetX = Store(-Extended(x1) * ScaleX);
    OffsetY = Store(Extended(y2) * ScaleY);
}

std::int32_t TDraw2DSurface::XPix(double x) const
{
    return RoundToInt32(Extended(ScaleX) * x + OffsetX);
}

std::int32_t TDraw2DSurface::YPix(double y) const
{
    return RoundToInt32(Extended(OffsetY) - Extended(ScaleY) * y);
}

void TDraw2DSurface::Line(TVec3 a, TVec3 b, std::uint8_t red, std::uint8_t green,
                          std::uint8_t blue)
{
    picture_.SetPenColor(RasterCanvas::Rgb(red, green, blue));
    picture_.MoveTo(XPix(a.x), YPix(a.y));
    picture_.LineTo(XPix(b.x), YPix(b.y));
    HandOnRepaint();
}

void TDraw2DSurface::Circle(TVec3 center, double radius, std::uint8_t red, std::uint8_t green,
                            std::uint8_t blue)
{
    // All four corners first: a fault leaves the pen as it was.
    const std::int32_t x1 = XPix(Store(Extended(center.x) + radius));
    const std::int32_t y1 = YPix(Store(Extended(center.y) + radius));
    const std::int32_t x2 = XPix(Store(Extended(center.x) - radius));
    const std::int32_t y2 = YPix(Store(Extended(center.y) - radius));
    picture_.SetPenColor(RasterCanvas::Rgb(red, green, blue));
    picture_.Ellipse(x1, y1, x2, y2);
    HandOnRepaint();
}

void TDraw2DSurface::HandOnRepaint()
{
    if (!repaintListener_)
        return;
    if (const auto area = picture_.TakeRepaint())
        repaintListener_(*area);
}
