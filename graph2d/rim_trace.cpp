#include "rim_trace.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The mask's bits: a pixel under a stroke, under the dot, and the colour
// index of the last curve over it.
constexpr std::uint8_t kStrokeBit = 1;
constexpr std::uint8_t kDotBit = 2;
constexpr int kColorShift = 2;
static_assert(kCurveColorCount <= 256 >> kColorShift, "the mask holds every curve colour");

bool Finite(PixelPoint p)
{
    return std::isfinite(p.x) && std::isfinite(p.y);
}

// The part of the segment from a to b inside the box [low, high] on both axes
// (Liang-Barsky), or nothing when it misses the box.
std::optional<std::pair<PixelPoint, PixelPoint>> Clip(PixelPoint a, PixelPoint b, PixelPoint low,
                                                      PixelPoint high)
{
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double deltas[] = {-dx, dx, -dy, dy};
    const double room[] = {a.x - low.x, high.x - a.x, a.y - low.y, high.y - a.y};
    for (int i = 0; i < 4; ++i) {
        if (deltas[i] == 0) {
            if (room[i] < 0)
                return std::nullopt;
            continue;
        }
        const double t = room[i] / deltas[i];
        if (deltas[i] < 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
    }
    if (enter > leave)
        return std::nullopt;
    return std::pair{PixelPoint{a.x + enter * dx, a.y + enter * dy},
                     PixelPoint{a.x + leave * dx, a.y + leave * dy}};
}

}  // namespace

RimTrace::RimTrace(int width, int height)
    : width_(width), height_(height), mask_(static_cast<std::size_t>(width) * height, 0)
{
}

PixelRect RimTrace::SetShown(bool shown)
{
    shown_ = shown;
    return shown ? PixelRect{} : Clear();
}

PixelRect RimTrace::SetColoured(bool coloured)
{
    coloured_ = coloured;
    return covered_.Union(dot_);
}

int RimTrace::BeginCurve()
{
    curves_.push_back({nextId_, {}, -1});
    return nextId_++;
}

void RimTrace::LabelCurve(int curve, std::string label)
{
    if (Curve *c = CurveWithId(curve))
        c->label = std::move(label);
}

RimTrace::Curve *RimTrace::CurveWithId(int id)
{
    for (auto c = curves_.rbegin(); c != curves_.rend(); ++c)
        if (c->id == id)
            return &*c;
    return nullptr;
}

const RimTrace::Curve *RimTrace::CurveWithId(int id) const
{
    return const_cast<RimTrace *>(this)->CurveWithId(id);
}

std::vector<RimTrace::Curve> RimTrace::DrawnCurves() const
{
    std::vector<Curve> drawn;
    for (const Curve &curve : curves_)
        if (curve.color >= 0)
            drawn.push_back(curve);
    return drawn;
}

int RimTrace::BeginStroke(int curve)
{
    if (curve >= 0)
        strokeCurves_.emplace_back(nextId_, curve);
    return nextId_++;
}

std::uint8_t RimTrace::ColorIndexFor(const Stroke &stroke)
{
    Curve *curve = CurveWithId(stroke.curve);
    if (!curve)
        return 0;
    if (curve->color < 0)
        curve->color = colorsGiven_++ % kCurveColorCount;
    return static_cast<std::uint8_t>(curve->color);
}

std::uint32_t RimTrace::ShownIndex(int index) const
{
    return Rgb(coloured_ ? kCurveColors[index] : kTraceColor);
}

std::uint32_t RimTrace::ColorAt(int x, int y) const
{
    const std::uint8_t pixel = mask_[static_cast<std::size_t>(y) * width_ + x];
    return ShownIndex(pixel & kDotBit ? dotColor_ : pixel >> kColorShift);
}

std::uint32_t RimTrace::StrokeColor(const Stroke &stroke) const
{
    const Curve *curve = CurveWithId(stroke.curve);
    return ShownIndex(curve && curve->color >= 0 ? curve->color : 0);
}

std::uint32_t RimTrace::DotColor() const
{
    return ShownIndex(dotColor_);
}

PixelRect RimTrace::Add(int stroke, PixelPoint position)
{
    if (!shown_ || !Finite(position))
        return {};
    Stroke &s = StrokeWithId(stroke);
    const PixelPoint from = s.points.empty() ? position : s.points.back();
    s.points.push_back(position);
    const std::uint8_t color = ColorIndexFor(s);
    dotColor_ = color;
    const PixelRect area = CoverSegment(from, position, color);
    covered_ = covered_.Union(area);
    return area;
}

PixelRect RimTrace::TakeBack(int stroke)
{
    const auto s = std::find_if(strokes_.begin(), strokes_.end(),
                                [stroke](const Stroke &each) { return each.id == stroke; });
    if (s == strokes_.end() || s->points.empty())
        return {};
    // A stroke left empty keeps its place among the others, where its next
    // Add starts it afresh.
    s->points.pop_back();
    const PixelRect before = covered_;
    CoverStrokes();
    return before;
}

