// The picture as a scalable drawing: the lines and circles it shows and the
// rim point's trace, as SVG in the picture's own pixels as user units, so a
// worksheet can print it at any size.
#pragma once

#include <QByteArray>
#include <QString>

#include "draw2d_surface.h"
#include "rim_trace.h"

// The SVG document, whole; empty when it could not be made.  Its title
// names the scene and its description gives the world window.
QByteArray PictureSvg(const TDraw2DSurface &surface, const RimTrace &trace);

// The world window in plain words, e.g. "World window: x from -6 (left
// edge) to 6 (right edge), y from -6 (bottom edge) to 6 (top edge)".
QString WorldWindowText(const TDraw2DSurface &surface);
