// Paints what explains the motion (explanation_layer.h) over the picture as
// shown: the angles' figure and readout, and the legend of the curves in
// colours.  The painter's coordinates are the picture's pixels, whatever
// the view's scale; lines are width device pixels wide.
#pragma once

#include <QPainter>
#include <QSize>

#include "explanation_layer.h"
#include "rim_trace.h"

// Anything to paint: the angles shown (angles may be null) or the curves
// coloured with a curve traced.
bool HasExplanations(const AngleOverlay *angles, const RimTrace &trace);

// Which of the angles' readouts to paint: the figure's (the picture as it
// is, for the formats) or the one the screen shows (ScreenReadout).
enum class ReadoutText { Figure, Screen };

// Smoothed, as on the screen, or in the pure colours alone: no line or
// glyph antialiased, so that a recorded GIF's frame holds few colours.
enum class ExplanationStrokes { Smoothed, PureColours };

void PaintExplanations(QPainter &painter, const AngleOverlay *angles, const RimTrace &trace,
                       QSize pictureSize, qreal width, ReadoutText readout = ReadoutText::Figure,
                       ExplanationStrokes strokes = ExplanationStrokes::Smoothed);

// How far the angles' readout of that text reaches from the picture's left
// edge, in picture pixels, at any scale of the view: its ground and the
// glyphs' overhang, with room for the text's layout at a larger size.
int ReadoutReach(const std::string &readout);

// The width of the explanations' lines on a picture pictureWidth pixels
// across shown at zoom device pixels each: the projector view's lines'.
qreal ExplanationLineWidth(int pictureWidth, qreal zoom);
