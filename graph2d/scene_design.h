// The scene's designed values, each given once here for the program, its
// tests and the benchmarks: the windows' captions and places, the picture's
// size, the panel's start-up state, the drawing colours and the pacing and
// steps of the animation.
#pragma once

#include <cstdint>

#include "raster_canvas.h"

// The captions the two windows show while the program runs (the drawing
// window is renamed from its designed caption at start-up).
inline constexpr const char *kPanelCaption = "Control panel";
inline constexpr const char *kDrawingCaption = "Vantrel";

// Where start-up puts the windows, in screen pixels (the panel's client
// area, the drawing window's frame), and the panel's client size.
struct DesignPoint {
    int x, y;
};
inline constexpr DesignPoint kPanelPosition{35, 43};
inline constexpr int kPanelClientWidth = 238;
inline constexpr int kPanelClientHeight = 208;
inline constexpr DesignPoint kDrawingFramePosition{280, 40};

// The picture of the drawing window and the window's client area.
inline constexpr int kImageWidth = 500;
inline constexpr int kImageHeight = 500;

// The texts of the panel's number fields: as designed at start-up (C
// strings), or as a command reads them (panel_commands.h's PanelTexts).
template <class Text>
struct FieldTexts {
    Text x1, x2, y1, y2;  // the world window's edges
    Text fixedRadius;     // R
    Text wheelRadius;     // r
};
inline constexpr FieldTexts<const char *> kStartupTexts{"-6", "6", "-6", "6", "3", "1"};

// The wheel rolls inside the fixed circle when the program starts.
inline constexpr bool kInsideAtStartup = true;

struct DesignColor {
    std::uint8_t red, green, blue;
};
inline constexpr DesignColor kFixedCircleColor{255, 0, 0};  // red, by Setting
inline constexpr DesignColor kStartWheelColor{0, 200, 0};   // green, by Setting
inline constexpr DesignColor kRollingWheelColor{0, 0, 160};  // dark blue, by Start
// The trace of the rim point, a layer over the picture: black reads against
// white (21:1), the red circle (5.3:1) and the green wheel (9.3:1), and a
// colour that no stroke of the picture has on white.
inline constexpr DesignColor kTraceColor{0, 0, 0};

// The traced point's distance from the wheel's centre, in wheel radii: 1 is
// the rim point, as at start-up; the trace's dot shows any other on the
// wheel, this many pixels across.
inline constexpr double kRimPointDistance = 1;
inline constexpr double kTracedPointDistanceMax = 2;
inline constexpr int kTracedPointDotRadius = 2;

// A designed colour as the picture's pen colour.
constexpr std::uint32_t Rgb(DesignColor color)
{
    return RasterCanvas::Rgb(color.red, color.green, color.blue);
}

// A frame lasts the speed trackbar's position times this many milliseconds:
// 20 ms at position 1 ("max"), 200 ms at 10 ("min").
inline constexpr int kFrameMsPerSpeedPosition = 20;

// Frames per unit of R / r: each step moves the contact point by
// 2 pi / kStepsPerUnitRadius, so a wheel of radius 1 turns once in that many.
inline constexpr int kStepsPerUnitRadius = 100;
