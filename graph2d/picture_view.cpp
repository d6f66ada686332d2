#include "picture_view.h"

#include <algorithm>
#include <cstdint>

#include <QImage>
#include <QPaintEvent>
#include <QPainter>

namespace {

constexpr int kStripRows = 32;  // 64 KiB of 32-bit pixels at most per strip

}  // namespace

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
    const QRect area = event->rect() & QRect(0, 0, picture_.Width(), picture_.Height());
    if (area.isEmpty())
        return;
    // Only the exposed area is converted, a strip of rows at a time, to the
    // 32-bit format that the toolkit draws fastest; the picture is never
    // smoothed when a HiDPI screen scales it.
    const int stripRows = std::min(kStripRows, area.height());
    QImage strip(area.width(), stripRows, QImage::Format_RGB32);
    QPainter painter(this);
    for (int top = area.top(); top <= area.bottom(); top += stripRows) {
        const int rows = std::min(stripRows, area.bottom() + 1 - top);
        for (int row = 0; row < rows; ++row) {
            const std::uint8_t *source = picture_.Row(top + row) + 3 * area.left();
            auto *target = reinterpret_cast<QRgb *>(strip.scanLine(row));
            for (int x = 0; x < area.width(); ++x, source += 3)
                target[x] = qRgb(source[2], source[1], source[0]);
        }
        painter.drawImage(QPoint(area.left(), top), strip, QRect(0, 0, area.width(), rows));
    }
}
