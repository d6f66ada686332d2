#include "picture_svg.h"

#include <QBuffer>
#include <QColor>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QSvgGenerator>

#include "scene_design.h"

namespace {

// The picture's pixel (i, j) covers [i, i + 1] x [j, j + 1], so a raster
// coordinate lands on its pixel's centre.
QPointF OnPixel(PixelPoint point)
{
    return {point.x + 0.5, point.y + 0.5};
}

QColor ColorOf(std::uint32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// One user unit wide, so that it scales with the drawing.
QPen StrokeOf(const QColor &color, Qt::PenCapStyle cap)
{
    QPen pen(color, 1.0);
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

// The raster draws a circle inside its box less the right column and bottom
// row: the outline runs through the centres of the box's outer pixels.
QRectF OutlineOf(const VectorItem &circle)
{
    const QRectF box = QRectF(QPointF(circle.from.x, circle.from.y),
                              QPointF(circle.to.x, circle.to.y)).normalized();
    return box.adjusted(0.5, 0.5, -0.5, -0.5);
}

void DrawItem(QPainter &painter, const VectorItem &item)
{
    painter.setPen(StrokeOf(ColorOf(item.color), Qt::FlatCap));
    if (item.shape == VectorItem::Shape::Line) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(OnPixel(item.from), OnPixel(item.to));
        return;
    }
    // Filled white through the pen mode: copy covers what is under it,
    // not-xor leaves it.
    painter.setBrush(item.mode == PenMode::Copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawEllipse(OutlineOf(item));
}

void DrawTrace(QPainter &painter, const RimTrace &trace)
{
    painter.setPen(StrokeOf(ColorOf(Rgb(kTraceColor)), Qt::RoundCap));
    painter.setBrush(Qt::NoBrush);
    for (const RimTrace::Stroke &stroke : trace.Strokes()) {
        if (stroke.points.empty())
            continue;
        QPainterPath path(OnPixel(stroke.points.front()));
        // A stroke of one position still marks its pixel, as a dot.
        for (std::size_t i = stroke.points.size() > 1 ? 1 : 0; i < stroke.points.size(); ++i)
            path.lineTo(OnPixel(stroke.points[i]));
        painter.drawPath(path);
    }
}

QString Number(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

}  // namespace

QString WorldWindowText(const TDraw2DSurface &surface)
{
    return QStringLiteral("World window: x from %1 (left edge) to %2 (right edge), "
                          "y from %3 (bottom edge) to %4 (top edge)")
        .arg(Number(surface.X1), Number(surface.X2), Number(surface.Y1), Number(surface.Y2));
}

QByteArray PictureSvg(const TDraw2DSurface &surface, const RimTrace &trace)
{
    const RasterCanvas &picture = surface.Picture();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator generator;
    generator.setOutputDevice(&buffer);
    generator.setSize(QSize(picture.Width(), picture.Height()));
    generator.setViewBox(QRect(0, 0, picture.Width(), picture.Height()));
    // A user unit is a CSS pixel: printed, the drawing is as large as the
    // picture on a screen of 96 dots per inch.
    generator.setResolution(96);
    generator.setTitle(QStringLiteral("Rolling wheel"));
    generator.setDescription(WorldWindowText(surface));

    QPainter painter;
    if (!painter.begin(&generator))
        return {};
    // The picture is cleared to white; without this the drawing would be
    // transparent where the picture is white.
    painter.fillRect(QRect(0, 0, picture.Width(), picture.Height()), Qt::white);
    for (const VectorItem &item : surface.Vectors().Items())
        DrawItem(painter, item);
    DrawTrace(painter, trace);
    if (!painter.end())
        return {};
    return buffer.data();
}
