// The image control: shows the picture 1:1 at its top-left corner.
#pragma once

#include <QRect>
#include <QWidget>

#include "raster_canvas.h"

class TPictureView : public QWidget {
    Q_OBJECT
public:
    TPictureView(const RasterCanvas &picture, QWidget *parent);

    // Sizes the control to its picture.
    void SizeToPicture();
    // Notes a changed area of the picture; Present shows it.
    void InvalidateArea(const PixelRect &area);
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
    // Logical pixels per picture pixel: 1 at a whole scale, less at a
    // fractional one.
    qreal Zoom() const;

    const RasterCanvas &picture_;
    // Changed since the last paint, in logical pixels.
    QRect pendingArea_;
};
