#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "explanation_layer.h"

namespace {

constexpr int kSide = 500;

AngleFigure FigureAt(double x, double y)
{
    AngleFigure figure;
    figure.fixedCentre = {250, 250};
    figure.wheelCentre = {x, y};
    figure.tracedPoint = {x + 20, y};
    figure.contact = PixelPoint{x - 40, y};
    figure.readout = "centre 0°";
    return figure;
}

bool Holds(const PixelRect &outer, const PixelRect &inner)
{
    return outer.Union(inner) == outer;
}

bool HoldsAll(const std::vector<PixelRect> &boxes, const PixelRect &inner)
{
    for (int y = inner.top; y < inner.bottom; ++y)
        for (int x = inner.left; x < inner.right; ++x)
            if (std::none_of(boxes.begin(), boxes.end(), [x, y](const PixelRect &box) {
                    return box.left <= x && x < box.right && box.top <= y && y < box.bottom;
                }))
                return false;
    return true;
}

PixelRect Around(const std::vector<PixelRect> &boxes)
{
    PixelRect around;
    for (const PixelRect &box : boxes)
        around = around.Union(box);
    return around;
}

// The figure's area holds every point of it with the dot's and a wide
// line's reach; moving it shows both places in thin boxes, and the
// readout's band apart, only when its text changed, as far as its text
// reaches.
TEST(AngleOverlay, ShowsItsFigureOnlyWhileShownAndTellsWhereItLay)
{
    AngleOverlay angles(kSide, kSide);
    const AngleOverlay::Changed hidden = angles.Show(FigureAt(350, 250));
    EXPECT_TRUE(hidden.lines.empty() && hidden.readout.Empty()) << "off: nothing to show";
    EXPECT_EQ(angles.Drawn(), nullptr);

    const PixelRect first = angles.SetShown(true);
    ASSERT_NE(angles.Drawn(), nullptr) << "kept while off";
    EXPECT_TRUE(Holds(first, {250 - kContactDotRadius, 250 - kContactDotRadius, 371 + kContactDotRadius,
                              251 + kContactDotRadius}));
    EXPECT_TRUE(Holds(first, ReadoutArea(kSide)));
    EXPECT_FALSE(Holds(first, {0, 300, 1, 301})) << "nothing below the figure";

    const PixelRect lines = AngleOverlay::AreaOf(FigureAt(350, 250), kSide, kSide);
    EXPECT_FALSE(Holds(lines, ReadoutArea(kSide))) << "the band apart from the lines";
    AngleOverlay::Changed moved = angles.Show(FigureAt(250, 350));
    EXPECT_TRUE(HoldsAll(moved.lines, {250, 249, 371, 252})) << "where the lines were";
    EXPECT_TRUE(HoldsAll(moved.lines, {249, 250, 252, 351})) << "where they are";
    EXPECT_TRUE(Holds(lines.Union(AngleOverlay::AreaOf(FigureAt(250, 350), kSide, kSide)),
                      Around(moved.lines)))
        << "nothing beyond the two figures";
    EXPECT_FALSE(HoldsAll(moved.lines, {300, 300, 301, 301})) << "not the box around them";
    EXPECT_TRUE(moved.readout.Empty()) << "the same readout";
    EXPECT_EQ(angles.Drawn()->wheelCentre, (PixelPoint{250, 350}));
    AngleFigure turned = FigureAt(250, 350);
    turned.readout = "centre 1.2°";
    moved = angles.Show(turned);
    EXPECT_TRUE(moved.lines.empty()) << "the lines stood still";
    EXPECT_EQ(moved.readout, ReadoutArea(kSide)) << "no measure: the whole band";

    angles.SetReadoutReach([](const std::string &text) { return 10 * static_cast<int>(text.size()); });
    turned.readout = "centre 12.5°";
    moved = angles.Show(turned);
    EXPECT_EQ(moved.readout, (PixelRect{0, 0, 130, ReadoutArea(kSide).bottom}))
        << "as far as the longer of the old and the new text";
    turned.readout = "c";
    EXPECT_EQ(angles.Show(turned).readout.right, 130) << "the old text cleared";
    turned.readout = std::string(80, 'x');
    EXPECT_EQ(angles.Show(turned).readout.right, kSide) << "within the picture";
    EXPECT_TRUE(angles.Show(turned).readout.Empty()) << "nothing changed";

    EXPECT_EQ(angles.SetShown(false),
              AngleOverlay::AreaOf(turned, kSide, kSide).Union(ReadoutArea(kSide)));
    EXPECT_EQ(angles.Drawn(), nullptr);
    angles.SetShown(true);
    EXPECT_FALSE(angles.Forget().Empty());
    EXPECT_EQ(angles.Drawn(), nullptr);
}

// A roll that runs on shows the screen's readout anew only when due: the
// figure's readout is new each frame, the screen keeps its own and is told
// nothing of the band; a catch-up shows the figure's, once.
TEST(AngleOverlay, KeepsTheScreensReadoutUntilItIsDueOrCaughtUp)
{
    AngleOverlay angles(kSide, kSide);
    angles.SetReadoutReach([](const std::string &text) { return 10 * int(text.size()); });
    angles.SetShown(true);
    angles.Show(FigureAt(350, 250));
    EXPECT_EQ(angles.ScreenReadout(), "centre 0°");
    AngleFigure turned = FigureAt(351, 250);
    turned.readout = "centre 1.2°";
    const AngleOverlay::Changed kept = angles.Show(turned, false);
    EXPECT_TRUE(kept.readout.Empty()) << "not due: the band stays";
    EXPECT_FALSE(kept.lines.empty()) << "the lines follow every frame";
    EXPECT_EQ(angles.Drawn()->readout, "centre 1.2°");
    EXPECT_EQ(angles.ScreenReadout(), "centre 0°");
    turned.readout = "centre 2.4°, the longest yet";
    angles.Show(turned, false);
    EXPECT_EQ(angles.CatchUpReadout(), (PixelRect{0, 0, 290, ReadoutArea(kSide).bottom}))
        << "as far as the longer of the two texts (10 a byte)";
    EXPECT_EQ(angles.ScreenReadout(), turned.readout);
    EXPECT_TRUE(angles.CatchUpReadout().Empty()) << "caught up already";
    turned.readout = "c";
    EXPECT_EQ(angles.Show(turned, true).readout.right, 290) << "due: the old text cleared";
    EXPECT_EQ(angles.ScreenReadout(), "c");
    angles.Forget();
    EXPECT_EQ(angles.ScreenReadout(), "");
    EXPECT_TRUE(angles.CatchUpReadout().Empty()) << "no figure";
}

// A frame's boxes are the same whether the overlay kept the last frame's
// or works both out anew: along a roll, with a part that stays, a part
// that goes, a switch off and on, and a forgotten figure.
TEST(AngleOverlay, KeptBoxesAreTheBoxesWorkedOutAnew)
{
    std::vector<AngleFigure> frames;
    for (const double x : {350.0, 352.5, 352.5, 300.0, 120.25, 121.0})
        frames.push_back(FigureAt(x, 250 + x / 7));
    frames[2].tracedPoint = {10, 480};
    frames[4].contact.reset();
    AngleOverlay kept(kSide, kSide);
    kept.SetShown(true);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (i == 3) {
            kept.SetShown(false);
            kept.Show(frames[i - 1]);
            kept.SetShown(true);
        }
        if (i == 5)
            kept.Forget();
        AngleOverlay anew(kSide, kSide);
        anew.SetShown(true);
        if (i > 0 && i != 5)
            anew.Show(frames[i - 1]);
        EXPECT_EQ(kept.Show(frames[i]).lines, anew.Show(frames[i]).lines) << "frame " << i;
    }
}

