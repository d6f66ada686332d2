#include "smooth_picture.h"

#include <algorithm>

#include <QPainterPath>
#include <QPen>

#include "explanation_painting.h"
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

// The segment from a to b may reach into the area (which allows for the
// line's width): its box meets the area's.
bool Reaches(QPointF a, QPointF b, const QRectF &area)
{
    return std::max(a.x(), b.x()) >= area.left() && std::min(a.x(), b.x()) <= area.right()
           && std::max(a.y(), b.y()) >= area.top() && std::min(a.y(), b.y()) <= area.bottom();
}

// Each figure in its pen colour, which not-xor shows over white: the list
// holds only what the picture shows (vector_scene.h).  A figure that cannot
// reach the area is left out.
void PaintFigure(QPainter &painter, const VectorItem &item, qreal width, const QRectF &area)
{
    const QPointF from = OnPixel(item.from), to = OnPixel(item.to);
    if (!Reaches(from, to, area))
        return;
    painter.setPen(PenOf(ColorOf(item.color), width, Qt::FlatCap));
    if (item.shape == VectorItem::Shape::Line) {
        painter.setBrush(Qt::NoBrush);
        painter.drawLine(from, to);
        return;
    }
    // Filled white through the pen mode: copy covers what is under it,
    // not-xor leaves it.
    painter.setBrush(item.mode == PenMode::Copy ? QBrush(Qt::white) : QBrush(Qt::NoBrush));
    painter.drawEllipse(CircleOf(item));
}

// Each stroke as a path through the segments that can reach the area: a long
// trace costs a frame only the few where the wheel is.  Round caps and joins
// cover the same pixels, so a path broken where it leaves the area looks whole.
void AddStroke(QPainterPath &path, const RimTrace::Stroke &stroke, const QRectF &area)
{
    const std::vector<PixelPoint> &points = stroke.points;
    // A stroke of one position still marks its place, as a dot.
    if (points.size() == 1 && Reaches(OnPixel(points[0]), OnPixel(points[0]), area)) {
        path.moveTo(OnPixel(points[0]));
        path.lineTo(OnPixel(points[0]));
    }
    bool open = false;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPointF a = OnPixel(points[i - 1]), b = OnPixel(points[i]);
        const bool reaches = Reaches(a, b, area);
        if (reaches && !open)
            path.moveTo(a);
        if (reaches)
            path.lineTo(b);
        open = reaches;
    }
}

// One path for each colour the strokes show, in the order the colours come:
// the trace in one colour is one path, whose crossings are painted once.
void PaintTrace(QPainter &painter, const RimTrace &trace, qreal width, const QRectF &area)
{
    painter.setBrush(Qt::NoBrush);
    std::vector<std::pair<std::uint32_t, QPainterPath>> paths;
    for (const RimTrace::Stroke &stroke : trace.Strokes()) {
        const std::uint32_t color = trace.StrokeColor(stroke);
        auto path = std::find_if(paths.begin(), paths.end(),
                                 [color](const auto &p) { return p.first == color; });
        if (path == paths.end())
            path = paths.insert(paths.end(), {color, QPainterPath()});
        AddStroke(path->second, stroke, area);
    }
    if (paths.empty())
        paths.push_back({Rgb(kTraceColor), QPainterPath()});
    for (const auto &[color, path] : paths) {
        painter.setPen(PenOf(ColorOf(color), width, Qt::RoundCap));
        painter.drawPath(path);
    }
    // The traced point's dot, as large as the raster's: the pixels within a
    // radius and a half of its centre pixel.
    if (const std::optional<PixelPoint> dot = trace.Dot()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(trace.DotColor()));
        const qreal radius = kTracedPointDotRadius + 0.5;
        painter.drawEllipse(OnPixel(*dot), radius, radius);
    }
}

}  // namespace

void PaintSmoothPicture(QPainter &painter, const VectorScene &figures, const RimTrace &trace,
                        QSize pictureSize, int side)
{
    painter.save();
    painter.fillRect(QRect(0, 0, side, side), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(qreal(side) / pictureSize.width(), qreal(side) / pictureSize.height());
    const qreal width = SmoothLineWidth(side);
    // What is to be painted, in picture pixels, widened by a line's reach.
    const qreal reach = width * pictureSize.width() / side + 1;
    const QRectF area = (painter.hasClipping() ? painter.clipBoundingRect()
                                               : QRectF(QPointF(0, 0), QSizeF(pictureSize)))
                            .adjusted(-reach, -reach, reach, reach);
    for (const VectorItem &item : figures.Items())
        PaintFigure(painter, item, width, area);
    PaintTrace(painter, trace, width, area);
    painter.restore();
}

QImage SmoothPictureImage(const VectorScene &figures, const RimTrace &trace, QSize pictureSize,
                          int side, const AngleOverlay *angles)
{
    QImage image(side, side, QImage::Format_RGB32);
    QPainter painter(&image);
    PaintSmoothPicture(painter, figures, trace, pictureSize, side);
    if (HasExplanations(angles, trace)) {
        painter.scale(qreal(side) / pictureSize.width(), qreal(side) / pictureSize.height());
        PaintExplanations(painter, angles, trace, pictureSize, SmoothLineWidth(side));
    }
    return image;
}
