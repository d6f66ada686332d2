#include "rim_tracing.h"

#include <utility>

#include "wheel_figure.h"

RimTracing::RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
                       RollObserver *next, CurveLabel label)
    : trace_(trace), draw_(draw), covered_(std::move(covered)), next_(next),
      label_(std::move(label)), curve_(trace.BeginCurve()), stroke_(trace.BeginStroke(curve_))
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
    center_ = &center;
    distance_ = distance;
}

void RimTracing::FrameShown(int frame, int frames)
{
    if (label_) {
        trace_.LabelCurve(curve_, label_());
        label_ = nullptr;
    }
    AddTracedPoint();
    if (next_)
        next_->FrameShown(frame, frames);
}

void RimTracing::ResumedAfterNested()
{
    stroke_ = trace_.BeginStroke(curve_);
    if (next_)
        next_->ResumedAfterNested();
}

void RimTracing::LastStepTaken()
{
    AddTracedPoint();
    if (next_)
        next_->LastStepTaken();
}

void RimTracing::AddTracedPoint()
{
    const PixelPoint position = TracedPosition();
    Covered(trace_.Add(stroke_, position));
    if (center_)
        Covered(trace_.SetDot(position));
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
