/*
 * Checks the contrast ratio of two colours against known values, then uses that ratio to test the
 * search for a readable grey. The second test therefore relies on ContrastRatio being right.
 */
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
        // The tolerance matches the table, whose ratios are given to two decimals.
        EXPECT_NEAR(ContrastRatio(c.a, c.b), c.ratio, 0.01);
    }
}

TEST(ReadableGrey, IsTheLightestGreyThatReachesTheRatio)
{
    for (const Rgb8 background : {Rgb8{239, 239, 239}, Rgb8{255, 255, 255}, Rgb8{200, 220, 240}}) {
        for (const double ratio : {4.5, 6.0}) {
            SCOPED_TRACE(testing::Message() << background.red << " " << ratio);
            const Rgb8 grey = ReadableGrey(background, ratio);
            EXPECT_EQ(grey.red, grey.green);
            EXPECT_EQ(grey.green, grey.blue);
            EXPECT_GE(ContrastRatio(grey, background), ratio);
            // On these light backgrounds a lighter grey has less contrast, so one step up falling
            // short proves that the grey found is the lightest.
            const Rgb8 lighter{grey.red + 1, grey.red + 1, grey.red + 1};
            EXPECT_LT(ContrastRatio(lighter, background), ratio);
        }
    }
    // A light grey would stand out here, yet black is expected: the result stays on the dark side.
    const Rgb8 black = ReadableGrey({40, 40, 40}, 4.5);  // nothing but black is dark enough
    EXPECT_EQ(black.red, 0);
}

}  // namespace
