#include "picture_view.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QAbstractEventDispatcher>
#include <QImage>
#include <QPaintEvent>
#include <QPainter>

#include "explanation_painting.h"
#include "smooth_picture.h"

namespace {

constexpr int kStripRows = 32;  // 64 KiB of 32-bit pixels at most per strip

}  // namespace

TPictureView::TPictureView(const RasterCanvas &picture, const RimTrace &trace, QWidget *parent)
    : QWidget(parent), picture_(picture), trace_(trace)
{
    // Every pixel is painted from the picture: no background fill needed.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // No repaint is posted for a change: it is painted just before the
    // program sleeps.
    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &TPictureView::Present);
}

int TPictureView::BlockSize() const
{
    // A little slack: a ratio of 2 may arrive as 1.9999999.
    return std::max(1, static_cast<int>(std::floor(devicePixelRatioF() + 1e-6)));
}

qreal TPictureView::Zoom() const
{
    if (Smooth())
        return qreal(smoothSide_) / picture_.Width();
    return viewScale_ * BlockSize() / devicePixelRatioF();
}

void TPictureView::SizeToPicture()
{
    if (Smooth())
        resize(smoothSide_, smoothSide_ * picture_.Height() / picture_.Width());
    else
        resize(picture_.Width() * viewScale_, picture_.Height() * viewScale_);
}

void TPictureView::SetViewScale(int scale)
{
    viewScale_ = scale;
    if (Smooth())
        smoothSide_ = picture_.Width() * scale;
    pendingArea_ = QRect();
    pendingOverlay_.clear();
    SizeToPicture();
    update();
}

void TPictureView::SetSmoothView(const VectorScene *figures, int side)
{
    figures_ = figures;
    smoothSide_ = side > 0 ? side : picture_.Width() * viewScale_;
    pendingArea_ = QRect();
    pendingOverlay_.clear();
    SizeToPicture();
    update();
}

QImage TPictureView::ShownImage() const
{
    QImage image(picture_.Width(), picture_.Height(), QImage::Format_RGB32);
    ConvertRows(QRect(0, 0, picture_.Width(), picture_.Height()), image);
    if (HasExplanations(angles_, trace_)) {
        QPainter painter(&image);
        PaintExplanations(painter, angles_, trace_, QSize(picture_.Width(), picture_.Height()),
                          ExplanationLineWidth(picture_.Width(), 1));
    }
    return image;
}

void TPictureView::ConvertRows(const QRect &area, QImage &target) const
{
    for (int row = 0; row < area.height(); ++row) {
        const int y = area.top() + row;
        auto *pixel = reinterpret_cast<QRgb *>(target.scanLine(row));
        const auto shown = [](std::uint32_t color) {
            return qRgb(color & 0xFF, color >> 8 & 0xFF, color >> 16 & 0xFF);
        };
        // Without a trace the loop has no call into the mask's colours, so
        // the compiler keeps it tight: most repaints are of such a picture.
        if (trace_.Empty()) {
            for (int x = 0; x < area.width(); ++x)
                pixel[x] = shown(picture_.Pixel(area.left() + x, y));
        } else {
            for (int x = 0; x < area.width(); ++x)
                pixel[x] = shown(ShownColor(picture_, trace_, area.left() + x, y));
        }
    }
}

QRect TPictureView::Shown(const PixelRect &area) const
{
    return Shown(area, Zoom());
}

QRect TPictureView::Shown(const PixelRect &area, qreal zoom) const
{
    // A smooth figure lies on its unrounded place, up to a picture pixel
    // beyond the pixels it replaces, and reaches half its width and its
    // antialiased edge further.
    const int around = Smooth() ? 1 : 0;
    const int reach = Smooth() ? static_cast<int>(std::ceil(SmoothLineWidth(smoothSide_) / 2)) + 1 : 0;
    const int left = static_cast<int>(std::floor((area.left - around) * zoom)) - reach;
    const int top = static_cast<int>(std::floor((area.top - around) * zoom)) - reach;
    const int right = static_cast<int>(std::ceil((area.right + around) * zoom)) + reach;
    const int bottom = static_cast<int>(std::ceil((area.bottom + around) * zoom)) + reach;
    return QRect(left, top, right - left, bottom - top);
}

void TPictureView::NoteChangedArea(const PixelRect &area)
{
    if (area.Empty())
        return;
    // One rectangle around all changes since the last paint: a frame's erase
    // and draw overlap, and one rectangle goes to the X server as one image.
    // The angles' readout changes each frame far from the wheel: its band
    // gets a rectangle of its own.
    const QRect changed = Shown(area);
    if (area.bottom <= ReadoutArea(picture_.Width()).bottom)
        pendingBand_ |= changed;
    else
        pendingArea_ |= changed;
}

