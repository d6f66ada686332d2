#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "decimal_text.h"
#include "rim_tracing.h"
#include "scene_fixture.h"

namespace {

// Where the rim point is after k steps (k may be fractional), by the closed
// form of the curve: the centre turns by theta = k s / R round the origin,
// the wheel by theta (R -+ r) / r in all, inside (hypocycloid) or outside
// (epicycloid).
TVec3 RimPointByFormula(bool inside, double R, double r, long double k)
{
    // At k = 0 both angles are 0, so the inside curve starts at x = R - 2r and the outside one at
    // x = R + 2r: 1 and 5 for R = 3, r = 1. With r > R inside, R - r and phi turn negative and the
    // same formula still holds. long double keeps rounding in the angles far below the tolerance
    // of the test.
    const long double theta = k * static_cast<long double>(kStepLength) / R;
    if (inside) {
        const long double phi = theta * (R - r) / r;
        return {static_cast<double>((R - r) * std::cos(theta) - r * std::cos(phi)),
                static_cast<double>((R - r) * std::sin(theta) + r * std::sin(phi)), 1};
    }
    const long double phi = theta * (R + r) / r;
    return {static_cast<double>((R + r) * std::cos(theta) + r * std::cos(phi)),
            static_cast<double>((R + r) * std::sin(theta) + r * std::sin(phi)), 1};
}

double DistanceToPolyline(double x, double y, const std::vector<PixelPoint> &line)
{
    // Starting from the first point makes a line of one point work; the line must not be empty.
    double best = std::hypot(x - line[0].x, y - line[0].y);
    for (std::size_t i = 1; i < line.size(); ++i) {
        const PixelPoint a = line[i - 1], b = line[i];
        const double dx = b.x - a.x, dy = b.y - a.y;
        const double length2 = dx * dx + dy * dy;
        const double t =
            length2 == 0 ? 0 : std::clamp(((x - a.x) * dx + (y - a.y) * dy) / length2, 0.0, 1.0);
        best = std::min(best, std::hypot(x - (a.x + t * dx), y - (a.y + t * dy)));
    }
    return best;
}

class TracedScene : public SceneTest {
protected:
    // A trace is off at first and would record nothing.
    TracedScene() { trace.SetShown(true); }

    void TracedRoll(const PanelTexts &texts, double distance = kRimPointDistance)
    {
        RimTracing tracing(trace, draw, [this](const PixelRect &area) { covered.push_back(area); },
                           nullptr);
        tracing.TracePointAt(scene.WheelCenter, distance);
        Roll(scene, draw, texts, ticks, &tracing);
    }

