#include "rim_tracing.h"

#include <utility>

#include "checked_float.h"

PixelPoint PixelPosition(const TDraw2DSurface &draw, TVec3 point)
{
    // The same expressions as XPix and YPix, stopped before the rounding.
    return {Store(Extended(draw.ScaleX) * point.x + draw.OffsetX),
            Store(Extended(draw.OffsetY) - Extended(draw.ScaleY) * point.y)};
}

RimTracing::RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
                       RollObserver *next)
    : trace_(trace), draw_(draw), covered_(std::move(covered)), next_(next),
      stroke_(trace.BeginStroke())
{
}

void RimTracing::FrameShown(int frame, int frames)
{
    const PixelRect area = trace_.Add(stroke_, PixelPosition(draw_, draw_.RimPoint));
    if (!area.Empty() && covered_)
        covered_(area);
    if (next_)
        next_->FrameShown(frame, frames);
}
