#include "explanation_painting.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QPen>

#include "design_font.h"
#include "smooth_picture.h"

namespace {

QColor ColorOf(std::uint32_t rgb)
{
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

// A position before rounding lands on its pixel's centre, as the trace's.
QPointF OnPixel(PixelPoint point)
{
    return {point.x + 0.5, point.y + 0.5};
}

// Text that reads over any part of the picture: on a white ground that lets
// the picture show through a little.
void PaintLabel(QPainter &painter, const QRectF &ground, const QPointF &baseline, const QString &text)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRect(ground);
    painter.setPen(Qt::black);
    painter.drawText(baseline, text);
}

void PaintAngleLines(QPainter &painter, const AngleFigure &figure, qreal width)
{
    QPen pen(ColorOf(Rgb(kAnglesColor)), width);
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawLine(OnPixel(figure.fixedCentre), OnPixel(figure.wheelCentre));
    painter.drawLine(OnPixel(figure.wheelCentre), OnPixel(figure.tracedPoint));
    if (figure.contact) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(Rgb(kAnglesColor)));
        painter.drawEllipse(OnPixel(*figure.contact), kContactDotRadius + 0.5, kContactDotRadius + 0.5);
    }
}

// The explanations' text's font, made once: a font made anew finds its
// face in the font database again each time, which costs more than laying
// out the readout.
const QFont &ExplanationFont()
{
    static const QFont font = DesignFont(kExplanationTextSize);
    return font;
}

// The readout's advance in the explanations' font: measured once for each
// text, the frame's change of area and its paint asking for the same.
qreal ReadoutAdvance(const QString &text)
{
    static QString lastText;
    static qreal lastAdvance = 0;
    if (text != lastText) {
        lastAdvance = QFontMetricsF(ExplanationFont()).horizontalAdvance(text);
        lastText = text;
    }
    return lastAdvance;
}

void PaintReadout(QPainter &painter, const std::string &readout, const QFont &font)
{
    const QString text = QString::fromStdString(readout);
    const QFontMetricsF metrics(font);
    const QPointF baseline(kExplanationMargin + 2, kExplanationMargin + 2 + metrics.ascent());
    PaintLabel(painter,
               QRectF(kExplanationMargin, kExplanationMargin, ReadoutAdvance(text) + 4,
                      kReadoutHeight - 2),
               baseline, text);
}

void PaintLegend(QPainter &painter, const std::vector<RimTrace::Curve> &curves, QSize pictureSize,
                 const QFont &font)
{
    const QFontMetricsF metrics(font);
    const int count = static_cast<int>(curves.size());
    qreal widest = 0;
    for (const RimTrace::Curve &curve : curves)
        widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdString(curve.label)));
    const QRectF ground(kExplanationMargin, LegendLineTop(0, count, pictureSize.height()),
                        kLegendSwatch + 8 + widest, qreal(count) * kLegendLineHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 215));
    painter.drawRect(ground);
    for (int i = 0; i < count; ++i) {
        const qreal top = LegendLineTop(i, count, pictureSize.height());
        const qreal swatchTop = top + (kLegendLineHeight - kLegendSwatch) / 2.0;
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorOf(Rgb(kCurveColors[curves[static_cast<std::size_t>(i)].color])));
        painter.drawRect(QRectF(kExplanationMargin + 2, swatchTop, kLegendSwatch, kLegendSwatch));
        painter.setPen(Qt::black);
        painter.drawText(QPointF(kExplanationMargin + kLegendSwatch + 6,
                                 top + (kLegendLineHeight + metrics.ascent() - metrics.descent()) / 2),
                         QString::fromStdString(curves[static_cast<std::size_t>(i)].label));
    }
}

}  // namespace

bool HasExplanations(const AngleOverlay *angles, const RimTrace &trace)
{
    return (angles && angles->Drawn()) || (trace.Coloured() && trace.DrawnCurveCount() > 0);
}

void PaintExplanations(QPainter &painter, const AngleOverlay *angles, const RimTrace &trace,
                       QSize pictureSize, qreal width, ReadoutText readoutText,
                       ExplanationStrokes strokes)
{
    if (!HasExplanations(angles, trace))
        return;
    // Only the parts that reach what is painted: a frame repaints a small
    // area, rarely the legend or the readout's band.
    const QRectF painted = painter.hasClipping() ? painter.clipBoundingRect()
                                                 : QRectF(QPointF(0, 0), QSizeF(pictureSize));
    const auto reaches = [&painted](const PixelRect &area) {
        return !area.Empty()
               && painted.intersects(QRectF(area.left, area.top, area.right - area.left,
                                            area.bottom - area.top));
    };
    // The texts, costly to lay out, only where a rectangle of the painted
    // region reaches them, not merely its bounding box: a frame's region
    // spans the wheel's area and the lines far from the texts.  Widened by
    // a pixel for the rounding of the clip's mapping.
    const auto regionReaches = [&painter, &reaches](const PixelRect &area) {
        return reaches(area)
               && (!painter.hasClipping()
                   || painter.clipRegion().intersects(QRect(area.left - 1, area.top - 1,
                                                            area.right - area.left + 2,
                                                            area.bottom - area.top + 2)));
    };
    const AngleFigure *figure = angles ? angles->Drawn() : nullptr;
    const int curves = trace.Coloured() ? trace.DrawnCurveCount() : 0;
    const bool legend =
        curves > 0 && regionReaches(LegendArea(curves, pictureSize.width(), pictureSize.height()));
    const bool lines =
        figure && reaches(AngleOverlay::AreaOf(*figure, pictureSize.width(), pictureSize.height()));
    const bool readout = figure && regionReaches(ReadoutArea(pictureSize.width()));
    if (!lines && !readout && !legend)
        return;
    const bool smoothed = strokes == ExplanationStrokes::Smoothed;
    QFont font = ExplanationFont();
    if (!smoothed)
        font.setStyleStrategy(QFont::NoAntialias);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, smoothed);
    painter.setRenderHint(QPainter::TextAntialiasing, smoothed);
    painter.setFont(font);
    if (lines)
        PaintAngleLines(painter, *figure, width);
    if (readout)
        PaintReadout(painter,
                     readoutText == ReadoutText::Screen ? angles->ScreenReadout() : figure->readout,
                     font);
    if (legend)
        PaintLegend(painter, trace.DrawnCurves(), pictureSize, font);
    painter.restore();
}

int ReadoutReach(const std::string &readout)
{
    const qreal ground = kExplanationMargin + ReadoutAdvance(QString::fromStdString(readout)) + 4;
    return static_cast<int>(std::ceil(ground)) + kExplanationTextSize;
}

qreal ExplanationLineWidth(int pictureWidth, qreal zoom)
{
    return SmoothLineWidth(static_cast<int>(pictureWidth * zoom));
}