    RimTrace trace{kImageWidth, kImageHeight};
    std::vector<PixelRect> covered;
};

TEST_F(TracedScene, PositionsAndPixelsFollowTheClosedFormCurves)
{
    const struct {
        std::string name;
        bool inside;
        const char *R, *r;
        int frames;
    } cases[] = {
        {"hypocycloid, R / r whole", true, "3", "1", 300},
        {"hypocycloid, R / r not whole", true, "5", "2", 250},
        {"hypocycloid, R / r truncated", true, "3", "0.7", 428},
        {"hypocycloid, r > R", true, "1", "1.5", 66},
        {"epicycloid, R / r whole", false, "3", "1", 300},
        {"epicycloid, R / r not whole", false, "2", "0.75", 266},
        {"epicycloid, r > R", false, "1", "2", 50},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        trace.Clear();
        PanelTexts texts = StartupTexts();
        texts.fixedRadius = c.R;
        texts.wheelRadius = c.r;
        scene.Inside = c.inside;
        CircleDraw(scene, draw, texts);
        TracedRoll(texts);
        ASSERT_EQ(trace.Strokes().size(), 1u);
        const auto &points = trace.Strokes()[0].points;
        // Each frame's position, then where the last step ends.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.frames) + 1);
        const double R = ReadDecimal(c.R), r = ReadDecimal(c.r);
        // The curve itself, sampled finely, in pixels.
        std::vector<PixelPoint> curve;
        for (int k = 0; k <= c.frames; ++k) {
            const PixelPoint expected = draw.PixelPosition(RimPointByFormula(c.inside, R, r, k));
            EXPECT_NEAR(points[k].x, expected.x, 0.01) << k;
            EXPECT_NEAR(points[k].y, expected.y, 0.01) << k;
        }
        for (int tenth = 0; tenth <= 10 * c.frames; ++tenth)
            curve.push_back(draw.PixelPosition(RimPointByFormula(c.inside, R, r, tenth / 10.0L)));
        int pixels = 0;
        for (int y = 0; y < kImageHeight; ++y)
            for (int x = 0; x < kImageWidth; ++x)
                if (trace.Covers(x, y)) {
                    ++pixels;
                    EXPECT_LE(DistanceToPolyline(x, y, curve), 1.0) << x << "," << y;
                }
        EXPECT_GT(pixels, c.frames / 2);
    }
}

// A checksum of the whole picture: its rows' hashes combined.
std::uint64_t Checksum(const RasterCanvas &picture)
{
    std::uint64_t sum = 0;
    for (int y = 0; y < picture.Height(); ++y) {
        const std::string_view row(reinterpret_cast<const char *>(picture.Row(y)),
                                   3 * static_cast<std::size_t>(picture.Width()));
        // Multiplying before each addition makes the order of the rows count; the unsigned sum may
        // wrap. The hashes are good only for comparisons within one run of the program, not for
        // storing.
        sum = sum * 1099511628211u + std::hash<std::string_view>{}(row);
    }
    return sum;
}

// The same commands on a traced scene and on a plain one: each frame as
// shown and the picture left must be the same, pixel for pixel.
struct Comparison {
    std::vector<std::uint64_t> tracedFrames, plainFrames;
    std::uint64_t tracedEnd = 0, plainEnd = 0;
};

class UnderTheTrace : public TracedScene {
protected:
    // during(tick, traced) runs in every wait of both scenes.
    Comparison RollBoth(const std::function<void(int tick, bool traced)> &during)
    {
        Comparison result;
        TSceneState plainScene;
        plainScene.Inside = kInsideAtStartup;
        TDraw2DSurface plain;
        plain.Picture().SetSize(kImageWidth, kImageHeight);
        InstantTicks plainTicks(plainScene);
        CircleDraw(scene, draw, StartupTexts());
        CircleDraw(plainScene, plain, StartupTexts());
        ticks.during = [&](int tick) {
            // The frame is taken before during runs, so it shows the picture as the roll left it
            // for this wait, not the effect of a command given in it.
            result.tracedFrames.push_back(Checksum(draw.Picture()));
            during(tick, true);
        };
        plainTicks.during = [&](int tick) {
            result.plainFrames.push_back(Checksum(plain.Picture()));
            nestedPlain = [&](const PanelTexts &texts) {
                Roll(plainScene, plain, texts, plainTicks);
            };
            settingPlain = [&] { CircleDraw(plainScene, plain, StartupTexts()); };
            during(tick, false);
        };
        // The traced roll runs to its end before the plain one starts, so during sees all the
        // traced ticks first and then the plain ones. Its commands must depend only on the tick,
        // or the two series would differ for reasons other than the trace.
        TracedRoll(StartupTexts());
        Roll(plainScene, plain, StartupTexts(), plainTicks);
        result.tracedEnd = Checksum(draw.Picture());
        result.plainEnd = Checksum(plain.Picture());
        return result;
    }

    void NestedStart(bool traced, const PanelTexts &texts)
    {
        if (traced)
            TracedRoll(texts);
        else
            nestedPlain(texts);
    }
    void Setting(bool traced)
    {
        if (traced) {
            trace.Clear();  // as the panel's Setting does
            CircleDraw(scene, draw, StartupTexts());
        } else {
            settingPlain();
        }
    }