void TPictureView::NoteChangedOverlay(const PixelRect &area)
{
    if (!area.Empty())
        pendingOverlay_.push_back(area);
}

void TPictureView::Present()
{
    if (pendingArea_.isEmpty() && pendingBand_.isEmpty() && pendingOverlay_.empty())
        return;
    QRegion area = pendingArea_.intersects(pendingBand_) ? QRegion(pendingArea_ | pendingBand_)
                                                         : QRegion(pendingArea_) + QRegion(pendingBand_);
    const qreal zoom = Zoom();  // once: it asks the screen
    for (const PixelRect &box : pendingOverlay_)
        area += Shown(box, zoom);
    pendingArea_ = pendingBand_ = QRect();
    pendingOverlay_.clear();
    repaint(area);
}

void TPictureView::paintEvent(QPaintEvent *event)
{
    // Shown by this paint already.
    for (QRect *pending : {&pendingArea_, &pendingBand_})
        if ((QRegion(*pending) - event->region()).isEmpty())
            *pending = QRect();
    // A box of the overlay outside this paint waits for the next one.
    const qreal zoom = Zoom();  // once: it asks the screen
    std::erase_if(pendingOverlay_, [this, event, zoom](const PixelRect &box) {
        return (QRegion(Shown(box, zoom)) - event->region()).isEmpty();
    });
    if (Smooth()) {
        QPainter painter(this);
        painter.setClipRegion(event->region());
        const QSize size(picture_.Width(), picture_.Height());
        PaintSmoothPicture(painter, *figures_, trace_, size, smoothSide_);
        if (HasExplanations(angles_, trace_)) {
            painter.scale(zoom, zoom);
            PaintExplanations(painter, angles_, trace_, size, SmoothLineWidth(smoothSide_),
                              ReadoutText::Screen);
        }
        return;
    }
    // On a screen scaled by a fraction (1.25, 1.5) a picture pixel cannot
    // cover a whole number of device pixels at full size: the picture is
    // shown smaller, each pixel a whole block, and the rest stays white.
    // An enlarged view scales it up by a whole factor, never smoothed.
    // The picture first, then what explains the motion once over all of
    // it: a frame's region is many thin boxes along the angles' lines.
    QPainter painter(this);
    QRegion painted;
    for (const QRect &rect : event->region())
        painted += PaintExact(painter, rect, zoom);
    if (painted.isEmpty() || !HasExplanations(angles_, trace_))
        return;
    painter.scale(zoom, zoom);
    painter.setClipRegion(painted);
    PaintExplanations(painter, angles_, trace_, QSize(picture_.Width(), picture_.Height()),
                      ExplanationLineWidth(picture_.Width(), zoom * devicePixelRatioF()),
                      ReadoutText::Screen);
}

QRect TPictureView::PaintExact(QPainter &painter, const QRect &rect, qreal zoom)
{
    painter.save();
    if (zoom != 1) {
        const QRect shown(0, 0, static_cast<int>(picture_.Width() * zoom),
                          static_cast<int>(picture_.Height() * zoom));
        for (const QRect &rest : QRegion(rect).subtracted(shown))
            painter.fillRect(rest, Qt::white);
        painter.scale(zoom, zoom);
    }
    const QRectF exposed(rect.left() / zoom, rect.top() / zoom, rect.width() / zoom,
                         rect.height() / zoom);
    const QRect area = exposed.toAlignedRect() & QRect(0, 0, picture_.Width(), picture_.Height());
    if (area.isEmpty()) {
        painter.restore();
        return {};
    }
    // Only the exposed area is converted, a strip of rows at a time, to the
    // 32-bit format that the toolkit draws fastest; the picture is never
    // smoothed when a HiDPI screen scales it.
    // One strip for all the rectangles of a paint, and the paints after it.
    const int stripRows = std::min(kStripRows, area.height());
    if (strip_.width() < area.width() || strip_.height() < stripRows)
        strip_ = QImage(std::max(strip_.width(), area.width()), std::max(strip_.height(), stripRows),
                        QImage::Format_RGB32);
    for (int top = area.top(); top <= area.bottom(); top += stripRows) {
        const int rows = std::min(stripRows, area.bottom() + 1 - top);
        ConvertRows(QRect(area.left(), top, area.width(), rows), strip_);
        painter.drawImage(QPoint(area.left(), top), strip_, QRect(0, 0, area.width(), rows));
    }
    painter.restore();
    return area;
}
