// The scene's designed colours as pen colours, for tests that look for them
// in a picture.
#pragma once

#include <cstdint>

#include "raster_canvas.h"
#include "scene_design.h"

namespace probe {

constexpr std::uint32_t kRed = Rgb(kFixedCircleColor);
constexpr std::uint32_t kGreen = Rgb(kStartWheelColor);
constexpr std::uint32_t kDarkBlue = Rgb(kRollingWheelColor);

}  // namespace probe
