// The designed values that the user's texts name (user_texts.h) or that the
// page reads, each given once here, at the bottom layer, so that the table of
// texts, both front-ends and the designed scene (graph2d/scene_design.h) read
// the same number.
#pragma once

// The picture of the drawing window and the window's client area.
inline constexpr int kImageWidth = 500;
inline constexpr int kImageHeight = 500;

// Frames per unit of R / r: each step moves the contact point by
// 2 pi / kStepsPerUnitRadius, so a wheel of radius 1 turns once in that many.
inline constexpr int kStepsPerUnitRadius = 100;

// The speed trackbar's positions: the first at the top ("max"), where it
// stands at start-up, the last at the bottom ("min"); PageUp and PageDown
// move by the page step.
inline constexpr int kSpeedFirstPosition = 1;
inline constexpr int kSpeedLastPosition = 10;
inline constexpr int kSpeedPageStep = 2;
inline constexpr int kSpeedPositions = kSpeedLastPosition - kSpeedFirstPosition + 1;

// A frame lasts the speed trackbar's position times this many milliseconds:
// 20 ms at position 1 ("max"), 200 ms at 10 ("min").
inline constexpr int kFrameMsPerSpeedPosition = 20;
inline constexpr int kFastestFrameMs = kFrameMsPerSpeedPosition * kSpeedFirstPosition;
inline constexpr int kSlowestFrameMs = kFrameMsPerSpeedPosition * kSpeedLastPosition;

// How large the drawing window shows its picture: each picture pixel a block
// of 1 to kLargestViewScale screen pixels across.
inline constexpr int kLargestViewScale = 4;

// The traced point's distance from the wheel's centre, in wheel radii: 1 is
// the rim point, as at start-up; its dialog asks for 0 to the largest, with
// two decimals, in steps of 0.05.
inline constexpr double kRimPointDistance = 1;
inline constexpr double kTracedPointDistanceMin = 0;
inline constexpr double kTracedPointDistanceMax = 2;
inline constexpr int kTracedPointDecimals = 2;
inline constexpr double kTracedPointStep = 0.05;

// The values the page's scripts and template read, by name.
struct DesignedValue {
    const char *id;
    double value;
};
inline constexpr DesignedValue kDesignedValues[] = {
    {"image.width", kImageWidth},
    {"image.height", kImageHeight},
    {"speed.first", kSpeedFirstPosition},
    {"speed.last", kSpeedLastPosition},
    {"speed.page_step", kSpeedPageStep},
    {"view_scale.largest", kLargestViewScale},
    {"traced_point.min", kTracedPointDistanceMin},
    {"traced_point.max", kTracedPointDistanceMax},
    {"traced_point.step", kTracedPointStep},
};