    std::function<void(const PanelTexts &)> nestedPlain;
    std::function<void()> settingPlain;
};

void ExpectSamePictures(const Comparison &c, std::size_t frames)
{
    // The count is checked as well, since two empty series would also be equal.
    EXPECT_EQ(c.tracedFrames.size(), frames);
    EXPECT_TRUE(c.tracedFrames == c.plainFrames);
    EXPECT_EQ(c.tracedEnd, c.plainEnd);
}

TEST_F(UnderTheTrace, ARollLeavesThePictureAsFoundFrameForFrame)
{
    CircleDraw(scene, draw, StartupTexts());
    const std::uint64_t before = Checksum(draw.Picture());
    // No commands are given here, so the picture at the end must also equal the one before the
    // roll, not merely the plain scene's.
    const Comparison c = RollBoth([](int, bool) {});
    ExpectSamePictures(c, 300);
    EXPECT_EQ(c.tracedEnd, before);
    EXPECT_FALSE(trace.Empty());
    // Every pixel the trace covers was handed on for a repaint.
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            if (trace.Covers(x, y)) {
                bool handed = false;
                for (const PixelRect &a : covered)
                    handed |= x >= a.left && x < a.right && y >= a.top && y < a.bottom;
                ASSERT_TRUE(handed) << x << "," << y;
            }
}

TEST_F(UnderTheTrace, ANestedStartTracesAStrokeOfItsOwn)
{
    PanelTexts nested = StartupTexts();
    nested.wheelRadius = "1.5";
    const Comparison c = RollBoth([&](int tick, bool traced) {
        if (tick == 40)
            NestedStart(traced, nested);
    });
    ExpectSamePictures(c, 500);
    // The outer roll up to the nested one, the nested one, and the outer
    // roll from where the nested one left the wheel: no chord between.
    const auto &strokes = trace.Strokes();
    ASSERT_EQ(strokes.size(), 3u);
    EXPECT_EQ(strokes[0].points.size(), 40u);
    EXPECT_EQ(strokes[1].points.size(), 201u);  // the nested one, and its last step
    EXPECT_EQ(strokes[2].points.size(), 261u);
    EXPECT_EQ(strokes[1].points.front(), draw.PixelPosition(RimPointByFormula(true, 3, 1.5, 0)));
    EXPECT_EQ(strokes[2].points.front(), strokes[1].points.back());
    // Each step of a rim point on a wheel of radius up to 1.5 is at most
    // twice the contact point's, 2 pi / 100 units (5.2 pixels).
    for (const auto &stroke : strokes)
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            EXPECT_LE(std::hypot(stroke.points[i].x - stroke.points[i - 1].x,
                                 stroke.points[i].y - stroke.points[i - 1].y),
                      5.3)
                << "stroke " << stroke.id << ", point " << i;
}

TEST_F(UnderTheTrace, SettingDuringARollForgetsTheTraceAndTheRollTracesOn)
{
    std::vector<PixelPoint> shown;
    const Comparison c = RollBoth([&](int tick, bool traced) {
        if (traced)
            shown.push_back(trace.Strokes().back().points.back());
        if (tick == 40)
            Setting(traced);
    });
    ExpectSamePictures(c, 300);
    ASSERT_EQ(trace.Strokes().size(), 1u);
    const auto &points = trace.Strokes()[0].points;
    ASSERT_EQ(points.size(), 261u);  // the frames after Setting, and the last step
    EXPECT_EQ(points.front(), shown[40]);
    EXPECT_EQ(points[points.size() - 2], shown.back());
}

// A point inside or outside the wheel traces the hypotrochoid or
// epitrochoid, with the dot where the frame shows it; the dot goes with
// the roll, and the rim point (distance 1) has none.
TEST_F(TracedScene, ATracedPointOffTheRimTracesTheTrochoidWithItsDot)
{
    const struct {
        bool inside;
        double distance;
    } cases[] = {{true, 0.5}, {false, 0.5}, {true, 2}, {false, 1.5}, {true, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.inside ? "inside " : "outside ") + std::to_string(c.distance));
        trace.Clear();
        scene.Inside = c.inside;
        CircleDraw(scene, draw, StartupTexts());
        std::vector<bool> dotShown;
        ticks.during = [&](int) {
            // The dot's rightmost pixel, beside the point just traced.
            const PixelPoint at = trace.Strokes().back().points.back();
            dotShown.push_back(trace.Covers(static_cast<int>(std::nearbyint(at.x)) + 2,
                                            static_cast<int>(std::nearbyint(at.y))));
        };
        TracedRoll(StartupTexts(), c.distance);
        ticks.during = nullptr;
        const auto &points = trace.Strokes()[0].points;
        ASSERT_EQ(points.size(), 301u);  // each frame's, and where the last step ends
        for (int k = 0; k <= 300; ++k) {
            const TVec3 rim = RimPointByFormula(c.inside, 3, 1, k);
            // The centre by the closed form: on the circle of radius R -+ r.
            const double theta = k * kStepLength / 3;
            const double centerRadius = c.inside ? 2 : 4;
            const TVec3 wheel{centerRadius * std::cos(theta), centerRadius * std::sin(theta), 1};
            const TVec3 expected{wheel.x + c.distance * (rim.x - wheel.x),
                                 wheel.y + c.distance * (rim.y - wheel.y), 1};
            const PixelPoint pixel = draw.PixelPosition(expected);
            EXPECT_NEAR(points[k].x, pixel.x, 0.01) << k;
            EXPECT_NEAR(points[k].y, pixel.y, 0.01) << k;
        }
        EXPECT_EQ(dotShown, std::vector<bool>(300, true));
        // After the roll only the strokes' own pixels are covered.
        RimTrace strokesOnly(kImageWidth, kImageHeight);
        strokesOnly.SetShown(true);
        const int stroke = strokesOnly.BeginStroke();
        for (const PixelPoint &point : points)
            strokesOnly.Add(stroke, point);
        for (int y = 0; y < kImageHeight; ++y)
            for (int x = 0; x < kImageWidth; ++x)
                ASSERT_EQ(trace.Covers(x, y), strokesOnly.Covers(x, y)) << x << "," << y;
    }
    // The rim point: the stroke alone, no dot beside it during the roll.
    trace.Clear();
    scene.Inside = true;
    CircleDraw(scene, draw, StartupTexts());
    int dotPixels = 0;
    ticks.during = [&](int) {
        const PixelPoint at = trace.Strokes().back().points.back();
        const int x = static_cast<int>(std::nearbyint(at.x)), y = static_cast<int>(std::nearbyint(at.y));
        for (const auto &[dx, dy] : {std::pair{2, 0}, {-2, 0}, {0, 2}, {0, -2}})
            dotPixels += trace.Covers(x + dx, y + dy) ? 1 : 0;
    };
    TracedRoll(StartupTexts(), kRimPointDistance);
    EXPECT_LT(dotPixels, 300);  // of 1,200: only where the curve itself passes
}

}  // namespace
