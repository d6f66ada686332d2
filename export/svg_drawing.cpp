#include "svg_drawing.h"

#include "libcxx_compat.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <system_error>

#include "scene_design.h"
#include "user_texts.h"

namespace {

// The shortest text that reads back as the same double.
std::string Number(double value)
{
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

// Where a raster position is drawn: the centre of the pixel it lands on.
double OnPixel(double position)
{
    return position + 0.5;
}

std::string ColorOf(std::uint32_t rgb)
{
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", static_cast<unsigned>(rgb & 0xFF),
                  static_cast<unsigned>(rgb >> 8 & 0xFF), static_cast<unsigned>(rgb >> 16 & 0xFF));
    return text.data();
}

std::string Escaped(const std::string &text)
{
    std::string escaped;
    for (const char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(const char *name, double value)
{
    return std::string(" ") + name + "=\"" + Number(value) + "\"";
}

// One unit wide, so that it scales with the drawing.
std::string Stroke(std::uint32_t rgb)
{
    return " stroke=\"" + ColorOf(rgb) + "\" stroke-width=\"1\"";
}

std::string LineElement(const VectorItem &line)
{
    return "<line" + Attribute("x1", OnPixel(line.from.x)) + Attribute("y1", OnPixel(line.from.y))
           + Attribute("x2", OnPixel(line.to.x)) + Attribute("y2", OnPixel(line.to.y))
           + Stroke(line.color) + " stroke-linecap=\"butt\"/>\n";
}

std::string EllipseElement(const VectorItem &ellipse)
{
    const double cx = OnPixel((ellipse.from.x + ellipse.to.x) / 2);
    const double cy = OnPixel((ellipse.from.y + ellipse.to.y) / 2);
    const double rx = std::max(0.0, std::abs(ellipse.to.x - ellipse.from.x) / 2 - 0.5);
    const double ry = std::max(0.0, std::abs(ellipse.to.y - ellipse.from.y) / 2 - 0.5);
    // Filled white through the pen mode: copy covers what is under it,
    // not-xor leaves it.
    const std::string fill = ellipse.mode == PenMode::Copy ? "#ffffff" : "none";
    // Its own radius each way: where the world window's pixels are square
    // the two differ by rounding at most.
    const std::string shape = "<ellipse" + Attribute("cx", cx) + Attribute("cy", cy)
                              + Attribute("rx", rx) + Attribute("ry", ry);
    return shape + " fill=\"" + fill + "\"" + Stroke(ellipse.color) + "/>\n";
}

// A stroke of one position still marks its pixel, as a dot.
std::string PathElement(const RimTrace::Stroke &stroke, std::uint32_t color)
{
    std::string d;
    for (std::size_t i = 0; i < stroke.points.size(); ++i)
        d += (i == 0 ? "M" : " L") + Number(OnPixel(stroke.points[i].x)) + " "
             + Number(OnPixel(stroke.points[i].y));
    if (stroke.points.size() == 1)
        d += " L" + Number(OnPixel(stroke.points[0].x)) + " " + Number(OnPixel(stroke.points[0].y));
    return "<path d=\"" + d + "\" fill=\"none\"" + Stroke(color)
           + " stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
}

// Text in the picture's pixels, on a white halo that keeps it readable over
// the figures.
std::string TextElement(double x, double baseline, const std::string &text)
{
    return "<text" + Attribute("x", x) + Attribute("y", baseline) + " font-family=\"sans-serif\""
           + Attribute("font-size", kExplanationTextSize)
           + " fill=\"#000000\" stroke=\"#ffffff\" stroke-width=\"3\" paint-order=\"stroke\">"
           + Escaped(text) + "</text>\n";
}

std::string AnglesElements(const AngleFigure &figure)
{
    const std::string color = " stroke=\"" + ColorOf(Rgb(kAnglesColor)) + "\" stroke-width=\"2\"";
    const auto line = [&color](PixelPoint a, PixelPoint b) {
        return "<line" + Attribute("x1", OnPixel(a.x)) + Attribute("y1", OnPixel(a.y))
               + Attribute("x2", OnPixel(b.x)) + Attribute("y2", OnPixel(b.y)) + color
               + " stroke-linecap=\"round\"/>\n";
    };
    std::string svg = "<g class=\"angles\">\n" + line(figure.fixedCentre, figure.wheelCentre)
                      + line(figure.wheelCentre, figure.tracedPoint);
    if (figure.contact)
        svg += "<circle" + Attribute("cx", OnPixel(figure.contact->x))
               + Attribute("cy", OnPixel(figure.contact->y)) + Attribute("r", kContactDotRadius + 0.5)
               + " fill=\"" + ColorOf(Rgb(kAnglesColor)) + "\"/>\n";
    svg += TextElement(kExplanationMargin + 2, kExplanationMargin + kExplanationTextSize, figure.readout);
    return svg + "</g>\n";
}

std::string LegendElements(const std::vector<RimTrace::Curve> &curves, int pictureHeight)
{
    const int count = static_cast<int>(curves.size());
    std::string svg = "<g class=\"legend\">\n";
    for (int i = 0; i < count; ++i) {
        const RimTrace::Curve &curve = curves[static_cast<std::size_t>(i)];
        const int top = LegendLineTop(i, count, pictureHeight);
        svg += "<rect" + Attribute("x", kExplanationMargin + 2)
               + Attribute("y", top + (kLegendLineHeight - kLegendSwatch) / 2.0)
               + Attribute("width", kLegendSwatch) + Attribute("height", kLegendSwatch) + " fill=\""
               + ColorOf(Rgb(kCurveColors[curve.color])) + "\"/>\n";
        svg += TextElement(kExplanationMargin + kLegendSwatch + 6,
                           top + (kLegendLineHeight + kExplanationTextSize * 0.7) / 2, curve.label);
    }
    return svg + "</g>\n";
}

}  // namespace

std::string WorldWindowText(const TDraw2DSurface &surface)
{
    return FormatText(UserTextFor("svg.description"),
                      {Number(surface.X1), Number(surface.X2), Number(surface.Y1), Number(surface.Y2)});
}

std::string SvgDrawing(const TDraw2DSurface &surface, const RimTrace &trace,
                       const AngleOverlay *angles)
{
    const std::string width = std::to_string(surface.Picture().Width());
    const std::string height = std::to_string(surface.Picture().Height());
    // A user unit is a CSS pixel: printed, the drawing is as large as the
    // picture on a screen of 96 dots per inch.
    std::string svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\""
                      + width + "\" height=\"" + height + "\" viewBox=\"0 0 " + width + " "
                      + height + "\">\n"
                      "<title>" + Escaped(DesignedText(UserTextFor("svg.title"))) + "</title>\n"
                      "<desc>" + Escaped(WorldWindowText(surface)) + "</desc>\n"
                      // The picture is cleared to white; without this the
                      // drawing would be transparent where the picture is white.
                      "<rect width=\"" + width + "\" height=\"" + height
                      + "\" fill=\"#ffffff\"/>\n";
    for (const VectorItem &item : surface.Vectors().Items())
        svg += item.shape == VectorItem::Shape::Line ? LineElement(item) : EllipseElement(item);
    for (const RimTrace::Stroke &stroke : trace.Strokes())
        if (!stroke.points.empty())
            svg += PathElement(stroke, trace.StrokeColor(stroke));
    if (angles && angles->Drawn())
        svg += AnglesElements(*angles->Drawn());
    if (trace.Coloured() && !trace.DrawnCurves().empty())
        svg += LegendElements(trace.DrawnCurves(), surface.Picture().Height());
    svg += "</svg>\n";
    return svg;
}
