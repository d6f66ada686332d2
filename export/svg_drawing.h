// The picture as a scalable drawing, toolkit-free: the lines and circles it
// shows and the rim point's trace, as SVG in the picture's own pixels as
// user units, so that a worksheet can print it at any size.
//
// Every position stands where the world-to-pixel mapping put it, unrounded,
// half a unit on in both directions: a raster position p lands on pixel
// round(p), which covers [round(p), round(p) + 1], so the drawing runs
// through the centres of the pixels drawn.  A line runs from its start to
// its end, and the trace through its positions, on those centres.  An
// ellipse is centred there too, on its box's centre, where its diameters
// cross; its size is the raster's: the raster draws it inside its box less
// the right column and bottom row, through the centres of the outer pixels
// left, so each radius is half the box's side less half a unit.  Then the
// drawing is within a pixel of the raster everywhere, and the circles, the
// lines and the trace keep the places the world gives them relative to each
// other (a cusp of a traced curve stands half a unit outside the circle it
// touches, as in the raster).
#pragma once

#include <string>

#include "draw2d_surface.h"
#include "explanation_layer.h"
#include "rim_trace.h"

// The SVG document, whole: a white ground, the figures in the order drawn,
// then one path per stroke of the trace.  Its title names the scene and its
// description gives the world window.  Numbers in full double precision, in
// their shortest round-trip form.  Over them what explains the motion, as
// shown: the angles (when given and shown) and the legend of the curves in
// colours.
std::string SvgDrawing(const TDraw2DSurface &surface, const RimTrace &trace,
                       const AngleOverlay *angles = nullptr);

// The world window in plain words, e.g. "World window: x from -6 (left
// edge) to 6 (right edge), y from -6 (bottom edge) to 6 (top edge)".
std::string WorldWindowText(const TDraw2DSurface &surface);
