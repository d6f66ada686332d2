#include "explanation_layer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The lines' reach beyond their ends: the dot, a wide line's half and its
// antialiased edge.
constexpr int kReach = kContactDotRadius + 3;

// The pixel a position lands on, kept within int's range.
int Landing(double at)
{
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::nearbyint(std::clamp(at, -limit, limit)));
}

}  // namespace

PixelRect AngleOverlay::SetShown(bool shown)
{
    const PixelRect before = Area();
    shown_ = shown;
    return before.Union(Area());
}

AngleOverlay::Changed AngleOverlay::Show(AngleFigure figure)
{
    if (!shown_) {
        figure_ = std::move(figure);
        return {};
    }
    const PixelRect before = figure_ ? AreaOf(*figure_, width_, height_) : PixelRect{};
    const bool sameReadout = figure_ && figure_->readout == figure.readout;
    figure_ = std::move(figure);
    return {before.Union(AreaOf(*figure_, width_, height_)),
            sameReadout ? PixelRect{} : ReadoutArea(width_)};
}

PixelRect AngleOverlay::Forget()
{
    const PixelRect before = Area();
    figure_.reset();
    return before;
}

PixelRect AngleOverlay::Area() const
{
    return figure_ && shown_ ? AreaOf(*figure_, width_, height_).Union(ReadoutArea(width_))
                             : PixelRect{};
}

PixelRect AngleOverlay::AreaOf(const AngleFigure &figure, int pictureWidth, int pictureHeight)
{
    PixelRect box;
    const auto add = [&box](PixelPoint p) {
        const int x = Landing(p.x), y = Landing(p.y);
        box = box.Union({x - kReach, y - kReach, x + kReach + 1, y + kReach + 1});
    };
    add(figure.fixedCentre);
    add(figure.wheelCentre);
    add(figure.tracedPoint);
    if (figure.contact)
        add(*figure.contact);
    const PixelRect within{std::max(box.left, 0), std::max(box.top, 0),
                           std::min(box.right, pictureWidth), std::min(box.bottom, pictureHeight)};
    return within.Empty() ? PixelRect{} : within;
}

PixelRect ReadoutArea(int pictureWidth)
{
    return {0, 0, pictureWidth, kExplanationMargin + kReadoutHeight};
}

int LegendLineTop(int line, int curves, int pictureHeight)
{
    return pictureHeight - kExplanationMargin - (curves - line) * kLegendLineHeight;
}

PixelRect LegendArea(int curves, int pictureWidth, int pictureHeight)
{
    if (curves <= 0)
        return {};
    return {0, std::max(0, LegendLineTop(0, curves, pictureHeight) - kExplanationMargin),
            pictureWidth, pictureHeight};
}
