#include "explanation_layer.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {

// The figure's reach beyond its points, the most of any part: the dot, a
// wide line's half and its antialiased edge.
constexpr int kReach = kContactDotRadius + 3;

// The pixel a position lands on, kept within int's range.
int Landing(double at)
{
    constexpr double limit = std::numeric_limits<int>::max() / 2;
    return static_cast<int>(std::nearbyint(std::clamp(at, -limit, limit)));
}

// A line's reach beyond its path: the widest line's half (the projector
// view's lines widen with the picture) and its antialiased edge, with a
// pixel to spare.
int LineReach(int pictureWidth)
{
    return static_cast<int>(std::ceil(std::max(2.0, pictureWidth / 400.0) / 2)) + 2;
}

// A box's extent along the line's lesser axis: a few times its widening,
// so that a box holds little beyond the line whichever way it runs, and a
// line near a row or a column takes few boxes (each a rectangle to paint
// and to send).
int PieceLength(int reach)
{
    return std::max(8, 4 * reach);
}

// The parts of the figure, each drawn alone.
enum class Part { ToWheel, Radius, Contact };

bool SamePart(Part part, const AngleFigure &a, const AngleFigure &b)
{
    switch (part) {
    case Part::ToWheel:
        return a.fixedCentre == b.fixedCentre && a.wheelCentre == b.wheelCentre;
    case Part::Radius:
        return a.wheelCentre == b.wheelCentre && a.tracedPoint == b.tracedPoint;
    case Part::Contact:
        return a.contact == b.contact;
    }
    return false;
}

std::vector<PixelRect> PartBoxes(Part part, const AngleFigure &figure, int width, int height)
{
    switch (part) {
    case Part::ToWheel:
        return SegmentBoxes(figure.fixedCentre, figure.wheelCentre, LineReach(width), width, height);
    case Part::Radius:
        return SegmentBoxes(figure.wheelCentre, figure.tracedPoint, LineReach(width), width, height);
    case Part::Contact:
        if (figure.contact)
            return SegmentBoxes(*figure.contact, *figure.contact, kReach, width, height);
        return {};
    }
    return {};
}

// A part's boxes where it stood and where it stands: a box of each that
// overlaps the other's box at the same place along the part much as when
// the part moved a little, as one box around the two.
std::vector<PixelRect> Merged(const std::vector<PixelRect> &before, const std::vector<PixelRect> &now)
{
    const auto area = [](const PixelRect &box) {
        return box.Empty() ? 0L : long(box.right - box.left) * (box.bottom - box.top);
    };
    std::vector<PixelRect> merged;
    merged.reserve(before.size() + now.size());
    for (std::size_t i = 0; i < std::max(before.size(), now.size()); ++i) {
        if (i < before.size() && i < now.size()) {
            const PixelRect both = before[i].Union(now[i]);
            if (area(both) <= area(before[i]) + area(now[i])) {
                merged.push_back(both);
                continue;
            }
        }
        if (i < before.size())
            merged.push_back(before[i]);
        if (i < now.size())
            merged.push_back(now[i]);
    }
    return merged;
}

// The part of the segment from a to b within the box from low to high
// (Liang and Barsky's clipping): false when none of it is.
bool ClipSegment(PixelPoint &a, PixelPoint &b, PixelPoint low, PixelPoint high)
{
    double enter = 0, leave = 1;
    const double dx = b.x - a.x, dy = b.y - a.y;
    const auto edge = [&enter, &leave](double towards, double room) {
        // room: how far inside the edge a lies; towards: the segment's
        // motion away from it.
        if (towards == 0)
            return room >= 0;
        const double t = -room / towards;
        if (towards > 0)
            enter = std::max(enter, t);
        else
            leave = std::min(leave, t);
        return enter <= leave;
    };
    if (!(edge(dx, a.x - low.x) && edge(-dx, high.x - a.x) && edge(dy, a.y - low.y)
          && edge(-dy, high.y - a.y)))
        return false;
    const PixelPoint from = a;
    a = {from.x + enter * dx, from.y + enter * dy};
    b = {from.x + leave * dx, from.y + leave * dy};
    return true;
}

}  // namespace

PixelRect AngleOverlay::SetShown(bool shown)
{
    const PixelRect before = Area();
    shown_ = shown;
    return before.Union(Area());
}

AngleOverlay::Changed AngleOverlay::Show(AngleFigure figure, bool readoutDue)
{
    if (!shown_) {
        figure_ = std::move(figure);
        partBoxesKnown_ = false;
        screenReadout_ = figure_->readout;
        readoutArea_.reset();
        return {};
    }
    Changed changed;
    for (const Part part : {Part::ToWheel, Part::Radius, Part::Contact}) {
        std::vector<PixelRect> &stood = partBoxes_[static_cast<std::size_t>(part)];
        if (figure_ && SamePart(part, *figure_, figure)) {
            if (!partBoxesKnown_)
                stood = PartBoxes(part, figure, width_, height_);
            continue;
        }
        std::vector<PixelRect> stands = PartBoxes(part, figure, width_, height_);
        if (figure_) {
            if (!partBoxesKnown_)
                stood = PartBoxes(part, *figure_, width_, height_);
            const std::vector<PixelRect> both = Merged(stood, stands);
            changed.lines.insert(changed.lines.end(), both.begin(), both.end());
        } else {
            changed.lines.insert(changed.lines.end(), stands.begin(), stands.end());
        }
        stood = std::move(stands);
    }
    partBoxesKnown_ = true;
    const bool first = !figure_;
    figure_ = std::move(figure);
    if (first) {
        screenReadout_ = figure_->readout;
        readoutArea_ = ReadoutOf(screenReadout_);
        changed.readout = *readoutArea_;
    } else if (readoutDue) {
        changed.readout = ShowReadout(figure_->readout);
    }
    return changed;
}

