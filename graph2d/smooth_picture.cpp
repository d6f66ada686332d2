#include "smooth_picture.h"

#include <algorithm>

#include <QPainterPath>
#include <QPen>

#include "scene_design.h"

namespace {

// Pixel (i, j) covers [i, i + 1] x [j, j + 1]: a position before rounding
// lands where the raster puts its pixel, on that pixel's centre.
QPointF OnPixel(PixelPoint point)
{
    return {point.x + 0.5, point.y + 0.5};
}

QColor ColorOf(std::uint32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// Cosmetic: as wide on the screen whatever the mapping.
QPen PenOf(const QColor &color, qreal width, Qt::PenCapStyle cap)
{
    QPen pen(color, width);
    pen.setCosmetic(true);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// A circle's box before rounding is its centre plus and minus its radius:
// the same coordinates as the lines, so the wheel's diameters cross at its
// centre and the wheel touches the fixed circle.
QRectF CircleOf(const VectorItem &circle)
{
    return QRectF(OnPixel(circle.from), OnPixel(circle.to)).normalized();
}

// Each figure in its pen colour, which not-xor shows over white: the list
// holds only what the picture shows (vector_scene.h).
void PaintFigure(QPainter &painter, const VectorItem &item, qreal width)
{
    painter.setPen(PenOf(ColorOf(item.color), width, Qt::FlatCap));
    if (item.shape == VectorItem::Shape::Line) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(OnPixel(item.from), OnPixel(item.to));
        return;
    }
    // Filled white through the pen mode: copy covers what is under it,
    // not-xor leaves it.
    painter.setBrush(item.mode == PenMode::Copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawEllipse(CircleOf(item));
}

void PaintTrace(QPainter &painter, const RimTrace &trace, qreal width)
{
    painter.setPen(PenOf(ColorOf(Rgb(kTraceColor)), width, Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const RimTrace::Stroke &stroke : trace.Strokes()) {
        if (stroke.points.empty())
            continue;
        QPainterPath path(OnPixel(stroke.points.front()));
        // A stroke of one position still marks its place, as a dot.
        for (std::size_t i = stroke.points.size() > 1 ? 1 : 0; i < stroke.points.size(); ++i)
            path.lineTo(OnPixel(stroke.points[i]));
        painter.drawPath(path);
    }
}

}  // namespace

qreal SmoothLineWidth(int side)
{
    return std::max(2.0, side / 400.0);
}

void PaintSmoothPicture(QPainter &painter, const VectorScene &figures, const RimTrace &trace,
                        QSize pictureSize, int side)
{
    painter.save();
    painter.fillRect(QRect(0, 0, side, side), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / pictureSize.width(), qreal(side) / pictureSize.height());
    const qreal width = SmoothLineWidth(side);
    for (const VectorItem &item : figures.Items())
        PaintFigure(painter, item, width);
    PaintTrace(painter, trace, width);
    painter.restore();
}

QImage SmoothPictureImage(const VectorScene &figures, const RimTrace &trace, QSize pictureSize,
                          int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintSmoothPicture(painter, figures, trace, pictureSize, side);
    return image;
}
