// What explains the motion, as the page draws it over the picture
// (page/explanations.js): the angles' figure and readout, the curves'
// legend and where each part lies, as JSON:
//   {"layout": {...the designed places and colours...},
//    "angles": null or {"fixed": [x, y], "wheel": [x, y], "traced": [x, y],
//                       "contact": [x, y] or null, "readout": text},
//    "legend": [{"color": "#rrggbb", "label": text}, ...]}
// in picture pixels before rounding.
#pragma once

#include <string>

#include "explanation_layer.h"
#include "rim_trace.h"

std::string ExplanationsJson(const AngleOverlay &angles, const RimTrace &trace);
