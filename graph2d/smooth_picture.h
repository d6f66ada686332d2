// The picture drawn again from its figures (the surface's list of lines and
// circles and the rim point's strokes) at any size, antialiased, with lines
// wide enough to read across a room: the projector view and the poster-sized
// PNG.  The exact raster stays the picture; this is a view of it.
#pragma once

#include <QImage>
#include <QPainter>
#include <QSize>

#include "explanation_layer.h"
#include "rim_trace.h"
#include "vector_scene.h"
#include "view_scale.h"

// Paints the figures over white, the trace over them, the picture (of
// pictureSize pixels) mapped onto the square of side logical pixels at the
// painter's origin.  Only the painter's clip need be painted.
void PaintSmoothPicture(QPainter &painter, const VectorScene &figures, const RimTrace &trace,
                        QSize pictureSize, int side);

// The same as an image of side x side pixels, with what explains the motion
// over it (the angles when given and shown, the curves' legend).
QImage SmoothPictureImage(const VectorScene &figures, const RimTrace &trace, QSize pictureSize,
                          int side, const AngleOverlay *angles = nullptr);