// The frames due, Y, at a period and the frames' times in ms.
TEST(ReadoutPace, IsDueAtTheFirstFrameAndOnceAPeriodOfFrameTimesHasPassed)
{
    const struct {
        int periodMs;
        std::vector<int> frameMs;
        std::string due;
    } cases[] = {
        {100, std::vector<int>(12, 20), "Y....Y....Y."},
        {0, {20, 20, 20}, "YYY"},
        {100, std::vector<int>(7, 30), "Y...Y.."},
        {100, {100, 100, 100}, "YYY"},
        {100, {99, 1, 99, 2}, "Y.Y."},
        {100, {150, 20, 20, 20, 20, 20, 20}, "YY....Y"},
        {100, {20, 20, 500, 20}, "Y..Y"},
    };
    for (const auto &c : cases) {
        ReadoutPace pace(c.periodMs);
        std::string due;
        for (const int ms : c.frameMs)
            due += pace.Due(ms) ? 'Y' : '.';
        EXPECT_EQ(due, c.due) << c.periodMs << " ms, " << c.frameMs.size() << " frames";
    }
    ReadoutPace pace(kReadoutReadingMs);
    EXPECT_TRUE(pace.Due(20));
    EXPECT_FALSE(pace.Due(20));
    pace.Restart();
    EXPECT_TRUE(pace.Due(20)) << "after a hold";
    EXPECT_FALSE(pace.Due(20));
}

// The distance from a point to the segment from a to b.
double Distance(PixelPoint p, PixelPoint a, PixelPoint b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    const double t =
        length2 == 0 ? 0 : std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length2, 0.0, 1.0);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

struct Segment {
    PixelPoint a, b;
    int reach;
};

// Every pixel whose centre lies within reach of a segment is in one of its
// boxes: long and short, every way, through the picture's edges, beyond it
// and on it, with whole and fractional ends.
const Segment kSegments[] = {
    {{250, 250}, {250, 250}, 6},      {{10, 10}, {480, 20}, 3},      {{250, 250}, {400, 480}, 3},
    {{490, 5}, {3, 495}, 3},          {{100.4, 37.7}, {101.2, 436.9}, 3}, {{-300, 250}, {800, 260}, 3},
    {{-50, -80}, {620, 700}, 4},      {{250.5, 250.5}, {251.5, 249.5}, 3}, {{499, 0}, {0, 499}, 2},
    {{123.25, 456.75}, {321.5, 12.125}, 5}, {{0, 0}, {0, 499}, 3},  {{-2, 40}, {-2, 300}, 3},
    {{2e9, -3e9}, {250, 250}, 3},     {{40, 510}, {460, 503}, 3},
};

