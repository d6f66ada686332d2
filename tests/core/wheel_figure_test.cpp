/*
 * Checks where the wheel and its traced point are placed, and that drawing the wheel twice
 * restores the picture. The SceneTest cases work on the fixture's scene and draw, setting what
 * they need before the call; the TracedPoint case needs only points.
 */
#include <gtest/gtest.h>

#include "design_colors.h"
#include "picture_probe.h"
#include "scene_fixture.h"
#include "wheel_figure.h"

namespace {

using probe::BoundsOf;
using probe::Pixels;

TEST_F(SceneTest, TheStartPositionTouchesTheFixedCircleAtR)
{
    const struct {
        bool inside;
        // The circles touch at x = 3. Inside, the centre is at 3 - 1 = 2 and the rim point at 1;
        // outside they are at 3 + 1 = 4 and 5. The rim point thus starts on the side away from the
        // contact.
        TVec3 center, rim;
    } cases[] = {
        {true, {2, 0, 1}, {1, 0, 1}},
        {false, {4, 0, 1}, {5, 0, 1}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.inside ? "inside" : "outside");
        scene.Inside = c.inside;
        scene.FixedRadius = 3, scene.WheelRadius = 1;
        PlaceWheelAtStart(scene, draw);
        EXPECT_EQ(scene.WheelCenter, c.center);
        EXPECT_EQ(draw.RimPoint, c.rim);
    }
}

TEST_F(SceneTest, OutsideTheWheelTouchesTheFixedCircleFromOutside)
{
    scene.Inside = false;
    CircleDraw(scene, draw, StartupTexts());
    EXPECT_EQ(scene.WheelCenter, (TVec3{4, 0, 1}));
    EXPECT_EQ(draw.RimPoint, (TVec3{5, 0, 1}));
    EXPECT_EQ(BoundsOf(draw.Picture(), probe::kGreen).left, 375);
}

TEST_F(SceneTest, TheWheelDrawnTwiceInNotXorModeLeavesNoTrace)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    // NotXor inverts the exclusive or of pen and picture, so the same pen applied again undoes it:
    // bits 1 and 0 give 0, then 0 and 0 give 1 again. Pen and position must be the same both
    // times.
    draw.Picture().SetPenMode(PenMode::NotXor);
    draw.PenRed = 0, draw.PenGreen = 0, draw.PenBlue = 160;
    DrawWheel(draw, {1.5, 0.25, 1}, {1.5, 1.25, 1});
    // Without this check a DrawWheel that drew nothing would pass.
    EXPECT_NE(Pixels(draw.Picture()), before);
    DrawWheel(draw, {1.5, 0.25, 1}, {1.5, 1.25, 1});
    EXPECT_EQ(Pixels(draw.Picture()), before);
}

TEST(TracedPoint, LiesOnTheRayFromTheCentreThroughTheRimPoint)
{
    const TVec3 c{0.3, -1.7, 1}, p{1.1, -2.3, 1};  // radius 1
    const struct {
        // Measured in wheel radii from the centre: 0.5 goes half of (0.8, -0.6) from c and reaches
        // (0.7, -2.0).
        double distance;
        TVec3 expected;
    } cases[] = {
        {1, p},  // the rim point itself, bit for bit
        {0, c},
        {0.5, {0.7, -2.0, 1}},
        {2, {1.9, -2.9, 1}},
    };
    for (const auto &k : cases) {
        SCOPED_TRACE(k.distance);
        const TVec3 traced = TracedPoint(c, p, k.distance);
        // Compared exactly, since going from c by the full difference could round to a value
        // slightly off p. The other distances allow for rounding.
        if (k.distance == 1) {
            EXPECT_EQ(traced, p);
        } else {
            EXPECT_NEAR(traced.x, k.expected.x, 1e-15);
            EXPECT_NEAR(traced.y, k.expected.y, 1e-15);
        }
    }
}

}  // namespace
