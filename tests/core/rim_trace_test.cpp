#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "rim_trace.h"

namespace {

constexpr int kSize = 40;

// The list runs row by row and from left to right within a row, so its order says nothing about
// the order of drawing.
std::vector<std::pair<int, int>> Covered(const RimTrace &trace)
{
    std::vector<std::pair<int, int>> pixels;
    for (int y = 0; y < trace.Height(); ++y)
        for (int x = 0; x < trace.Width(); ++x)
            if (trace.Covers(x, y))
                pixels.emplace_back(x, y);
    return pixels;
}

double DistanceToSegment(double x, double y, PixelPoint a, PixelPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // t is the nearest point's place along the segment, held to 0..1 so that points past an end
    // measure to that end: from (0, 0) to (10, 0), the point (12, 1) gives 1.2, cut to 1, and a
    // distance of hypot(2, 1). A segment of one point would divide by zero, so it takes t = 0.
    const double t = length2 == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(x - (a.x + t * dx), y - (a.y + t * dy));
}

RimTrace ShownTrace()
{
    RimTrace trace(kSize, kSize);
    trace.SetShown(true);
    return trace;
}

TEST(RimTrace, IsOffAtFirstAndTracesNothingThen)
{
    RimTrace trace(kSize, kSize);
    EXPECT_FALSE(trace.Shown());
    // A stroke can be begun while the trace is off; its positions are then dropped, not kept for
    // later.
    const int stroke = trace.BeginStroke();
    EXPECT_TRUE(trace.Add(stroke, {3, 3}).Empty());
    EXPECT_TRUE(trace.Add(stroke, {9, 9}).Empty());
    EXPECT_TRUE(trace.Empty());
    EXPECT_TRUE(trace.Strokes().empty());
    EXPECT_TRUE(Covered(trace).empty());
}

TEST(RimTrace, ASegmentCoversAConnectedRunOfPixelsNextToIt)
{
    // The counts follow from rounding the ends to whole pixels along the longer axis and cutting
    // at 0 and 39: 1.4 to 20.3 gives columns 1 to 20, so 20 pixels, and -30 to 10 leaves columns 0
    // to 10, so 11.
    const struct {
        std::string name;
        PixelPoint a, b;
        std::size_t pixels;  // inside the picture
    } cases[] = {
        {"one point", {5.2, 6.7}, {5.2, 6.7}, 1},
        {"across", {2, 10}, {12, 10}, 11},
        {"down", {7, 30}, {7, 20}, 11},
        {"shallow, fractional ends", {1.4, 2.6}, {20.3, 9.1}, 20},
        {"steep, backwards", {30.2, 35.9}, {27.6, 3.3}, 34},
        {"diagonal", {0, 0}, {39, 39}, 40},
        {"from outside", {-30, 5}, {10, 5}, 11},
        {"through, both ends outside", {-1e9, -1e9}, {1e9, 1e9}, 40},
        {"wholly outside", {-5, -5}, {50, -1}, 0},
        {"edge halves", {-0.5, 39.4}, {39.4, 39.4}, 40},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RimTrace trace = ShownTrace();
        const int stroke = trace.BeginStroke();
        trace.Add(stroke, c.a);
        const PixelRect area = trace.Add(stroke, c.b);
        const auto pixels = Covered(trace);
        EXPECT_EQ(pixels.size(), c.pixels);
        for (const auto &[x, y] : pixels) {
            // Within half a pixel across the segment, half a pixel each way
            // at its ends.
            EXPECT_LE(DistanceToSegment(x, y, c.a, c.b), std::sqrt(0.5) + 1e-12) << x << "," << y;
        }
        // Connected: each pixel after the first touches the one before.
        for (std::size_t i = 1; i < pixels.size(); ++i) {
            // The neighbour is looked for in the whole list, because the list is in row order and
            // not in order along the segment.
            bool touches = false;
            for (std::size_t j = 0; j < pixels.size(); ++j)
                touches |= j != i && std::abs(pixels[i].first - pixels[j].first) <= 1
                           && std::abs(pixels[i].second - pixels[j].second) <= 1;
            EXPECT_TRUE(touches);
        }
        if (pixels.empty()) {
            EXPECT_TRUE(area.Empty());
            continue;
        }
        // The area is half open: right and bottom lie one past the last covered pixel.
        for (const auto &[x, y] : pixels) {
            EXPECT_GE(x, area.left);
            EXPECT_LT(x, area.right);
            EXPECT_GE(y, area.top);
            EXPECT_LT(y, area.bottom);
        }
    }
}

TEST(RimTrace, StrokesAreNotJoinedAndClearingForgetsThem)
{
    RimTrace trace = ShownTrace();
    const int outer = trace.BeginStroke();
    const int inner = trace.BeginStroke();
    // The two strokes take turns, so a trace that kept a single last position would join them.
    trace.Add(outer, {2, 2});
    trace.Add(inner, {30, 2});
    trace.Add(inner, {30, 4});
    trace.Add(outer, {2, 4});
    ASSERT_EQ(trace.Strokes().size(), 2u);
    EXPECT_EQ(trace.Strokes()[0].points, (std::vector<PixelPoint>{{2, 2}, {2, 4}}));
    EXPECT_EQ(Covered(trace).size(), 6u);  // no segment from (30, 4) to (2, 4)

    // Clear returns the area that was covered, for a repaint: columns 2 to 30 and rows 2 to 4 give
    // left 2, top 2, right 31, bottom 5.
    const PixelRect covered = trace.Clear();
    EXPECT_EQ(covered, (PixelRect{2, 2, 31, 5}));
    EXPECT_TRUE(Covered(trace).empty());
    EXPECT_TRUE(trace.Empty());
    // A running roll goes on with a stroke of its own, not from where it was.
    trace.Add(outer, {10, 10});
    EXPECT_EQ(Covered(trace), (std::vector<std::pair<int, int>>{{10, 10}}));
}

TEST(RimTrace, SwitchingOffForgetsTheTraceAndPositionsNotFiniteAreSkipped)
{
    RimTrace trace = ShownTrace();
    const int stroke = trace.BeginStroke();
    trace.Add(stroke, {1, 1});
    EXPECT_TRUE(trace.Add(stroke, {std::numeric_limits<double>::quiet_NaN(), 3}).Empty());
    EXPECT_TRUE(trace.Add(stroke, {std::numeric_limits<double>::infinity(), 3}).Empty());
    // The skipped positions do not break the stroke: (1, 1) is joined to (1, 3), which covers
    // three pixels.
    trace.Add(stroke, {1, 3});
    EXPECT_EQ(Covered(trace).size(), 3u);
    EXPECT_EQ(trace.SetShown(false), (PixelRect{1, 1, 2, 4}));
    EXPECT_TRUE(Covered(trace).empty());
    EXPECT_TRUE(trace.Strokes().empty());
    EXPECT_TRUE(trace.SetShown(true).Empty());
}

TEST(ShownColor, IsTheTracesWhereItCoversAPixelAndThePicturesElsewhere)
{
    RasterCanvas picture;
    picture.SetSize(kSize, kSize);  // white
    const std::uint32_t red = RasterCanvas::Rgb(255, 0, 0);
    picture.SetPenColor(red);
    picture.MoveTo(0, 5);
    picture.LineTo(kSize, 5);
    RimTrace trace = ShownTrace();
    EXPECT_EQ(ShownColor(picture, trace, 3, 5), red) << "nothing traced yet";

    const int stroke = trace.BeginStroke();
    trace.Add(stroke, {3, 0});
    trace.Add(stroke, {3, 10});  // across the red row
    EXPECT_EQ(ShownColor(picture, trace, 3, 5), Rgb(kTraceColor));
    EXPECT_EQ(ShownColor(picture, trace, 3, 20), RasterCanvas::Rgb(255, 255, 255));
    EXPECT_EQ(ShownColor(picture, trace, 8, 5), red);
    // If the two colours were equal, the check at (3, 5) could not tell the trace from the line
    // under it.
    EXPECT_NE(Rgb(kTraceColor), red);
}

// The dot lies over the strokes and leaves them as they were when it moves
// on or goes; it is shown only while the trace is on.
TEST(RimTrace, TheDotCoversADiscOverTheStrokesAndLeavesThemWhole)
{
    RimTrace trace = ShownTrace();
    const int stroke = trace.BeginStroke();
    trace.Add(stroke, {2, 20});
    trace.Add(stroke, {37, 20});
    const auto strokes = Covered(trace);
    const PixelRect area = trace.SetDot(PixelPoint{20.3, 19.6});
    EXPECT_EQ(area, (PixelRect{18, 18, 23, 23}));
    EXPECT_EQ(trace.Dot(), (PixelPoint{20.3, 19.6}));
    std::vector<std::pair<int, int>> dot;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (std::hypot(x - 20, y - 20) <= kTracedPointDotRadius + 0.5)
                dot.emplace_back(x, y);
    EXPECT_EQ(dot.size(), 21u);
    auto both = strokes;
    for (const auto &pixel : dot)
        if (std::find(both.begin(), both.end(), pixel) == both.end())
            both.push_back(pixel);
    std::sort(both.begin(), both.end(), [](auto a, auto b) { return std::pair(a.second, a.first) < std::pair(b.second, b.first); });
    EXPECT_EQ(Covered(trace), both);
    // Moved to the corner: clipped there, the old place uncovered but for the stroke.
    EXPECT_EQ(trace.SetDot(PixelPoint{0, 0}), (PixelRect{0, 0, 23, 23}));
    EXPECT_TRUE(trace.Covers(0, 0));
    EXPECT_TRUE(trace.Covers(2, 0));
    EXPECT_FALSE(trace.Covers(2, 2));
    EXPECT_EQ(trace.SetDot(std::nullopt), (PixelRect{0, 0, 3, 3}));
    EXPECT_FALSE(trace.Dot());
    EXPECT_EQ(Covered(trace), strokes);
    // Far off the picture, not finite, or with the trace off: no dot.
    for (const PixelPoint far : {PixelPoint{-4, 5}, PixelPoint{5, 43.6},
                                 PixelPoint{std::numeric_limits<double>::quiet_NaN(), 5},
                                 PixelPoint{1e300, -1e300}})
        EXPECT_TRUE(trace.SetDot(far).Empty());
    EXPECT_FALSE(trace.Dot());
    EXPECT_EQ(Covered(trace), strokes);
    RimTrace dotOnly = ShownTrace();
    dotOnly.SetDot(PixelPoint{5, 5});
    EXPECT_FALSE(dotOnly.Empty());
    EXPECT_EQ(dotOnly.Clear(), (PixelRect{3, 3, 8, 8}));
    EXPECT_FALSE(dotOnly.Dot());
    EXPECT_TRUE(dotOnly.Empty());
    EXPECT_TRUE(Covered(dotOnly).empty());
    dotOnly.SetDot(PixelPoint{5, 5});
    EXPECT_EQ(dotOnly.SetShown(false), (PixelRect{3, 3, 8, 8}));
    EXPECT_TRUE(dotOnly.SetDot(PixelPoint{9, 9}).Empty());
    EXPECT_TRUE(Covered(dotOnly).empty());
}

// Each Add taken back, newest first, leaves the trace exactly as it was
// before it: the covered pixels, the strokes' points in their order, the
// dot, and whether anything is covered; a stroke emptied keeps its place.
TEST(RimTraceTakeBack, UndoesEachAddExactly)
{
    struct Added {
        int stroke;  // index into the strokes begun
        PixelPoint at;
    };
    // Crossing and overlapping segments in two strokes, one beyond an edge.
    const Added adds[] = {{0, {5, 5}},     {0, {20.4, 7.6}}, {1, {12, 2}},    {1, {12, 30}},
                          {0, {30, 30}},   {1, {-8, 18}},    {0, {6.5, 6.5}}, {1, {12.2, 29.7}},
                          {0, {20.4, 7.6}}};
    RimTrace trace = ShownTrace();
    const int ids[] = {trace.BeginStroke(), trace.BeginStroke()};
    struct State {
        std::vector<std::pair<int, int>> covered;
        std::vector<std::vector<std::pair<double, double>>> strokes;
        bool empty;
    };
    const auto now = [&trace] {
        State state{Covered(trace), {}, trace.Empty()};
        for (const RimTrace::Stroke &stroke : trace.Strokes()) {
            state.strokes.emplace_back();
            for (const PixelPoint &p : stroke.points)
                state.strokes.back().emplace_back(p.x, p.y);
        }
        return state;
    };
    std::vector<State> before;
    for (const Added &add : adds) {
        before.push_back(now());
        trace.Add(ids[add.stroke], add.at);
    }
    trace.SetDot(PixelPoint{15, 15});
    const auto dotCovered = Covered(trace);
    for (std::size_t i = std::size(adds); i-- > 0;) {
        SCOPED_TRACE(i);
        trace.TakeBack(ids[adds[i].stroke]);
        const State after = now();
        ASSERT_TRUE(trace.Covers(15, 15)) << "the dot stays";
        trace.SetDot(std::nullopt);
        const State undotted = now();
        EXPECT_EQ(undotted.covered, before[i].covered);
        EXPECT_EQ(undotted.empty, before[i].empty);
        // The points as before; a stroke emptied is still listed, empty.
        std::vector<std::vector<std::pair<double, double>>> points;
        for (const auto &stroke : undotted.strokes)
            if (!stroke.empty())
                points.push_back(stroke);
        EXPECT_EQ(points, before[i].strokes);
        EXPECT_EQ(after.strokes, undotted.strokes);
        trace.SetDot(PixelPoint{15, 15});
    }
    EXPECT_FALSE(dotCovered.empty());
    EXPECT_EQ(trace.TakeBack(ids[0]), PixelRect{}) << "nothing left to take back";
    // An emptied stroke starts afresh where it stood.
    trace.SetDot(std::nullopt);
    trace.Add(ids[1], {3, 3});
    trace.Add(ids[0], {9, 9});
    ASSERT_EQ(trace.Strokes().size(), 2u);
    EXPECT_EQ(trace.Strokes()[0].id, ids[0]);
    EXPECT_EQ(trace.Strokes()[0].points.size(), 1u);
}

}  // namespace

