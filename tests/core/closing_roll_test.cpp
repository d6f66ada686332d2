#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "closing_roll.h"
#include "decimal_text.h"
#include "fault_expectation.h"
#include "panel_commands.h"
#include "scene_fixture.h"
#include "wheel_figure.h"

namespace {

TEST(ClosingFrames, AreOneHundredTimesTheLeastCommonMultipleOfTheWrittenRadii)
{
    const struct {
        const char *R, *r;
        int frames;
        bool closes;
    } cases[] = {
        {"3", "1", 300, true},             // as Start
        {"5", "2", 1000, true},            // the centre twice round
        {"2.5", "1", 500, true},
        {"6", "2", 600, true},             // Start shows half of it: 300
        {"7", "3", 2100, true},
        {"1", "0.5", 100, true},           // fewer frames than Start's 200
        {"0.3", "0.2", 60, true},          // not lcm(3, 2) / 10 of the doubles
        {"0.1", "0.15", 30, true},
        {"3", "0.7", 2100, true},
        {"2.50", "1.0", 500, true},        // trailing zeros
        {"25e-1", "10E-1", 500, true},     // exponents
        {" +5", "2.", 1000, true},         // spaces, sign, trailing point
        {".5", "0.2", 100, true},          // lcm 1
        {"0.001", "0.002", 1, true},       // 0.2 frames, rounded up
        {"1e-30", "3e-30", 1, true},
        {"1.5", "1e-25", 150, true},       // scales far apart
        {"1e-25", "1.5", 150, true},
        {"1000", "1", 100000, true},       // the bound itself
        {"1000", "999", 100000, false},    // 99,900,000
        {"1000.1", "1", 100000, false},
        {"1e300", "1", 100000, false},
        {"9999999999999999999", "9999999999999999998", 100000, false},
        {"1.00000000000000000001", "1", 100000, false},  // beyond 19 digits
        {"-5", "-2", 1000, true},          // Start rolls two negative radii too
        {"-5", "2", 0, true},              // Start shows no frame
        {"5", "-2", 0, true},
        {"0", "1", 0, true},
        {"", "1", 0, true},                // before any Setting
        {"5", "0", 0, true},
        {"-0", "0.000", 0, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.R) + ", " + c.r);
        const ClosingRoll closing = ClosingFrames(c.R, c.r);
        EXPECT_EQ(closing.frames, c.frames);
        EXPECT_EQ(closing.closes, c.closes);
    }
}

TEST(ClosingFrames, MalformedRadiusFaultsAsReadingItDoes)
{
    EXPECT_FAULT(ClosingFrames("2,5", "1"), MalformedNumber("2,5"));
    EXPECT_FAULT(ClosingFrames("3", "1..5"), MalformedNumber("1..5"));
}

double Distance(TVec3 a, TVec3 b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The rolled positions themselves: after the closing count of steps the
// rim point is back at its start, and at no step before.
TEST_F(SceneTest, TheRimPointComesBackFirstAfterTheClosingFrames)
{
    const struct {
        bool inside;
        const char *R, *r;
    } cases[] = {
        {true, "5", "2"}, {false, "5", "2"}, {true, "2.5", "1"},
        {true, "3", "0.7"}, {false, "1", "1.5"}, {true, "0.3", "0.2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.inside ? "inside " : "outside ") + c.R + ", " + c.r);
        scene.Inside = c.inside;
        PanelTexts texts = StartupTexts();
        texts.fixedRadius = c.R;
        texts.wheelRadius = c.r;
        CircleDraw(scene, draw, texts);
        PrepareRoll(scene, draw, texts);
        const TVec3 start = draw.RimPoint;
        const int frames = ClosingFrames(c.R, c.r).frames;
        const double radius = ReadDecimal(c.r);
        for (int step = 1; step <= frames; ++step) {
            DrawFrameAndStep(scene, draw);
            DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
            MoveToNextStep(scene, draw);
            if (step < frames) {
                ASSERT_GT(Distance(draw.RimPoint, start), 1e-3 * radius) << "back after " << step;
            }
        }
        EXPECT_LT(Distance(draw.RimPoint, start), 1e-9) << "not back after " << frames;
    }
}

}  // namespace
