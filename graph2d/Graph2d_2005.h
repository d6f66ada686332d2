// The drawing window: a panel holding the image control that shows the
// picture.  Its state and drawing primitives live in TDraw2DSurface.
#pragma once

#include <QWidget>

#include "draw2d_surface.h"
#include "picture_view.h"
#include "rim_trace.h"
#include "scene_design.h"

class TDraw2D : public QWidget, public TDraw2DSurface {
    Q_OBJECT
public:
    // Creates the window as designed and shows it.
    TDraw2D();

    QWidget *Panel1 = nullptr;
    TPictureView *Image1 = nullptr;
    // The rim point's trace, a layer over the picture; off at start-up.
    RimTrace Trace{kImageWidth, kImageHeight};

    // Sizes the panel, the picture (gained area white) and the image control,
    // then makes the window visible.
    void SetImageSize(int width, int height);

    // Lets the window system expose the shown window and paint its picture,
    // waiting at most timeoutMs, before the caller goes on.
    void AwaitFirstPaint(int timeoutMs);

    // The client size as designed, whatever the view's scale or full screen:
    // what the world window's proportion is worked out from.
    QSize DesignClientSize() const;

    // The window's own commands, offered by the picture's menu and keys
    // (export/picture_menu.h).
    void SetTraceShown(bool shown);
    // Forgets the trace, as Setting does; repaints where it was.
    void ClearTrace();
    void StepViewScale(int step);
    void SetViewScale(int scale);
    void SetFullScreen(bool fullScreen);
    // The traced point's distance from the wheel's centre in radii, within
    // 0 to kTracedPointDistanceMax; the rim point's at start-up.
    double TracedPointDistance() const { return tracedPointDistance_; }
    void SetTracedPointDistance(double distance);
    // The projector view: the picture drawn smooth from its figures, and
    // one step larger than the whole blocks, filling the screen's shorter
    // side (in full screen) or the room the screen leaves the window.
    void SetSmoothView(bool smooth);
    bool SmoothView() const { return smooth_; }

    // The angles over the picture, the panel's session's; drawn while shown.
    const AngleOverlay *Angles = nullptr;
    void SetAngles(const AngleOverlay *angles);

    // Shows a changed area of the picture or of its trace, and tells of it
    // (AreaChanged).
    void ShowChangedArea(const PixelRect &area);
    // The same for a part of what is drawn over the picture: shown apart
    // from the picture's changes, each box alone.
    void ShowChangedOverlay(const PixelRect &area);

signals:
    // What the window tells the objects above it (the picture's menu and
    // recording, the panel's description of the picture); it calls nothing
    // of theirs.
    void TraceShownChanged(bool shown);
    void FullScreenChanged(bool fullScreen);
    void TracedPointChanged(double distance);
    void SmoothViewChanged(bool smooth);
    void AreaChanged(const PixelRect &area);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Another language: the picture's name in it.
    void changeEvent(QEvent *event) override;

private:
    // The largest scale at which the window fits on its screen.
    int LargestScaleOnScreen() const;
    void PlacePanel();
    // Sizes the window to the enlarged picture and keeps it on its screen.
    void FitWindowToPicture();

    // The side of the smooth view that fills the screen (full screen) or
    // the room it leaves the window's frame.
    int FillingSide(bool fullScreen) const;
    // Shows the picture smooth or exact, at the side the view's state gives.
    void ShowView(bool fullScreen);

    int normalScale_ = 1;  // the view's scale outside full screen
    QRect normalFrame_;    // the frame's place and size before full screen
    double tracedPointDistance_ = kRimPointDistance;
    bool smooth_ = false;
    bool filling_ = false;  // outside full screen: the step beyond the whole blocks
};