TEST(SegmentBoxes, HoldEveryPixelWithinReachOfTheSegment)
{
    for (const Segment &segment : kSegments) {
        const std::vector<PixelRect> boxes =
            SegmentBoxes(segment.a, segment.b, segment.reach, kSide, kSide);
        int within = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (Distance({double(x), double(y)}, segment.a, segment.b) > segment.reach)
                    continue;
                ++within;
                ASSERT_TRUE(HoldsAll(boxes, {x, y, x + 1, y + 1}))
                    << "(" << segment.a.x << ", " << segment.a.y << ") to (" << segment.b.x << ", "
                    << segment.b.y << ") misses pixel " << x << ", " << y;
            }
        for (const PixelRect &box : boxes)
            EXPECT_TRUE(Holds({0, 0, kSide, kSide}, box) && !box.Empty());
        EXPECT_EQ(boxes.empty(), within == 0) << segment.a.x << " " << segment.b.x;
    }
}

// The boxes hug the line: along a long diagonal they cover a small part of
// its bounding box, and no box strays far from the line.
TEST(SegmentBoxes, CoverLittleMoreThanTheLine)
{
    for (const Segment &segment : kSegments) {
        const std::vector<PixelRect> boxes =
            SegmentBoxes(segment.a, segment.b, segment.reach, kSide, kSide);
        for (const PixelRect &box : boxes)
            for (const auto &[x, y] : {std::pair{box.left, box.top}, std::pair{box.right - 1, box.top},
                                       std::pair{box.left, box.bottom - 1},
                                       std::pair{box.right - 1, box.bottom - 1}})
                EXPECT_LT(Distance({double(x), double(y)}, segment.a, segment.b), 8.0 * segment.reach)
                    << "a corner " << x << ", " << y << " far from the line";
    }
    const std::vector<PixelRect> diagonal = SegmentBoxes({0, 0}, {499, 499}, 3, kSide, kSide);
    long covered = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            covered += HoldsAll(diagonal, {x, y, x + 1, y + 1});
    EXPECT_LT(covered, kSide * kSide / 10);
}

// The figure's boxes hold every pixel its lines and its dot may touch: a
// wide line's half and its antialiased edge around the lines, the dot's
// radius and its edge around the contact point.
TEST(AngleOverlay, ItsBoxesHoldEveryPixelTheFigureTouches)
{
    for (const int side : {kSide, 1600}) {
        const double lineReach = std::max(2.0, side / 400.0) / 2 + 1.5;
        const double dotReach = kContactDotRadius + 0.5 + 1.5;
        for (const Segment &segment : kSegments) {
            AngleFigure figure;
            figure.fixedCentre = segment.a;
            figure.wheelCentre = segment.b;
            figure.tracedPoint = {segment.b.x + 37.5, segment.b.y - 20.25};
            figure.contact = PixelPoint{(segment.a.x + segment.b.x) / 2, (segment.a.y + segment.b.y) / 2};
            const std::vector<PixelRect> boxes = AngleOverlay::BoxesOf(figure, side, side);
            for (int y = 0; y < side; y += side / kSide)
                for (int x = 0; x < side; x += side / kSide) {
                    const PixelPoint p{double(x), double(y)};
                    if (Distance(p, figure.fixedCentre, figure.wheelCentre) <= lineReach
                        || Distance(p, figure.wheelCentre, figure.tracedPoint) <= lineReach
                        || Distance(p, *figure.contact, *figure.contact) <= dotReach) {
                        ASSERT_TRUE(HoldsAll(boxes, {x, y, x + 1, y + 1}))
                            << side << ": " << x << ", " << y;
                    }
                }
        }
    }
}

// A figure far outside the picture is clipped to it: nothing of its lines.
TEST(AngleOverlay, AFigureBeyondThePictureCoversNoneOfIt)
{
    AngleFigure far = FigureAt(1e12, -1e12);
    far.fixedCentre = {2e12, 3e12};
    EXPECT_TRUE(AngleOverlay::AreaOf(far, kSide, kSide).Empty());
}

TEST(LegendArea, HoldsALineForEachCurveAtThePicturesBottom)
{
    EXPECT_TRUE(LegendArea(0, kSide, kSide).Empty());
    for (const int curves : {1, 3, 7}) {
        const PixelRect area = LegendArea(curves, kSide, kSide);
        EXPECT_EQ(area.bottom, kSide);
        for (int line = 0; line < curves; ++line) {
            const int top = LegendLineTop(line, curves, kSide);
            EXPECT_TRUE(Holds(area, {0, top, kSide, top + kLegendLineHeight})) << curves << " " << line;
        }
        EXPECT_LT(LegendLineTop(0, curves, kSide), LegendLineTop(curves - 1, curves, kSide) + 1);
    }
    EXPECT_EQ(LegendLineTop(0, 1, kSide), kSide - kExplanationMargin - kLegendLineHeight);
}

}  // namespace
