/*
 * Checks the arithmetic for showing the picture enlarged: the largest whole scale that fits a
 * screen, the step from one scale to the next, and the line width for a given picture side.
 */
#include <string>

#include <gtest/gtest.h>

#include "view_scale.h"

namespace {

TEST(LargestFittingScale, IsTheLargestWholeScaleThatFitsWithItsRoom)
{
    const struct {
        std::string name;
        // The room is taken off the available size before dividing by the picture's 500. With 1024
        // and 27 down, 997 is left, which holds one picture, while 1200 leaves 1173 and holds two.
        // A screen smaller than the picture still gives 1.
        int availableWidth, availableHeight, roomAcross, roomDown;
        int scale;
    } cases[] = {
        {"projector 1920 x 1080", 1920, 1080, 0, 0, 2},
        {"exactly two pictures high", 1000, 1000, 0, 0, 2},
        {"a pixel short of two", 999, 1200, 0, 0, 1},
        {"a frame's room taken", 1024, 1024, 8, 27, 1},
        {"4k screen, never above four", 3840, 2160, 8, 27, 4},
        {"smaller than the picture", 300, 200, 0, 0, 1},
        {"1280 x 1024 with a frame", 1280, 1024, 8, 27, 1},
        {"1600 x 1200 with a frame", 1600, 1200, 8, 27, 2},
    };
    for (const auto &c : cases)
        EXPECT_EQ(LargestFittingScale(500, 500, c.availableWidth, c.availableHeight, c.roomAcross,
                                      c.roomDown),
                  c.scale)
            << c.name;
}

TEST(SteppedScale, StepsOneUpOrDownWithinOneAndTheLargest)
{
    EXPECT_EQ(SteppedScale(1, 1, 4), 2);
    EXPECT_EQ(SteppedScale(4, 1, 4), 4);
    EXPECT_EQ(SteppedScale(3, -1, 4), 2);
    EXPECT_EQ(SteppedScale(1, -1, 4), 1);
    EXPECT_EQ(SteppedScale(2, 1, 2), 2);   // the screen holds no more
    EXPECT_EQ(SteppedScale(3, 1, 2), 2);   // a smaller screen now: back to what fits
    // Even a largest scale of 0 gives 1, so the result stays usable as a scale.
    EXPECT_EQ(SteppedScale(1, 1, 0), 1);
}

TEST(SmoothLineWidth, IsTwoPixelsUpTo800ThenA400thOfTheSide)
{
    // The two parts of the rule meet without a jump, as 800 / 400 is 2. Beyond that 1080 gives
    // 2.7.
    const struct {
        int side;
        double width;
    } cases[] = {{300, 2.0}, {500, 2.0}, {800, 2.0}, {1080, 2.7}, {2000, 5.0}, {2160, 5.4}};
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(SmoothLineWidth(c.side), c.width) << c.side;
}

}  // namespace
