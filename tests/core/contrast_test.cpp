/*
 * Checks ContrastRatio against known values, then uses it as the measure for two further checks:
 * that ReadableGrey stops at the right grey, and that the curves' colours are legible and stay
 * apart.
 */
#include <cstdlib>

#include <gtest/gtest.h>

#include "contrast.h"

namespace {

TEST(ContrastRatio, KnownPairs)
{
    const struct {
        Rgb8 a, b;
        double ratio;
    } cases[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {0, 0, 0}, 21.0},  // either order
        {{119, 119, 119}, {119, 119, 119}, 1.0},
        {{118, 118, 118}, {255, 255, 255}, 4.54},  // the lightest grey text on white
        {{190, 190, 190}, {239, 239, 239}, 1.61},  // a greyed field's default disabled text
        {{255, 0, 0}, {255, 255, 255}, 4.0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.a.red << "," << c.a.green << "," << c.a.blue);
        // The expected ratios are written to two decimals at most, hence the tolerance.
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

// Tests the limit from both sides: the grey reaches the ratio and the next lighter one misses it.
// On white at 4.5 that is 118, with 4.54, while 119 gives about 4.48.
TEST(ReadableGrey, IsTheLightestGreyThatReachesTheRatio)
{
    for (const Rgb8 background : {Rgb8{239, 239, 239}, Rgb8{255, 255, 255}, Rgb8{200, 220, 240}}) {
        for (const double ratio : {4.5, 6.0}) {
            SCOPED_TRACE(testing::Message() << background.red << " " << ratio);
            const Rgb8 grey = ReadableGrey(background, ratio);
            EXPECT_EQ(grey.red, grey.green);
            EXPECT_EQ(grey.green, grey.blue);
            EXPECT_GE(ContrastRatio(grey, background), ratio);
            const Rgb8 lighter{grey.red + 1, grey.red + 1, grey.red + 1};
            EXPECT_LT(ContrastRatio(lighter, background), ratio);
        }
    }
    // Black itself reaches only about 1.4 here, so the loop's checks could not hold; the result
    // must still be 0.
    const Rgb8 black = ReadableGrey({40, 40, 40}, 4.5);  // nothing but black is dark enough
    EXPECT_EQ(black.red, 0);
}

}  // namespace

#include "scene_design.h"

namespace {

Rgb8 Rgb8Of(DesignColor color)
{
    return {color.red, color.green, color.blue};
}

// The curves' colours read on white and on a projector's washed-out white,
// begin with the trace's black, and none is a colour the picture draws with.
TEST(CurveColors, ReachThreeToOneOnWhiteAndDifferFromThePicturesOwn)
{
    ASSERT_GE(kCurveColorCount, 5);
    EXPECT_EQ(Rgb(kCurveColors[0]), Rgb(kTraceColor));
    // The trace's colour is absent because curve 0 must equal it.
    const DesignColor pictures[] = {kFixedCircleColor, kStartWheelColor, kRollingWheelColor,
                                    {255, 255, 255}};
    for (int i = 0; i < kCurveColorCount; ++i) {
        const Rgb8 color = Rgb8Of(kCurveColors[i]);
        SCOPED_TRACE(testing::Message() << color.red << "," << color.green << "," << color.blue);
        EXPECT_GE(ContrastRatio(color, {255, 255, 255}), 3.0);
        // This background has a luminance of about 0.83, so a colour at exactly 3.0 on white comes
        // to about 2.5 here.
        EXPECT_GE(ContrastRatio(color, {235, 235, 225}), 2.5) << "a projector's white";
        for (const DesignColor &own : pictures)
            EXPECT_NE(Rgb(kCurveColors[i]), Rgb(own));
        for (int j = 0; j < i; ++j) {
            const DesignColor a = kCurveColors[i], b = kCurveColors[j];
            // The sum of the channel differences: black and (30, 30, 30) are 90 apart and just
            // pass.
            const int distance = std::abs(a.red - b.red) + std::abs(a.green - b.green)
                                 + std::abs(a.blue - b.blue);
            EXPECT_GE(distance, 90) << "too close to colour " << j;
        }
    }
}

}  // namespace
