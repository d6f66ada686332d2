// The picture as a scalable drawing, toolkit-free: the lines and circles it
// shows and the rim point's trace, as SVG in the picture's own pixels as
// user units, so that a worksheet can print it at any size.
//
// Every figure stands where the world-to-pixel mapping put it, unrounded,
// half a unit on in both directions: a raster position p lands on pixel
// round(p), which covers [round(p), round(p) + 1], so the drawing runs
// through the centres of the pixels drawn.  A line runs from its start to
// its end; an ellipse is inscribed in its box.  The raster leaves out a
// line's end pixel and its box's right column and bottom row alike (each a
// half-open span, from the first position up to the last), so the drawing
// takes the spans whole and the circles, the lines and the trace keep the
// places the world gives them relative to each other.
#pragma once

#include <string>

#include "draw2d_surface.h"
#include "rim_trace.h"

// The SVG document, whole: a white ground, the figures in the order drawn,
// then one path per stroke of the trace.  Its title names the scene and its
// description gives the world window.  Numbers in full double precision, in
// their shortest round-trip form.
std::string SvgDrawing(const TDraw2DSurface &surface, const RimTrace &trace);

// The world window in plain words, e.g. "World window: x from -6 (left
// edge) to 6 (right edge), y from -6 (bottom edge) to 6 (top edge)".
std::string WorldWindowText(const TDraw2DSurface &surface);
