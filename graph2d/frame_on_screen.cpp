/*
 * Asks PlaceWithin where the frame's corner belongs, given the size the frame is going to have,
 * and moves the window only if that differs from the present corner.
 */
#include "frame_on_screen.h"

#include <QScreen>
#include <QWindow>

#include "window_placement.h"

void KeepFrameOnScreen(QWidget &window, const QSize &frameSize)
{
    const QRect available = window.screen()->availableGeometry();
    const QPoint at = window.frameGeometry().topLeft();
    const ScreenPoint place =
        PlaceWithin({at.x(), at.y(), frameSize.width(), frameSize.height()},
                    {available.x(), available.y(), available.width(), available.height()});
    if (place == ScreenPoint{at.x(), at.y()})
        return;
    // Before the native window exists, QWidget::move does it; both calls count the frame in.
    if (window.windowHandle())
        window.windowHandle()->setFramePosition(QPoint(place.x, place.y));
    else
        window.move(place.x, place.y);
}
