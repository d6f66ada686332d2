// Tracing a roll: the rim point of each frame shown goes into the trace.
#pragma once

#include <functional>

#include "draw2d_surface.h"
#include "panel_commands.h"
#include "rim_trace.h"

// Observes one roll: each frame shown adds the rim point, where the frame
// drew it, to the roll's own stroke, then the next observer hears of the
// frame; where the last step ends is added too, so the curve is whole.
// After a roll nested in it the roll goes on in a new stroke: the rim point
// never travelled between where it was and where the nested roll left it.
class RimTracing : public RollObserver {
public:
    // Receives the area of the picture that the trace newly covers.
    using CoveredListener = std::function<void(const PixelRect &area)>;

    RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
               RollObserver *next);
    void FrameShown(int frame, int frames) override;
    void ResumedAfterNested() override;
    void LastStepTaken() override;

private:
    void AddRimPoint();

    RimTrace &trace_;
    const TDraw2DSurface &draw_;
    CoveredListener covered_;
    RollObserver *next_;
    int stroke_;
};
