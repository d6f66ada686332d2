/*
 * Adds each shown frame's rim point to a stroke begun at construction, so one object serves one
 * roll.
 */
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
    const PixelRect area = trace_.Add(stroke_, draw_.PixelPosition(draw_.RimPoint));
    // Calling an empty std::function would throw, so the listener is tested too.
    if (!area.Empty() && covered_)
        covered_(area);
    if (next_)
        next_->FrameShown(frame, frames);
}
