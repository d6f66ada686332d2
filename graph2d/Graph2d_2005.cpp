/*
 * Shows the picture in a window, as whole pixel blocks or smoothly, and lets it be enlarged, fill
 * the room on the screen or go full screen. The view sits in a panel inside the window: a change
 * of scale or mode goes to the view first, then the panel takes the view's size, and at last the
 * window is fitted or the panel placed. Changes to picture, trace or overlay go to the view and
 * out through AreaChanged, which the recording listens to.
 */
#include "Graph2d_2005.h"

#include <algorithm>

#include <QEvent>
#include <QEventLoop>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "design_font.h"
#include "frame_on_screen.h"
#include "ui_text.h"
#include "view_scale.h"

namespace {

// Ends a wait once the watched widget is being painted.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The filter runs before the widget paints; quit only makes the loop return once this
        // event is dealt with.
        if (event->type() == QEvent::Paint)
            loop_.quit();
        // True would swallow the event and leave the widget unpainted.
        return false;
    }

private:
    QEventLoop &loop_;
};

}  // namespace

TDraw2D::TDraw2D()
{
    // Designed caption and place, shown on creation; the panel's start-up renames and moves it.
    setWindowTitle(UiText(UserTextFor("window.drawing.designed_caption")));
    setFont(DesignFont(10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, kImageWidth, kImageHeight);
    Image1 = new TPictureView(Picture(), Trace, Panel1);
    Image1->setGeometry(0, 0, kImageWidth, kImageHeight);
    // Set once Image1 exists, since the listener passes each area to it.
    SetChangeListener([this](const PixelRect &area) { ShowChangedArea(area); });
    Image1->setAccessibleName(UiText(UserTextFor("picture.name")));
    // The picture and its world axes are never mirrored.
    Panel1->setLayoutDirection(Qt::LeftToRight);

    move(kDrawingDesignedPosition.x, kDrawingDesignedPosition.y);
    resize(kImageWidth, kImageHeight);
    show();
}

void TDraw2D::SetImageSize(int width, int height)
{
    Panel1->resize(width, height);
    // The picture comes before the view, which then takes its size from it.
    Picture().SetSize(width, height);
    Image1->SizeToPicture();
    show();
}

// Runs a nested event loop until the view gets a paint event or the time is up. A hidden or
// minimized window returns at once instead of waiting out the timeout.
void TDraw2D::AwaitFirstPaint(int timeoutMs)
{
    if (!isVisible() || isMinimized())
        return;
    QEventLoop loop;
    PaintWatcher watcher(loop);
    Image1->installEventFilter(&watcher);
    // Bound to the loop, so a timer still pending when the paint comes first dies with it.
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    // Clicks and keys wait until the loop ends, but timers and other events are still handled
    // inside it.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Image1->removeEventFilter(&watcher);
}

// The client size with the enlargement divided out: 800 x 600 at scale 2 gives 400 x 300. On a
// full screen the window is larger than the view, so the view is measured.
QSize TDraw2D::DesignClientSize() const
{
    if (Image1->Smooth())
        return QSize(Picture().Width(), Picture().Height());
    if (isFullScreen())
        return Image1->size() / Image1->ViewScale();
    return size() / Image1->ViewScale();
}

void TDraw2D::ShowChangedArea(const PixelRect &area)
{
    Image1->NoteChangedArea(area);
    emit AreaChanged(area);
}

void TDraw2D::ShowChangedOverlay(const PixelRect &area)
{
    Image1->NoteChangedOverlay(area);
    emit AreaChanged(area);
}

// The pointer is kept here and in the view without ownership, so the overlay must outlive its use
// in both.
void TDraw2D::SetAngles(const AngleOverlay *angles)
{
    Angles = angles;
    Image1->SetAngles(angles);
}

void TDraw2D::SetTraceShown(bool shown)
{
    ShowChangedArea(Trace.SetShown(shown));
    emit TraceShownChanged(shown);
}

void TDraw2D::ClearTrace()
{
    ShowChangedArea(Trace.Clear());
}

void TDraw2D::SetTracedPointDistance(double distance)
{
    // Clamped before the comparison, so asking for 2.5 when the distance is already the maximum of
    // 2 signals nothing.
    const double within = std::clamp(distance, 0.0, kTracedPointDistanceMax);
    if (within == tracedPointDistance_)
        return;
    tracedPointDistance_ = within;
    emit TracedPointChanged(within);
}

int TDraw2D::LargestScaleOnScreen() const
{
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    // The last two arguments are what the window's frame adds: 816 outside and 800 inside make 16.
    return LargestFittingScale(Picture().Width(), Picture().Height(), available.width(),
                               available.height(), frame.width() - width(),
                               frame.height() - height());
}

void TDraw2D::StepViewScale(int step)
{
    if (isFullScreen())
        return;
    const int largest = LargestScaleOnScreen();
    // The smooth view has one step beyond the whole blocks, where it is
    // larger: the room the screen leaves.
    const bool enterFilling = step > 0 && smooth_ && Image1->ViewScale() == largest
                              && FillingSide(false) > Picture().Width() * largest;
    // With a 400-pixel picture, a largest scale of 2 and room for 950, a step up from 2 starts
    // filling, as 950 exceeds 800. A step down then returns to scale 2, which filling left
    // untouched.
    if (filling_ ? step < 0 : enterFilling) {
        filling_ = !filling_;
        ShowView(false);
        FitWindowToPicture();
        return;
    }
    if (filling_)
        return;
    SetViewScale(SteppedScale(Image1->ViewScale(), step, largest));
}

void TDraw2D::SetViewScale(int scale)
{
    // The same scale still goes through while filling, because it has to end the filling.
    if (isFullScreen() || (scale == Image1->ViewScale() && !filling_))
        return;
    // Cleared before ShowView, which reads it to choose the view's side.
    filling_ = false;
    Image1->SetViewScale(scale);
    ShowView(false);
    FitWindowToPicture();
}

int TDraw2D::FillingSide(bool fullScreen) const
{
    const QRect room = fullScreen ? screen()->geometry() : screen()->availableGeometry();
    const QSize frame = fullScreen ? QSize() : frameGeometry().size() - size();
    return std::min(room.width() - frame.width(), room.height() - frame.height());
}

// The mode is a parameter because SetFullScreen calls this before the window itself has changed
// over.
void TDraw2D::ShowView(bool fullScreen)
{
    if (!smooth_)
        Image1->SetSmoothView(nullptr);
    else
        Image1->SetSmoothView(&Vectors(), fullScreen || filling_ ? FillingSide(fullScreen) : 0);
    Panel1->resize(Image1->size());
}

void TDraw2D::SetSmoothView(bool smooth)
{
    if (smooth == smooth_)
        return;
    smooth_ = smooth;
    filling_ = false;
    ShowView(isFullScreen());
    if (isFullScreen())
        PlacePanel();
    else
        FitWindowToPicture();
    emit SmoothViewChanged(smooth);
}

void TDraw2D::FitWindowToPicture()
{
    Panel1->resize(Image1->size());
    resize(Image1->size());
    // Grown past the screen's edge: moved back onto it, size kept.
    KeepFrameOnScreen(*this, frameGeometry().size() + (Image1->size() - size()));
}

void TDraw2D::SetFullScreen(bool fullScreen)
{
    if (fullScreen == isFullScreen())
        return;
    if (fullScreen) {
        // Scale and frame are saved before anything changes, as the way back restores both.
        normalScale_ = Image1->ViewScale();
        normalFrame_ = frameGeometry();
        const QRect whole = screen()->geometry();
        Image1->SetViewScale(LargestFittingScale(Picture().Width(), Picture().Height(),
                                                 whole.width(), whole.height()));
        ShowView(true);
        showFullScreen();
    } else {
        showNormal();
        Image1->SetViewScale(normalScale_);
        ShowView(false);
        Panel1->move(0, 0);
        Panel1->resize(Image1->size());
        // Back where and as large as it was: the window system would leave
        // it where the full screen began.
        resize(Image1->size());
        // There is no native window handle until the window has been created.
        if (windowHandle())
            windowHandle()->setFramePosition(normalFrame_.topLeft());
    }
    emit FullScreenChanged(fullScreen);
    PlacePanel();
}

void TDraw2D::PlacePanel()
{
    // Centred on a full screen, at the top-left corner otherwise.
    if (isFullScreen())
        Panel1->move((width() - Panel1->width()) / 2, (height() - Panel1->height()) / 2);
    else
        Panel1->move(0, 0);
}

void TDraw2D::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        Image1->setAccessibleName(UiText(UserTextFor("picture.name")));
    QWidget::changeEvent(event);
}

void TDraw2D::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The window system may deliver the full-screen size after SetFullScreen has placed the panel,
    // so it is centred again here.
    if (isFullScreen())
        PlacePanel();
}
