// What the widget tests start from and read: the program's two windows
// shown and active, the picture's bitmap and its accessible description.
#pragma once

#include <memory>

#include <QAccessible>
#include <QImage>
#include <QTest>

#include "ControlPanel.h"

// Makes the panel, with its drawing window, and shows it; false when it
// never becomes the active window.
inline bool ShowPanel(std::unique_ptr<TControl_Panel> &panel)
{
    panel = std::make_unique<TControl_Panel>();
    panel->show();
    panel->activateWindow();
    return QTest::qWaitForWindowActive(panel.get());
}

// The picture's bitmap, as the drawing window holds it.
inline QImage PictureOf(TDraw2D &draw)
{
    const RasterCanvas &picture = draw.Picture();
    return QImage(picture.Row(0), picture.Width(), picture.Height(), picture.Stride(),
                  QImage::Format_BGR888)
        .copy();
}

inline QString Description(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Description);
}
