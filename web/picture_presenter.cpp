/*
 * Gathers changed areas into one rectangle and, when asked to present, sends that part of the
 * picture to the page as RGBA bytes. While a smooth side is set, the same call also sends the
 * whole scene as a flat list of numbers, however small the changed area was. The picture, trace
 * and scene are held by reference, so they must outlive the presenter.
 */
#include "picture_presenter.h"

#include <algorithm>

#include "page_bridge.h"
#include "scene_design.h"
#include "view_scale.h"

PicturePresenter::PicturePresenter(const RasterCanvas &picture, const RimTrace &trace,
                                   const VectorScene &figures)
    : picture_(picture), trace_(trace), figures_(figures)
{
}

void PicturePresenter::NoteChangedArea(const PixelRect &area)
{
    pending_ = pending_.Union(area);
}

void PicturePresenter::Present()
{
    // Noted areas may reach past the picture, and ConvertArea does no clipping of its own. With a
    // width of 400, left -5 and right 420 become 0 and 400.
    const PixelRect area{std::max(pending_.left, 0), std::max(pending_.top, 0),
                         std::min(pending_.right, picture_.Width()),
                         std::min(pending_.bottom, picture_.Height())};
    // Cleared even when nothing is left to show, so an area wholly outside the picture is not
    // carried into the next call.
    pending_ = {};
    if (area.Empty())
        return;
    ConvertArea(area);
    ShowPixels(area, rgba_.data());
    if (smoothSide_ > 0)
        PresentFigures();
}

void PicturePresenter::ConvertArea(const PixelRect &area)
{
    // Four bytes a pixel, rows packed without padding: 10 by 3 pixels take 120 bytes.
    rgba_.resize(static_cast<std::size_t>(area.right - area.left) * (area.bottom - area.top) * 4);
    std::uint8_t *out = rgba_.data();
    // Without a trace each pixel is the bitmap's, read along its row (blue,
    // green, red) with no call into the mask: most frames are such.
    const bool traced = !trace_.Empty();
    for (int y = area.top; y < area.bottom; ++y) {
        if (!traced) {
            const std::uint8_t *pixel = picture_.Row(y) + 3 * static_cast<std::size_t>(area.left);
            for (int x = area.left; x < area.right; ++x, pixel += 3) {
                *out++ = pixel[2];
                *out++ = pixel[1];
                *out++ = pixel[0];
                *out++ = 0xFF;
            }
            continue;
        }
        for (int x = area.left; x < area.right; ++x) {
            // Red is in the low byte: 0x332211 is written as 0x11, 0x22, 0x33.
            const std::uint32_t color = ShownColor(picture_, trace_, x, y);
            *out++ = static_cast<std::uint8_t>(color);
            *out++ = static_cast<std::uint8_t>(color >> 8);
            *out++ = static_cast<std::uint8_t>(color >> 16);
            *out++ = 0xFF;
        }
    }
}

void PicturePresenter::PresentAll()
{
    NoteChangedArea({0, 0, picture_.Width(), picture_.Height()});
    Present();
}

void PicturePresenter::SetSmoothSide(int side)
{
    smoothSide_ = std::max(0, side);
    // Sent at once, since a new side alone leaves no pending area for Present.
    if (smoothSide_ > 0)
        PresentFigures();
}

void PicturePresenter::PresentFigures()
{
    std::vector<double> &out = flatFigures_;
    out.clear();
    // Counts come before what they count, as the list has no separators: two figures give 2, then
    // 14 values, and the stroke count lands at index 15.
    out.push_back(static_cast<double>(figures_.Items().size()));
    for (const VectorItem &item : figures_.Items())
        out.insert(out.end(), {item.shape == VectorItem::Shape::Ellipse ? 1.0 : 0.0, item.from.x,
                               item.from.y, item.to.x, item.to.y, static_cast<double>(item.color),
                               item.mode == PenMode::Copy ? 0.0 : 1.0});
    // The trace's strokes, each its length and its points; a hidden trace has
    // none.
    const std::vector<RimTrace::Stroke> &strokes = trace_.Strokes();
    out.push_back(trace_.Shown() ? static_cast<double>(strokes.size()) : 0.0);
    out.push_back(static_cast<double>(Rgb(kTraceColor)));
    if (trace_.Shown())
        for (const RimTrace::Stroke &stroke : strokes) {
            out.push_back(static_cast<double>(stroke.points.size()));
            for (const PixelPoint &point : stroke.points)
                out.insert(out.end(), {point.x, point.y});
        }
    const std::optional<PixelPoint> dot = trace_.Shown() ? trace_.Dot() : std::nullopt;
    // As large as the raster's dot: the pixels within a radius and a half of
    // its centre pixel.
    out.insert(out.end(), {dot ? 1.0 : 0.0, dot ? dot->x : 0.0, dot ? dot->y : 0.0,
                           dot ? kTracedPointDotRadius + 0.5 : 0.0});
    ShowFigures(out, picture_.Width(), picture_.Height(), SmoothLineWidth(smoothSide_));
}
