// The image control: shows the picture 1:1 at its top-left corner, or each
// picture pixel as a block of 2 to 4 screen pixels when the view is enlarged,
// with the rim point's trace over it when there is one; or, in the smooth
// view, the picture drawn again from its figures at any size.
#pragma once

#include <vector>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "explanation_layer.h"
#include "raster_canvas.h"
#include "rim_trace.h"
#include "vector_scene.h"

class TPictureView : public QWidget {
    Q_OBJECT
public:
    TPictureView(const RasterCanvas &picture, const RimTrace &trace, QWidget *parent);

    // Sizes the control to its picture at the view's scale.
    void SizeToPicture();
    // Shows each picture pixel as a block of scale x scale; resizes the
    // control and repaints it.
    void SetViewScale(int scale);
    int ViewScale() const { return viewScale_; }
    // Draws the picture from figures, antialiased, on a square of side
    // logical pixels (side 0: the view's scale's); with no figures shows
    // the raster again.  Resizes the control and repaints it.
    void SetSmoothView(const VectorScene *figures, int side = 0);
    bool Smooth() const { return figures_ != nullptr; }
    // The angles drawn over the picture while they are shown; none: never.
    void SetAngles(const AngleOverlay *angles) { angles_ = angles; }
    // The picture as shown at 1:1: its pixels, the trace over them, and
    // what explains the motion over both.
    QImage ShownImage() const;
    // Notes a changed area of the picture; Present shows it.
    void NoteChangedArea(const PixelRect &area);
    // Notes a changed part of what is drawn over the picture: kept apart,
    // box by box, so that the thin boxes along a long line repaint little.
    void NoteChangedOverlay(const PixelRect &area);
    // Paints what changed since the last paint, now.  Called whenever the
    // message loop is about to sleep, so a frame is on the screen while the
    // program waits for the next one.
    void Present();
    // Device pixels per picture pixel: the largest whole number within the
    // screen's scale, at least 1.
    int BlockSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    // Logical pixels per picture pixel: the view's scale on a screen of a
    // whole scale, less on a fractional one.
    qreal Zoom() const;
    // Converts a rectangle of picture rows to 32-bit pixels, the trace over
    // them, into target from its top-left corner.
    void ConvertRows(const QRect &area, QImage &target) const;
    // The control's rectangle that shows a picture's area.
    QRect Shown(const PixelRect &area) const;
    QRect Shown(const PixelRect &area, qreal zoom) const;
    // Paints the exact picture on a rectangle of the control; returns the
    // picture's pixels painted.
    QRect PaintExact(QPainter &painter, const QRect &rect, qreal zoom);

    const RasterCanvas &picture_;
    const RimTrace &trace_;
    const AngleOverlay *angles_ = nullptr;
    int viewScale_ = 1;
    const VectorScene *figures_ = nullptr;  // the smooth view's
    int smoothSide_ = 0;
    // Changed since the last paint, in logical pixels: the picture, and the
    // readout's band at its top when only that changed there.
    QRect pendingArea_;
    QRect pendingBand_;
    // And the boxes of what is drawn over the picture, in picture pixels:
    // mapped and made one region once a frame, as it is painted.
    std::vector<PixelRect> pendingOverlay_;
    // The rows of the picture a paint converts, kept from paint to paint.
    QImage strip_;
};
