#include "rim_tracing.h"

#include <utility>

RimTracing::RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
                       RollObserver *next)
    : trace_(trace), draw_(draw), covered_(std::move(covered)), next_(next),
      stroke_(trace.BeginStroke())
{
}

void RimTracing::FrameShown(int frame, int frames)
{
    AddRimPoint();
    if (next_)
        next_->FrameShown(frame, frames);
}

void RimTracing::ResumedAfterNested()
{
    stroke_ = trace_.BeginStroke();
    if (next_)
        next_->ResumedAfterNested();
}

void RimTracing::LastStepTaken()
{
    AddRimPoint();
    if (next_)
        next_->LastStepTaken();
}

void RimTracing::AddRimPoint()
{
    const PixelRect area = trace_.Add(stroke_, draw_.PixelPosition(draw_.RimPoint));
    if (!area.Empty() && covered_)
        covered_(area);
}
