// The picture as an SVG drawing, read back from its text: the figures where
// the mapping put them, on one set of coordinates, in full precision.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "panel_commands.h"
#include "rim_tracing.h"
#include "scene_fixture.h"
#include "svg_drawing.h"

namespace {

// One element of the document: its name and its attributes.
struct Element {
    std::string name;
    std::map<std::string, std::string> attributes;
    // A missing attribute is reported as a failure but does not stop the test; the NAN returned
    // then compares unequal to everything, so the checks that use it fail as well.
    double Number(const std::string &attribute) const
    {
        const auto at = attributes.find(attribute);
        EXPECT_NE(at, attributes.end()) << name << " lacks " << attribute;
        return at == attributes.end() ? NAN : std::strtod(at->second.c_str(), nullptr);
    }
};

// Finds the elements by pattern rather than with an XML parser, in document order, and leaves
// nesting and text content out. What follows the name must be white space or the tag's end, so
// asking for "line" does not pick up a longer name that begins with it.
std::vector<Element> ElementsOf(const std::string &svg, const std::string &name)
{
    std::vector<Element> elements;
    const std::regex tag("<" + name + "((?:\\s+[a-zA-Z0-9-]+=\"[^\"]*\")*)\\s*/?>");
    const std::regex attribute("([a-zA-Z0-9-]+)=\"([^\"]*)\"");
    for (std::sregex_iterator t(svg.begin(), svg.end(), tag), end; t != end; ++t) {
        Element element{name, {}};
        // The inner iterators point into this string, so it has to be a named copy that lives as
        // long as their loop.
        const std::string list = (*t)[1];
        for (std::sregex_iterator a(list.begin(), list.end(), attribute); a != end; ++a)
            element.attributes[(*a)[1]] = (*a)[2];
        elements.push_back(element);
    }
    return elements;
}

struct Point {
    double x, y;
};

// Takes each M or L step as one point, so "M10.75 20.5 L10.75 20.5" gives the same point twice. A
// path without a "d" makes at() throw, which fails the test.
std::vector<Point> PathPoints(const Element &path)
{
    std::vector<Point> points;
    const std::string d = path.attributes.at("d");
    const std::regex step("[ML]([^ ]+) ([^ ]+)");
    for (std::sregex_iterator s(d.begin(), d.end(), step), end; s != end; ++s)
        points.push_back({std::strtod((*s)[1].str().c_str(), nullptr),
                          std::strtod((*s)[2].str().c_str(), nullptr)});
    return points;
}

// Where two lines, each through its two ends, cross.
Point Crossing(const Element &a, const Element &b)
{
    const double x1 = a.Number("x1"), y1 = a.Number("y1"), x2 = a.Number("x2"), y2 = a.Number("y2");
    const double x3 = b.Number("x1"), y3 = b.Number("y1"), x4 = b.Number("x2"), y4 = b.Number("y2");
    // Zero when the lines are parallel; the division below then gives no finite point and the
    // caller's comparison fails. For (0,0)-(4,4) and (0,4)-(4,0), d is -32 and s is -16 / -32 =
    // 0.5, which is the point (2,2). The lines count as endless, so s may also lie outside 0 to 1.
    const double d = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4);
    const double s = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / d;
    return {x1 + s * (x2 - x1), y1 + s * (y2 - y1)};
}

class SvgDrawingTest : public SceneTest {
protected:
    SvgDrawingTest() { trace.SetShown(true); }
    // The tracing object lives only for this roll; what the tests read afterwards is what it left
    // in the trace member.
    void TracedRoll(const PanelTexts &texts = StartupTexts())
    {
        RimTracing tracing(trace, draw, {}, nullptr);
        Roll(scene, draw, texts, ticks, &tracing);
    }
    // The same size as the picture that StartupScene sets up, so both use the same pixel
    // coordinates.
    RimTrace trace{kImageWidth, kImageHeight};
};

TEST_F(SvgDrawingTest, EveryCuspOfTheTracedDeltoidTouchesTheFixedCircle)
{
    CircleDraw(scene, draw, StartupTexts());
    // The roll adds the path but no figures, so the ellipses counted below are still the two from
    // CircleDraw.
    TracedRoll();
    const std::string svg = SvgDrawing(draw, trace);
    const std::vector<Element> circles = ElementsOf(svg, "ellipse");
    ASSERT_EQ(circles.size(), 2u);  // the fixed circle and the wheel at its start
    const Element &fixed = circles[0];
    EXPECT_EQ(fixed.attributes.at("stroke"), "#ff0000");
    const std::vector<Element> paths = ElementsOf(svg, "path");
    ASSERT_EQ(paths.size(), 1u);
    const std::vector<Point> points = PathPoints(paths[0]);
    // Asserted rather than expected, because the loop below indexes up to 250 without a check.
    ASSERT_EQ(points.size(), 301u);  // every frame and where the last step ends
    // The cusps: the rim point, which starts opposite the contact point, on
    // the fixed circle after a sixth of the roll and then each third; they
    // stand out by the half unit the circle is drawn smaller, as in the raster.
    for (const int k : {50, 150, 250}) {
        // Indices run from 0 to 300, so a sixth of the roll is 50 and a third is 100. The
        // difference keeps its sign: a cusp half a unit inside the outline would give -0.5 and
        // fail. Using rx alone is enough because this window has equal scales, which makes the
        // figure a true circle.
        const double off = std::hypot(points[k].x - fixed.Number("cx"),
                                      points[k].y - fixed.Number("cy"))
                           - fixed.Number("rx");
        EXPECT_NEAR(off, 0.5, 1e-9) << "cusp " << k;
    }
    // The last step closes the curve where it began.
    EXPECT_NEAR(points.back().x, points.front().x, 1e-9);
    EXPECT_NEAR(points.back().y, points.front().y, 1e-9);
}