PixelRect AngleOverlay::CatchUpReadout()
{
    return figure_ && shown_ ? ShowReadout(figure_->readout) : PixelRect{};
}

PixelRect AngleOverlay::ShowReadout(const std::string &readout)
{
    if (readout == screenReadout_)
        return {};
    const PixelRect before = ShownReadout();
    screenReadout_ = readout;
    readoutArea_ = ReadoutOf(screenReadout_);
    return before.Union(*readoutArea_);
}

PixelRect AngleOverlay::Forget()
{
    const PixelRect before = Area();
    figure_.reset();
    partBoxesKnown_ = false;
    screenReadout_.clear();
    readoutArea_.reset();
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

std::vector<PixelRect> AngleOverlay::BoxesOf(const AngleFigure &figure, int pictureWidth,
                                             int pictureHeight)
{
    std::vector<PixelRect> boxes;
    for (const Part part : {Part::ToWheel, Part::Radius, Part::Contact}) {
        const std::vector<PixelRect> more = PartBoxes(part, figure, pictureWidth, pictureHeight);
        boxes.insert(boxes.end(), more.begin(), more.end());
    }
    return boxes;
}

PixelRect AngleOverlay::ShownReadout()
{
    if (!readoutArea_)
        readoutArea_ = ReadoutOf(screenReadout_);
    return *readoutArea_;
}

PixelRect AngleOverlay::ReadoutOf(const std::string &readout) const
{
    const PixelRect band = ReadoutArea(width_);
    if (!readoutReach_)
        return band;
    const int right = std::clamp(readoutReach_(readout), 0, width_);
    return right > 0 ? PixelRect{0, band.top, right, band.bottom} : PixelRect{};
}

std::vector<PixelRect> SegmentBoxes(PixelPoint a, PixelPoint b, int reach, int pictureWidth,
                                    int pictureHeight)
{
    // Nothing beyond reach of the picture's pixels' centres can touch them.
    const double margin = reach + 1;
    if (!(std::isfinite(a.x) && std::isfinite(a.y) && std::isfinite(b.x) && std::isfinite(b.y))
        || !ClipSegment(a, b, {-margin, -margin}, {pictureWidth + margin, pictureHeight + margin}))
        return {};
    const double dx = b.x - a.x, dy = b.y - a.y;
    const int pieces =
        std::max(1, static_cast<int>(std::ceil(std::min(std::abs(dx), std::abs(dy)) / PieceLength(reach))));
    std::vector<PixelRect> boxes;
    boxes.reserve(static_cast<std::size_t>(pieces));
    PixelPoint from = a;
    for (int piece = 1; piece <= pieces; ++piece) {
        const double t = double(piece) / pieces;
        const PixelPoint to = piece == pieces ? b : PixelPoint{a.x + t * dx, a.y + t * dy};
        const PixelRect box{std::max(0, static_cast<int>(std::floor(std::min(from.x, to.x))) - reach),
                            std::max(0, static_cast<int>(std::floor(std::min(from.y, to.y))) - reach),
                            std::min(pictureWidth,
                                     static_cast<int>(std::ceil(std::max(from.x, to.x))) + reach + 1),
                            std::min(pictureHeight,
                                     static_cast<int>(std::ceil(std::max(from.y, to.y))) + reach + 1)};
        if (!box.Empty())
            boxes.push_back(box);
        from = to;
    }
    return boxes;
}

bool ReadoutPace::Due(int frameMs)
{
    const bool due = sinceMs_ < 0 || sinceMs_ >= periodMs_;
    if (due)
        sinceMs_ = 0;
    sinceMs_ += frameMs;  // this frame's time passes before the next is shown
    return due;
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

std::vector<PixelRect> ExplanationBoxes(const AngleOverlay *angles, const RimTrace &trace,
                                        int pictureWidth, int pictureHeight)
{
    std::vector<PixelRect> boxes;
    if (const AngleFigure *figure = angles ? angles->Drawn() : nullptr) {
        boxes = AngleOverlay::BoxesOf(*figure, pictureWidth, pictureHeight);
        boxes.push_back(ReadoutArea(pictureWidth));
    }
    if (trace.Coloured() && trace.DrawnCurveCount() > 0)
        boxes.push_back(LegendArea(trace.DrawnCurveCount(), pictureWidth, pictureHeight));
    return boxes;
}
