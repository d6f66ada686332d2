// The drawing window: a panel holding the image control that shows the
// picture.  Its state and drawing primitives live in TDraw2DSurface.
#pragma once

#include <QWidget>

#include "draw2d_surface.h"
#include "picture_view.h"

class TDraw2D : public QWidget, public TDraw2DSurface {
    Q_OBJECT
public:
    // Creates the window as designed and shows it.
    TDraw2D();

    QWidget *Panel1 = nullptr;
    TPictureView *Image1 = nullptr;

    // Sizes the panel, the picture (gained area white) and the image control,
    // then makes the window visible.
    void SetImageSize(int width, int height);

    // Lets the window system expose the shown window and paint its picture,
    // waiting at most timeoutMs, before the caller goes on.
    void AwaitFirstPaint(int timeoutMs);
};