namespace {

// Each roll's curve takes the next colour as it first covers a pixel; the
// mask keeps it, shown only while the curves are coloured.
TEST(RimTrace, EachCurveKeepsItsColourInTheMaskAndShowsItWhenColoured)
{
    RimTrace trace = ShownTrace();
    const int rows[] = {4, 10, 16};
    const int untraced = trace.BeginCurve();  // a roll that covers nothing takes no colour
    trace.BeginStroke(untraced);
    for (int i = 0; i < 3; ++i) {
        const int curve = trace.BeginCurve();
        trace.LabelCurve(curve, "curve " + std::to_string(i));
        const int stroke = trace.BeginStroke(curve);
        trace.Add(stroke, {2, double(rows[i])});
        trace.Add(stroke, {30, double(rows[i])});
    }
    for (const int row : rows)
        EXPECT_EQ(trace.ColorAt(5, row), Rgb(kTraceColor)) << "black while not coloured";

    EXPECT_EQ(trace.SetColoured(true), (PixelRect{2, 4, 31, 17}));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(trace.ColorAt(5, rows[i]), Rgb(kCurveColors[i])) << i;
        EXPECT_EQ(trace.StrokeColor(trace.Strokes()[i]), Rgb(kCurveColors[i])) << i;
    }
    const std::vector<RimTrace::Curve> legend = trace.DrawnCurves();
    ASSERT_EQ(legend.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(legend[i].label, "curve " + std::to_string(i));
        EXPECT_EQ(legend[i].color, i);
    }

