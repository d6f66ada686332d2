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

// The figure's area holds every point of it with the dot's and a wide
// line's reach; moving it shows both places, and the readout's band apart,
// only when its text changed.
TEST(AngleOverlay, ShowsItsFigureOnlyWhileShownAndTellsWhereItLay)
{
    AngleOverlay angles(kSide, kSide);
    const AngleOverlay::Changed hidden = angles.Show(FigureAt(350, 250));
    EXPECT_TRUE(hidden.lines.Empty() && hidden.readout.Empty()) << "off: nothing to show";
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
    EXPECT_TRUE(Holds(moved.lines, lines));
    EXPECT_TRUE(Holds(moved.lines, AngleOverlay::AreaOf(FigureAt(250, 350), kSide, kSide)));
    EXPECT_TRUE(moved.readout.Empty()) << "the same readout";
    EXPECT_EQ(angles.Drawn()->wheelCentre, (PixelPoint{250, 350}));
    AngleFigure turned = FigureAt(250, 350);
    turned.readout = "centre 1.2°";
    moved = angles.Show(turned);
    EXPECT_EQ(moved.readout, ReadoutArea(kSide));

    EXPECT_EQ(angles.SetShown(false),
              AngleOverlay::AreaOf(turned, kSide, kSide).Union(ReadoutArea(kSide)));
    EXPECT_EQ(angles.Drawn(), nullptr);
    angles.SetShown(true);
    EXPECT_FALSE(angles.Forget().Empty());
    EXPECT_EQ(angles.Drawn(), nullptr);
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
