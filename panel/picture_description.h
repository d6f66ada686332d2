// What the picture shows, in words: the text a screen reader gives for the
// drawing window's picture.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "closing_roll.h"
#include <vector>

#include "draw2d_surface.h"
#include "rim_trace.h"
#include "scene_design.h"
#include "scene_state.h"

// Before the first Setting.
std::string BlankPictureDescription();

// The world window a picture shows, its edges.
struct ShownWorld {
    double x1, x2, y1, y2;
    explicit ShownWorld(const TDraw2DSurface &draw) : x1(draw.X1), x2(draw.X2), y1(draw.Y1), y2(draw.Y2) {}
};

// After Setting: the fixed circle, the wheel with its side, and the world
// window the picture shows.
std::string SettingDescription(const TSceneState &scene, const ShownWorld &shown);
std::string SettingDescription(const TSceneState &scene, const TDraw2DSurface &draw);

// During an animation: frame is 1 for the first frame.
std::string RollingDescription(int frame, int frames, bool inside);

// After an animation, which leaves the picture as it found it; a note, when
// there is one, comes before the still picture's description.
std::string RolledDescription(int frames, const std::string &stillPicture,
                              const std::string &note = {});

// A roll paused at, or stepped to, frame of frames.
std::string HeldDescription(int frame, int frames);

// A roll stopped at frame of frames, which leaves the picture as it found it.
std::string StoppedDescription(int frame, int frames, const std::string &stillPicture);

// The note a roll until the curve closes ends its description with: none
// when the curve closed, else that it stopped at its bound of frames.
std::string ClosingNote(const ClosingRoll &closing);

// What the drawing window adds to the picture, said after the picture's own
// description: nothing while the trace is off and nothing is recorded.
struct TraceAndRecording {
    bool traceShown = false;
    bool recordingAsked = false;  // the next roll is recorded to a file
    bool recording = false;       // a roll is being recorded now
    double tracedPointDistance = kRimPointDistance;  // in wheel radii from its centre
    bool smoothView = false;      // the projector view: drawn from the figures
    bool anglesShown = false;     // the angles over the picture
    bool curvesColoured = false;  // each roll's curve in its own colour
};
std::string TraceAndRecordingDescription(const TraceAndRecording &state);

// A curve's line in the legend: its radii, side and traced point.
std::string CurveLegendLine(double fixedRadius, double wheelRadius, bool inside, double distance);

// What explains the motion, said after the drawing window's functions: the
// angles' readout, when shown, and the curves in their colours, when
// coloured; each empty for none.
std::string ExplanationsDescription(const std::string &anglesReadout,
                                    const std::vector<RimTrace::Curve> &colouredCurves);

// Paces the descriptions of a running animation so that a screen reader is
// not flooded: the first frame, then one about every second.
class RollNarration {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kPeriod = std::chrono::seconds(1);

    // The text to give for this frame, or nothing when it is not yet due.
    std::optional<std::string> Frame(int frame, int frames, bool inside, Clock::time_point now);

private:
    std::optional<Clock::time_point> lastSaid_;
};