TEST_F(SvgDrawingTest, TheWheelsDiametersCrossAtItsCircleCentre)
{
    const struct {
        const char *name;
        const char *x1, *x2, *y1, *y2, *r;
    } cases[] = {
        {"the start-up world window", "-6", "6", "-6", "6", "1"},
        {"centres between pixels", "-6.1", "5.3", "-6.1", "5.3", "0.77"},
        {"unequal scales", "-10", "10", "-5", "5", "1.3"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        PanelTexts texts = StartupTexts();
        // The last case shows 20 units across and 10 up on a square picture, so the wheel becomes
        // an ellipse with rx half of ry.
        texts.x1 = c.x1, texts.x2 = c.x2, texts.y1 = c.y1, texts.y2 = c.y2, texts.wheelRadius = c.r;
        CircleDraw(scene, draw, texts);
        const std::string svg = SvgDrawing(draw, trace);
        const std::vector<Element> rounds = ElementsOf(svg, "ellipse");
        const std::vector<Element> lines = ElementsOf(svg, "line");
        ASSERT_EQ(rounds.size(), 2u);
        ASSERT_EQ(lines.size(), 2u);
        const Element &wheel = rounds.back();
        const Point crossing = Crossing(lines[0], lines[1]);
        EXPECT_NEAR(crossing.x, wheel.Number("cx"), 1e-9);
        EXPECT_NEAR(crossing.y, wheel.Number("cy"), 1e-9);
        // Each diameter ends on the outer edge of the wheel's outline, as its
        // end pixels are the outline's.
        const double rx = wheel.Number("rx") + 0.5, ry = wheel.Number("ry") + 0.5;
        for (const Element &line : lines)
            for (const char *end : {"1", "2"}) {
                // Dividing by each half-axis turns the outer edge into the unit circle, so one
                // check serves any direction and unequal scales: an end at cx + rx gives u = 1, v
                // = 0.
                const double u = (line.Number(std::string("x") + end) - wheel.Number("cx")) / rx;
                const double v = (line.Number(std::string("y") + end) - wheel.Number("cy")) / ry;
                EXPECT_NEAR(u * u + v * v, 1.0, 1e-9);
            }
    }
}

TEST_F(SvgDrawingTest, NumbersReadBackAsTheDoublesTheMappingGave)
{
    CircleDraw(scene, draw, StartupTexts());
    TracedRoll();
    const std::string svg = SvgDrawing(draw, trace);
    const std::vector<Point> points = PathPoints(ElementsOf(svg, "path").at(0));
    const std::vector<PixelPoint> &traced = trace.Strokes().at(0).points;
    ASSERT_EQ(points.size(), traced.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Compared exactly, without a tolerance: the text must carry enough digits to give back
        // the very same double. The half moves a pixel's position to its centre in SVG
        // coordinates, as 10.25 becomes 10.75.
        EXPECT_EQ(points[i].x, traced[i].x + 0.5) << i;
        EXPECT_EQ(points[i].y, traced[i].y + 0.5) << i;
    }
    // Item 0 is the fixed circle and item 1 the wheel, the same order as the ellipses in the
    // document.
    const VectorItem &wheel = draw.Vectors().Items().at(1);
    const Element circle = ElementsOf(svg, "ellipse").at(1);
    EXPECT_EQ(circle.Number("cx"), (wheel.from.x + wheel.to.x) / 2 + 0.5);
    // The item holds two opposite corners of the bounding box, in either order, hence the abs.
    // Corners at 100 and 180 give a centre of 140.5 and a radius of 39.5; the stroke of width 1
    // then reaches out to 40, the box's half width.
    EXPECT_EQ(circle.Number("rx"), std::abs(wheel.to.x - wheel.from.x) / 2 - 0.5);
    EXPECT_EQ(circle.Number("ry"), std::abs(wheel.to.y - wheel.from.y) / 2 - 0.5);
    // Shortest: one significant digit less would not read back the same.
    EXPECT_NE(svg.find("cx=\"250.5\""), std::string::npos);
    const std::string d = ElementsOf(svg, "path").at(0).attributes.at("d");
    const std::regex number("-?[0-9.]+(e[-+]?[0-9]+)?");
    for (std::sregex_iterator n(d.begin(), d.end(), number), end; n != end; ++n) {
        const std::string text = n->str(), mantissa = text.substr(0, text.find('e'));
        int digits = 0;
        // Counting starts at the first digit that is not zero and skips the point: "-0.0125" has 3
        // digits. The exponent was cut off above, as it adds no precision.
        for (const char c : mantissa.substr(mantissa.find_first_not_of("-0.")))
            digits += c != '.';
        // With one digit the precision below would be 0, which printf treats as 1, so the same
        // number would come back and the check would fail.
        if (digits < 2)
            continue;
        char shorter[400];
        std::snprintf(shorter, sizeof shorter, "%.*g", digits - 1, std::strtod(text.c_str(), nullptr));
        // For example, 250.6 has four digits; with three it prints as 251, which is another
        // double.
        EXPECT_NE(std::strtod(shorter, nullptr), std::strtod(text.c_str(), nullptr)) << text;
    }
}

TEST_F(SvgDrawingTest, DocumentFillsAndStrokes)
{
    CircleDraw(scene, draw, StartupTexts());
    // A not-xor circle shows what is under it; a copy one covers it.
    draw.Picture().SetPenMode(PenMode::NotXor);
    // The last three arguments are the colour: 0, 0, 160 is read back below as #0000a0. The pen
    // mode has to be set before this call for the circle to be recorded as not-xor.
    draw.Circle({3, 0, 1}, 1, 0, 0, 160);
    // A stroke of one position is a dot.
    const int dot = trace.BeginStroke();
    trace.Add(dot, {10.25, 20});
    const std::string svg = SvgDrawing(draw, trace);
    // Searching backwards from position 0 can match only there, so this checks that the text
    // begins with the declaration.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    const Element root = ElementsOf(svg, "svg").at(0);
    EXPECT_EQ(root.attributes.at("viewBox"), "0 0 500 500");
    EXPECT_EQ(root.attributes.at("width"), "500");
    EXPECT_NE(svg.find("<title>Rolling wheel</title>"), std::string::npos);
    EXPECT_NE(svg.find("<desc>World window: x from -6 (left edge) to 6 (right edge), "
                       "y from -6 (bottom edge) to 6 (top edge)</desc>"),
              std::string::npos);
    const Element ground = ElementsOf(svg, "rect").at(0);
    EXPECT_EQ(ground.attributes.at("fill"), "#ffffff");
    const std::vector<Element> circles = ElementsOf(svg, "ellipse");
    ASSERT_EQ(circles.size(), 3u);
    EXPECT_EQ(circles[0].attributes.at("fill"), "#ffffff");
    EXPECT_EQ(circles[2].attributes.at("fill"), "none");
    EXPECT_EQ(circles[2].attributes.at("stroke"), "#0000a0");
    for (const Element &line : ElementsOf(svg, "line"))
        EXPECT_EQ(line.attributes.at("stroke-linecap"), "butt");
    // The trace over the figures.
    EXPECT_GT(svg.find("<path"), svg.rfind("<line"));
    // SVG paints in document order, so a path after the last line and the last ellipse lies on top
    // of them.
    EXPECT_GT(svg.find("<path"), svg.rfind("<ellipse"));
    const Element path = ElementsOf(svg, "path").at(0);
    // The single position is written as a line to itself. It has no length, and only the round cap
    // makes it show as a dot.
    EXPECT_EQ(path.attributes.at("d"), "M10.75 20.5 L10.75 20.5");
    EXPECT_EQ(path.attributes.at("stroke-linecap"), "round");
    EXPECT_EQ(path.attributes.at("stroke"), "#000000");
    EXPECT_EQ(path.attributes.at("fill"), "none");
    for (const char *name : {"ellipse", "line", "path"})
        for (const Element &e : ElementsOf(svg, name))
            EXPECT_EQ(e.attributes.at("stroke-width"), "1") << name;
}

TEST_F(SvgDrawingTest, TheDescriptionGivesTheWorldWindowInWords)
{
    PanelTexts texts = StartupTexts();
    texts.x1 = "-2.5", texts.x2 = "10", texts.y1 = "0.1", texts.y2 = "1e3";
    // Reading the viewport is enough for the description; nothing needs to be drawn. The words
    // come from the parsed numbers and not from the typed texts, so "1e3" appears as 1000.
    ReadViewport(draw, texts);
    EXPECT_EQ(WorldWindowText(draw), "World window: x from -2.5 (left edge) to 10 (right edge), "
                                     "y from 0.1 (bottom edge) to 1000 (top edge)");
}

}  // namespace
