#include "picture_view.h"

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

TPictureView::TPictureView(const RasterCanvas &picture, QWidget *parent)
    : QWidget(parent), picture_(picture)
{
    // Every pixel is painted from the picture: no background fill needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TPictureView::SizeToPicture()
{
    resize(picture_.Width(), picture_.Height());
}

void TPictureView::InvalidateArea(const PixelRect &area)
{
    if (!area.Empty())
        update(area.left, area.top, area.right - area.left, area.bottom - area.top);
}

void TPictureView::paintEvent(QPaintEvent *event)
{
    if (picture_.Width() == 0 || picture_.Height() == 0)
        return;
    // Wraps the bitmap's own rows (blue, green, red bytes) without copying;
    // only the exposed area is converted, and never smoothed when scaled.
    const QImage image(picture_.Row(0), picture_.Width(), picture_.Height(), picture_.Stride(),
                       QImage::Format_BGR888);
    QPainter painter(this);
    const QRect area = event->rect() & image.rect();
    painter.drawImage(area, image, area);
}
