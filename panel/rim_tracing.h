// Tracing a roll: the rim point of each frame shown, or another point of the
// wheel, goes into the trace.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "draw2d_surface.h"
#include "panel_commands.h"
#include "rim_trace.h"

// Observes one roll: each frame shown adds the rim point, where the frame
// drew it, to the roll's own stroke, then the next observer hears of the
// frame; where the last step ends is added too, so the curve is whole.
// After a roll nested in it the roll goes on in a new stroke: the rim point
// never travelled between where it was and where the nested roll left it.
// A step back takes the traced points of the frames no longer shown back out
// of their strokes, so that the frame shown again adds its own exactly as
// before, to the stroke it was in.
// The roll's strokes make one curve of the trace, labelled for the legend
// once its first frame is shown (when the roll has read its radii).
class RimTracing : public RollObserver {
public:
    // Receives the area of the picture that the trace newly covers.
    using CoveredListener = std::function<void(const PixelRect &area)>;

    // The curve's legend line, as the roll stands.
    using CurveLabel = std::function<std::string()>;

    RimTracing(RimTrace &trace, const TDraw2DSurface &draw, CoveredListener covered,
               RollObserver *next, CurveLabel label = {});
    // Takes away the traced point's dot.
    ~RimTracing() override;
    // Traces the point at distance radii from the wheel's centre instead of
    // the rim point, with the trace's dot on it; center is where the roll
    // keeps the wheel's centre.
    void TracePointAt(const TVec3 &center, double distance);
    void FrameShown(int frame, int frames) override;
    void FrameTakenBack(int frame, int frames) override;
    void ResumedAfterNested() override;
    void LastStepTaken() override;

private:
    // Adds the traced point to the roll's stroke, and moves the dot there;
    // true when the stroke took it.
    bool AddTracedPoint();
    // The stroke the frame's point went into, or goes into.
    int StrokeOf(int frame) const;
    // Where the traced point of the wheel as it stands is drawn.
    PixelPoint TracedPosition() const;
    void Covered(const PixelRect &area) const;

    RimTrace &trace_;
    const TDraw2DSurface &draw_;
    CoveredListener covered_;
    RollObserver *next_;
    CurveLabel label_;
    int curve_;
    int stroke_;
    // Where each stroke begins: its first frame and its id, oldest first.
    std::vector<std::pair<int, int>> strokeFrom_;
    std::vector<bool> added_;  // by frame - 1: the stroke took the frame's point
    int lastFrame_ = 0;        // the frame shown last
    const TVec3 *center_ = nullptr;  // null: the rim point is traced
    double distance_ = kRimPointDistance;
};
