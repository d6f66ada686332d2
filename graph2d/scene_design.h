// The scene's designed values, each given once here for the program, its
// tests and the benchmarks: the windows' captions and places, the picture's
// size, the panel's start-up state, the drawing colours and the pacing and
// steps of the animation.  Those that the user's texts name are given in
// platform/designed_values.h, and the texts in the table of user texts;
// both are read here.
#pragma once

#include <cstdint>
#include <iterator>

#include "designed_values.h"
#include "raster_canvas.h"
#include "user_texts.h"

// The captions the two windows show while the program runs (the drawing
// window is renamed from its designed caption at start-up).
inline constexpr const char *kPanelCaption = UserTextFor("window.panel.caption").marked.text;
inline constexpr const char *kDrawingCaption = UserTextFor("window.drawing.caption").marked.text;
// The drawing window's caption and place as designed, which it shows from
// its creation until the panel's start-up renames and moves it.
inline constexpr const char *kDrawingDesignedCaption =
    UserTextFor("window.drawing.designed_caption").marked.text;

// Where start-up puts the windows, in screen pixels (the panel's client
// area, the drawing window's frame), and the panel's client size.
struct DesignPoint {
    int x, y;
};
inline constexpr DesignPoint kPanelPosition{35, 43};
inline constexpr int kPanelClientWidth = 238;
inline constexpr int kPanelClientHeight = 208;
inline constexpr DesignPoint kDrawingFramePosition{280, 40};
inline constexpr DesignPoint kDrawingDesignedPosition{263, 107};

// The texts of the panel's number fields: as designed at start-up (C
// strings), or as a command reads them (panel_commands.h's PanelTexts).
template <class Text>
struct FieldTexts {
    Text x1, x2, y1, y2;  // the world window's edges
    Text fixedRadius;     // R
    Text wheelRadius;     // r
};
inline constexpr FieldTexts<const char *> kStartupTexts{
    UserTextFor("panel.x1.startup").marked.text,           UserTextFor("panel.x2.startup").marked.text,
    UserTextFor("panel.y1.startup").marked.text,           UserTextFor("panel.y2.startup").marked.text,
    UserTextFor("panel.fixed_radius.startup").marked.text, UserTextFor("panel.wheel_radius.startup").marked.text};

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
// The curves' colours when each roll is traced in its own, in the order the
// rolls come, again from the first after the last: the trace's black first,
// then colours that keep 3:1 against white and differ in hue from the red
// circle, the green wheel and each other.
inline constexpr DesignColor kCurveColors[] = {
    kTraceColor,   {0, 90, 200},   {0, 130, 60}, {200, 90, 0},
    {130, 40, 170}, {120, 70, 30},
};
inline constexpr int kCurveColorCount = static_cast<int>(std::size(kCurveColors));

// The trace's dot shows a traced point other than the rim point on the
// wheel, this many pixels across.
inline constexpr int kTracedPointDotRadius = 2;

// A designed colour as the picture's pen colour.
constexpr std::uint32_t Rgb(DesignColor color)
{
    return RasterCanvas::Rgb(color.red, color.green, color.blue);
}

// A roll keeps the wheel's positions of its newest frames, this many, for
// stepping back through them (3.2 MB).
inline constexpr int kFramesKeptForStepBack = 100000;
// A recorded frame held by a pause is held at most this long in the file.
inline constexpr int kHeldFrameMostMs = 3000;