void RimTrace::CoverStrokes()
{
    // The mask is the strokes' segments and nothing else: covering them
    // again from nothing gives it as it was before the last Add.
    // The strokes are in the order they were traced, so the last curve over
    // a pixel gives its colour again.
    for (std::uint8_t &pixel : mask_)
        pixel &= kDotBit;
    covered_ = {};
    for (const Stroke &s : strokes_) {
        const std::uint8_t color = ColorIndexFor(s);
        for (std::size_t i = 0; i < s.points.size(); ++i)
            covered_ = covered_.Union(
                CoverSegment(s.points[i == 0 ? 0 : i - 1], s.points[i], color));
    }
}

PixelRect RimTrace::Clear()
{
    strokes_.clear();
    curves_.clear();
    strokeCurves_.clear();
    colorsGiven_ = 0;
    dotColor_ = 0;
    std::fill(mask_.begin(), mask_.end(), 0);
    const PixelRect dot = std::exchange(dot_, PixelRect{});
    dotAt_.reset();
    return std::exchange(covered_, PixelRect{}).Union(dot);
}

PixelRect RimTrace::SetDot(std::optional<PixelPoint> position)
{
    const PixelRect before = dot_;
    MarkDot(0);
    dot_ = {};
    dotAt_.reset();
    constexpr int r = kTracedPointDotRadius;
    // Only a dot that may reach into the picture; its centre then fits an int.
    const auto near = [](double at, int size) { return at > -r - 1 && at < size + r + 1; };
    if (shown_ && position && near(position->x, width_) && near(position->y, height_)) {
        const auto [cx, cy] = CentrePixel(*position);
        dot_ = {std::max(cx - r, 0), std::max(cy - r, 0), std::min(cx + r + 1, width_),
                std::min(cy + r + 1, height_)};
        if (dot_.Empty())
            dot_ = {};
        else
            dotAt_ = position;
        MarkDot(kDotBit);
    }
    return before.Union(dot_);
}

std::pair<int, int> RimTrace::CentrePixel(PixelPoint position)
{
    return {static_cast<int>(std::nearbyint(position.x)),
            static_cast<int>(std::nearbyint(position.y))};
}

void RimTrace::MarkDot(std::uint8_t bit)
{
    if (dot_.Empty())
        return;  // no dot, so no centre either
    // The pixels whose centres lie within a radius and a half of the centre pixel's.
    const int r = kTracedPointDotRadius;
    const auto [cx, cy] = CentrePixel(*dotAt_);
    for (int y = dot_.top; y < dot_.bottom; ++y)
        for (int x = dot_.left; x < dot_.right; ++x) {
            const int dx = x - cx, dy = y - cy;
            if (dx * dx + dy * dy > r * r + r)
                continue;
            std::uint8_t &pixel = mask_[static_cast<std::size_t>(y) * width_ + x];
            pixel = static_cast<std::uint8_t>((pixel & ~kDotBit) | bit);
        }
}

RimTrace::Stroke &RimTrace::StrokeWithId(int id)
{
    // The stroke of the innermost running roll is the last or close to it.
    for (auto s = strokes_.rbegin(); s != strokes_.rend(); ++s)
        if (s->id == id)
            return *s;
    int curve = -1;
    for (const auto &[strokeId, curveId] : strokeCurves_)
        if (strokeId == id)
            curve = curveId;
    strokes_.push_back({id, {}, curve});
    return strokes_.back();
}

PixelRect RimTrace::CoverSegment(PixelPoint a, PixelPoint b, std::uint8_t color)
{
    PixelRect box;
    // Pixel (x, y) takes the positions that round to it: the picture's
    // pixels take [-0.5, width - 0.5] across.
    const auto clipped = Clip(a, b, {-0.5, -0.5}, {width_ - 0.5, height_ - 0.5});
    if (!clipped)
        return box;
    const auto [p, q] = *clipped;
    // One pixel per whole step along the longer axis, the other coordinate
    // the nearest to the segment there: every pixel lies within half a pixel
    // of the segment across it, the end pixels within half a pixel each way.
    const bool acrossX = std::abs(q.x - p.x) >= std::abs(q.y - p.y);
    const double p0 = acrossX ? p.x : p.y, q0 = acrossX ? q.x : q.y;
    const double p1 = acrossX ? p.y : p.x, q1 = acrossX ? q.y : q.x;
    const int first = static_cast<int>(std::nearbyint(p0));
    const int last = static_cast<int>(std::nearbyint(q0));
    const int step = last >= first ? 1 : -1;
    for (int major = first;; major += step) {
        const double t = q0 == p0 ? 0 : std::clamp((major - p0) / (q0 - p0), 0.0, 1.0);
        const int minor = static_cast<int>(std::nearbyint(p1 + t * (q1 - p1)));
        CoverPixel(acrossX ? major : minor, acrossX ? minor : major, color, box);
        if (major == last)
            break;
    }
    return box;
}

void RimTrace::CoverPixel(int x, int y, std::uint8_t color, PixelRect &box)
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return;
    std::uint8_t &pixel = mask_[static_cast<std::size_t>(y) * width_ + x];
    pixel = static_cast<std::uint8_t>((pixel & kDotBit) | kStrokeBit | color << kColorShift);
    box = box.Union({x, y, x + 1, y + 1});
}
