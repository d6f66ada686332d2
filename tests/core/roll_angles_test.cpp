/*
 * Checks the angles reported for a rolling wheel, in degrees, and the text that presents them.
 * StepTurnsOf gives the turn of one step and AnglesAfter scales it by a step count; the results
 * are held against arithmetic first and then against points really moved by RollMatrix. The turn
 * ratio links the wheel's angle to the centre's throughout, and the last two tests take plain
 * numbers to the strings shown. The rolling tests share one table of radii and sides.
 */
#include <cmath>
#include <numbers>
#include <string>

#include <gtest/gtest.h>

#include "panel_commands.h"
#include "plane_transforms.h"
#include "roll_angles.h"

namespace {

struct Roll {
    double R, r;
    bool inside;
};

const Roll kRolls[] = {
    {3, 1, true},     // the deltoid: the wheel twice round against the centre
    {3, 1, false},    // the nephroid's kin: four turns with it
    {5, 2, true},     // R / r not whole
    {2.5, 1, false},
    {3, 0.7, true},
    {1, 2, true},     // a wheel larger than the circle
};

// The angle of v from the x axis, carried on from the last angle so that it
// grows past a whole turn as the roll goes on.
double Unwrapped(double last, double dx, double dy)
{
    const double turn = 2 * std::numbers::pi;
    const double a = std::atan2(dy, dx);
    // Adds the number of whole turns that brings a nearest to last: from 3.1, a raw -3.1 gives
    // round(6.2 / 6.283) = 1 and so 3.183. This holds only while the angle changes by less than
    // half a turn between calls.
    return a + turn * std::round((last - a) / turn);
}

TEST(RollAngles, AreTheStepTimesTheFramesAsTheClosedFormGivesThem)
{
    for (const Roll &roll : kRolls) {
        SCOPED_TRACE(testing::Message() << "R " << roll.R << " r " << roll.r
                                        << (roll.inside ? " inside" : " outside"));
        const StepTurns step = StepTurnsOf(roll.R, roll.r, kStepLength, roll.inside);
        const int frames = FrameCount(roll.R, roll.r);
        const double ratio = TurnRatio(roll.R, roll.r, roll.inside);
        for (int steps : {0, 1, 7, frames / 2, frames}) {
            const RollAngles angles = AnglesAfter(steps, step);
            // The contact point moves 2 pi / 100 a step, the sense the angles take.
            const double centre = 360.0 * steps / (kStepsPerUnitRadius * roll.R);
            // With R 3, 7 steps turn the centre 360 * 7 / 300 = 8.4 degrees, and the wheel -16.8
            // when r is 1 inside. The tolerance is absolute near zero and grows with the angle.
            EXPECT_NEAR(angles.centre, centre, 1e-9 * (1 + std::fabs(centre))) << steps;
            EXPECT_NEAR(angles.wheel, ratio * centre, 1e-9 * (1 + std::fabs(ratio * centre)))
                << steps;
        }
    }
}

TEST(RollAngles, FollowTheWheelAsTheRollsMatrixMovesIt)
{
    for (const Roll &roll : kRolls) {
        SCOPED_TRACE(testing::Message() << "R " << roll.R << " r " << roll.r
                                        << (roll.inside ? " inside" : " outside"));
        const TVec3 origin{0, 0, 1};
        // For R 1 and r 2 inside this is -1, so the centre starts on the negative x axis.
        const double offset = roll.inside ? roll.R - roll.r : roll.R + roll.r;
        TVec3 centre{offset, 0, 1};
        // The rim point starts opposite the contact point: for R 3 and r 1, at x = 1 inside and x
        // = 5 outside, with contact at x = 3.
        TVec3 rim{offset + (roll.inside ? -roll.r : roll.r), 0, 1};
        // Starting angles are not always zero (inside, the rim's is pi), so the comparisons below
        // measure from them.
        const double rim0 = std::atan2(rim.y - centre.y, rim.x - centre.x);
        const double centre0 = std::atan2(centre.y, centre.x);
        double centreAngle = centre0, rimAngle = rim0;
        const StepTurns step = StepTurnsOf(roll.R, roll.r, kStepLength, roll.inside);
        const int frames = FrameCount(roll.R, roll.r);
        for (int steps = 1; steps <= frames; ++steps) {
            // The matrix depends on where the centre is now, so it is built anew each step before
            // the centre moves, and the same one then moves both points.
            const TMat3 m = TPlaneTransforms::RollMatrix(origin, centre, roll.R, roll.r,
                                                         kStepLength, roll.inside);
            centre = TPlaneTransforms::ApplyMatrix(centre, m);
            rim = TPlaneTransforms::ApplyMatrix(rim, m);
            centreAngle = Unwrapped(centreAngle, centre.x, centre.y);
            rimAngle = Unwrapped(rimAngle, rim.x - centre.x, rim.y - centre.y);
            // Only some steps are compared, but the skip comes after the unwrapping, which has to
            // see every step to keep count of whole turns.
            if (steps % 37 != 0 && steps != frames)
                continue;
            const RollAngles angles = AnglesAfter(steps, step);
            // The centre goes round clockwise with y up: the angles' positive sense.
            EXPECT_NEAR(angles.centre, -(centreAngle - centre0) * 180 / std::numbers::pi, 1e-6) << steps;
            EXPECT_NEAR(angles.wheel, -(rimAngle - rim0) * 180 / std::numbers::pi, 1e-6) << steps;
        }
    }
}

TEST(RollAngles, TheRatioIsTheWheelsTurnsForEachTurnOfItsCentre)
{
    const struct {
        Roll roll;
        double ratio;
    } cases[] = {
        {{3, 1, true}, -2}, {{3, 1, false}, 4}, {{5, 2, true}, -1.5}, {{1, 2, true}, 0.5},
        {{3, 3, true}, 0},  {{3, 0, true}, 0},
    };
    for (const auto &c : cases) {
        // The expected ratio is 1 - R / r inside and 1 + R / r outside: 1 - 5 / 2 = -1.5. Equal
        // radii inside give 0, and a zero r is expected to give 0 too.
        EXPECT_DOUBLE_EQ(TurnRatio(c.roll.R, c.roll.r, c.roll.inside), c.ratio)
            << c.roll.R << " " << c.roll.r << " " << c.roll.inside;
        if (c.roll.r == 0)
            continue;
        const StepTurns step = StepTurnsOf(c.roll.R, c.roll.r, kStepLength, c.roll.inside);
        EXPECT_NEAR(step.wheel, c.ratio * step.centre, 1e-15);
    }
}

TEST(RollAngles, AreWrittenToATenthOfADegreeWithTheMinusSign)
{
    const struct {
        double value;
        const char *angle, *ratio;
    } cases[] = {
        {0, "0", "0"},
        {360, "360", "360"},
        {-1.2000000000000002, "\u22121.2", "\u22121.2"},
        {2.3999999999999999, "2.4", "2.4"},
        {359.99999999, "360", "360"},
        {-0.04, "0", "\u22120.04"},
        {3.2857142857, "3.3", "3.29"},
        {-1.5, "\u22121.5", "\u22121.5"},
        {12345.678, "12345.7", "12345.68"},
    };
    // Rounding comes before the sign and the trailing zeros are settled: -0.04 is a bare 0 to one
    // decimal but keeps its minus to two, and 359.99999999 becomes 360 with no decimals.
    for (const auto &c : cases) {
        EXPECT_EQ(AngleText(c.value), c.angle) << c.value;
        EXPECT_EQ(RatioText(c.value), c.ratio) << c.value;
    }
}

TEST(RollAngles, TheReadoutSaysTheWholeTurnsInWordsWhereThereAreWords)
{
    const struct {
        double centre, wheel, ratio;
        const char *readout;
    } cases[] = {
        {0, 0, -2, "centre 0°, wheel 0°: not yet a whole turn (ratio \u22122)"},
        {180, -359.9999999999, -2, "centre 180°, wheel \u2212360°: it turned once (ratio \u22122)"},
        {360, -720, -2, "centre 360°, wheel \u2212720°: it turned twice (ratio \u22122)"},
        {360, 1440, 4, "centre 360°, wheel 1440°: it turned four times (ratio 4)"},
        {1080, -3960, -3.6666666, "centre 1080°, wheel \u22123960°: it turned 11 times (ratio \u22123.67)"},
    };
    // Turns are counted from the wheel's angle whatever its sign, and a hair short of 360 still
    // counts as one; -3960 / 360 gives 11, written in digits.
    for (const auto &c : cases)
        EXPECT_EQ(AnglesReadout({c.centre, c.wheel}, c.ratio), c.readout);
}

}  // namespace