    trace.SetColoured(false);
    EXPECT_EQ(trace.ColorAt(5, rows[2]), Rgb(kTraceColor));
    trace.SetColoured(true);
    trace.Clear();
    EXPECT_TRUE(trace.DrawnCurves().empty());
    const int next = trace.BeginStroke(trace.BeginCurve());
    trace.Add(next, {5, 5});
    EXPECT_EQ(trace.ColorAt(5, 5), Rgb(kCurveColors[0])) << "the colours start again";
}

// A nested roll's curve lies over the outer one's where they cross; the
// outer roll goes on after it in a new stroke of its own curve and colour.
TEST(RimTrace, ANestedCurveCrossesTheOuterOneWhichGoesOnInItsColour)
{
    RimTrace trace = ShownTrace();
    trace.SetColoured(true);
    const int outer = trace.BeginCurve();
    const int first = trace.BeginStroke(outer);
    trace.Add(first, {2, 10});
    trace.Add(first, {30, 10});
    const int inner = trace.BeginStroke(trace.BeginCurve());
    trace.Add(inner, {10, 2});
    trace.Add(inner, {10, 30});
    const int resumed = trace.BeginStroke(outer);
    trace.Add(resumed, {2, 20});
    trace.Add(resumed, {30, 20});
    EXPECT_EQ(trace.ColorAt(10, 10), Rgb(kCurveColors[1])) << "the last curve over a pixel";
    EXPECT_EQ(trace.ColorAt(20, 10), Rgb(kCurveColors[0]));
    EXPECT_EQ(trace.ColorAt(20, 20), Rgb(kCurveColors[0]));
    EXPECT_EQ(trace.DrawnCurves().size(), 2u);

    // The dot shows the colour of the curve last traced, and leaves it.
    trace.SetDot(PixelPoint{10, 20});
    EXPECT_EQ(trace.ColorAt(10, 21), Rgb(kCurveColors[0]));
    trace.SetDot(std::nullopt);
    EXPECT_EQ(trace.ColorAt(10, 21), Rgb(kCurveColors[1])) << "the inner curve's again";
}

}  // namespace
