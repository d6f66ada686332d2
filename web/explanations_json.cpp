/*
 * Writes the state of the angle overlay and the rim trace as one JSON object, by joining strings
 * without a JSON library. Small helpers each return a complete JSON value, so the final function
 * only adds keys, commas and brackets around them. Nothing is stored between calls, and the layout
 * constants are sent again each time.
 */
#include "explanations_json.h"

#include "libcxx_compat.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace {

std::string Quoted(const std::string &text)
{
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            std::array<char, 8> escape{};
            std::snprintf(escape.data(), escape.size(), "\\u%04x", static_cast<unsigned>(c));
            quoted += escape.data();
        } else {
            quoted += c;
        }
    }
    return quoted + "\"";
}

std::string Number(double value)
{
    // to_chars ignores the locale, so the decimal mark is a point as JSON requires, and it writes
    // the shortest text that reads back as the same double.
    std::array<char, 32> text{};
    const auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? std::string(text.data(), end) : std::string("0");
}

std::string Point(PixelPoint p)
{
    return "[" + Number(p.x) + ", " + Number(p.y) + "]";
}

std::string Color(DesignColor color)
{
    // Eight characters hold the hash sign, six hex digits and the terminating zero.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", unsigned{color.red},
                  unsigned{color.green}, unsigned{color.blue});
    return Quoted(text.data());
}

std::string Layout()
{
    return "{\"margin\": " + Number(kExplanationMargin) + ", \"readoutHeight\": "
           + Number(kReadoutHeight) + ", \"legendLineHeight\": " + Number(kLegendLineHeight)
           + ", \"swatch\": " + Number(kLegendSwatch) + ", \"textSize\": "
           + Number(kExplanationTextSize) + ", \"contactRadius\": " + Number(kContactDotRadius)
           + ", \"anglesColor\": " + Color(kAnglesColor) + "}";
}

}  // namespace

std::string ExplanationsJson(const AngleOverlay &angles, const RimTrace &trace)
{
    std::string json = "{\"layout\": " + Layout() + ", \"angles\": ";
    if (const AngleFigure *figure = angles.Drawn())
        json += "{\"fixed\": " + Point(figure->fixedCentre) + ", \"wheel\": "
                + Point(figure->wheelCentre) + ", \"traced\": " + Point(figure->tracedPoint)
                + ", \"contact\": " + (figure->contact ? Point(*figure->contact) : "null")
                + ", \"readout\": " + Quoted(figure->readout) + "}";
    else
        json += "null";
    json += ", \"legend\": [";
    // Curves without colours leave the legend an empty array, not null, so a reader can loop over
    // it either way.
    if (trace.Coloured()) {
        std::string lines;
        for (const RimTrace::Curve &curve : trace.DrawnCurves())
            lines += (lines.empty() ? "" : ", ") + std::string("{\"color\": ")
                     + Color(kCurveColors[curve.color]) + ", \"label\": " + Quoted(curve.label) + "}";
        json += lines;
    }
    return json + "]}";
}
