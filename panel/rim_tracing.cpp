/*
 * Adds one pixel position to the trace for each frame shown, does its own bookkeeping first and
 * then passes the event to the next observer. The stroke starts and the per-frame record of points
 * taken let a step back undo just what those frames added.
 */
#include "rim_tracing.h"

#include <utility>

#include "wheel_figure.h"

namespace {

std::size_t PointsOf(const RimTrace &trace, int stroke)
{
    for (const RimTrace::Stroke &s : trace.Strokes())
        if (s.id == stroke)
            return s.points.size();
    return 0;
}

}  // namespace

// The members are initialised in the order they are declared: the curve must exist before its
// stroke, and the stroke before the list that names it as starting at frame 1.
RimTracing::RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
                       RollObserver *next, CurveLabel label)
    : trace_(trace), draw_(draw), covered_(std::move(covered)), next_(next),
      label_(std::move(label)), curve_(trace.BeginCurve()), stroke_(trace.BeginStroke(curve_)),
      strokeFrom_{{1, stroke_}}
{
}

RimTracing::~RimTracing()
{
    if (center_)
        Covered(trace_.SetDot(std::nullopt));
}

void RimTracing::TracePointAt(const TVec3 &center, double distance)
{
    if (distance == kRimPointDistance)
        return;  // the rim point, without a dot: the picture as ever
    // The address is kept, not the value, so each frame reads the centre where it then is; center
    // must outlive its use here.
    center_ = &center;
    distance_ = distance;
}

void RimTracing::FrameShown(int frame, int frames)
{
    if (label_) {
        trace_.LabelCurve(curve_, label_());
        label_ = nullptr;
    }
    stroke_ = StrokeOf(frame);
    const bool added = AddTracedPoint();
    const auto index = static_cast<std::size_t>(frame - 1);
    if (added_.size() <= index)
        added_.resize(index + 1);
    added_[index] = added;
    lastFrame_ = frame;
    if (next_)
        next_->FrameShown(frame, frames);
}

void RimTracing::FrameTakenBack(int frame, int frames)
{
    // The frame's point, and the one of the frame before, which it adds again.
    for (const int gone : {frame, frame - 1}) {
        const auto index = static_cast<std::size_t>(gone - 1);
        // For frame 1 the frame before is 0, whose index wraps round; the test of gone rejects it
        // before the index is used.
        if (gone >= 1 && index < added_.size() && added_[index])
            Covered(trace_.TakeBack(StrokeOf(gone)));
    }
    if (next_)
        next_->FrameTakenBack(frame, frames);
}

int RimTracing::StrokeOf(int frame) const
{
    // Starts are in ascending order, so the last one not after the frame wins: with strokes from
    // frames 1 and 6, frame 5 gets the first and frame 6 the second.
    int stroke = strokeFrom_.front().second;
    for (const auto &[first, id] : strokeFrom_)
        if (first <= frame)
            stroke = id;
    return stroke;
}

void RimTracing::ResumedAfterNested()
{
    // If frame 5 was shown last and a stroke began at 8, that entry is dropped and the new one
    // starts at 6, which keeps the starts in order. The first entry stays, as StrokeOf needs one.
    stroke_ = trace_.BeginStroke(curve_);
    // The frames after the last one shown are rolled afresh from here on.
    while (strokeFrom_.size() > 1 && strokeFrom_.back().first > lastFrame_)
        strokeFrom_.pop_back();
    strokeFrom_.emplace_back(lastFrame_ + 1, stroke_);
    if (next_)
        next_->ResumedAfterNested();
}

void RimTracing::LastStepTaken()
{
    // This point belongs to no frame, so whether the stroke took it is not recorded.
    AddTracedPoint();
    if (next_)
        next_->LastStepTaken();
}

bool RimTracing::AddTracedPoint()
{
    const PixelPoint position = TracedPosition();
    // Add returns the area covered, so the stroke's size before and after tells whether it took
    // the point.
    const std::size_t before = PointsOf(trace_, stroke_);
    Covered(trace_.Add(stroke_, position));
    if (center_)
        Covered(trace_.SetDot(position));
    return PointsOf(trace_, stroke_) > before;
}

PixelPoint RimTracing::TracedPosition() const
{
    return draw_.PixelPosition(center_ ? TracedPoint(*center_, draw_.RimPoint, distance_)
                                       : draw_.RimPoint);
}

void RimTracing::Covered(const PixelRect &area) const
{
    if (!area.Empty() && covered_)
        covered_(area);
}
