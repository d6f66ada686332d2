/*
 * Checks what the panel's commands leave behind: window fields, drawn pixels, pen state and the
 * list of vector items. CircleDraw, called Setting in the comments here, reads the field texts,
 * draws the fixed circle in red and the wheel in green, and keeps R in the scene. Roll, called
 * Start, takes R from there, so tests that want frames run CircleDraw first. Nested commands share
 * one scene, surface and tick source. The ticks.during callback runs inside a frame's wait, which
 * lets a test look at a standing frame or run another command in the middle of a roll.
 */
#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "decimal_text.h"
#include "design_colors.h"
#include "fault_expectation.h"
#include "picture_probe.h"
#include "scene_fixture.h"
#include "small_stack.h"
#include "wheel_figure.h"

namespace {

using probe::BoundsOf;
using probe::Pixels;

TEST_F(SceneTest, SetY2DerivesTheTopEdgeForSquarePixels)
{
    const struct {
        const char *x1, *x2, *y1, *y2Text;
    } cases[] = {
        {"-6", "6", "-6", "6.00"},   {"0", "10", "-2.5", "7.50"},
        {"1", "0", "0", "-1.00"},    {"0", "0.125", "7", "7.13"},
        {"0", "0.001", "-0.002", "-0.00"}, {"0", "0.004", "0", "0.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x1 + std::string(" ") + c.x2 + " " + c.y1);
        PanelTexts texts = StartupTexts();
        texts.x1 = c.x1, texts.x2 = c.x2, texts.y1 = c.y1;
        EXPECT_EQ(SetY2(draw, texts, 500, 500), c.y2Text);
        EXPECT_EQ(draw.X1, ReadDecimal(c.x1));
        EXPECT_EQ(draw.X2, ReadDecimal(c.x2));
        EXPECT_EQ(draw.Y1, ReadDecimal(c.y1));
    }
}

TEST_F(SceneTest, SetY2UsesTheClientSizeAndFaultsOnAnEmptyOne)
{
    EXPECT_EQ(SetY2(draw, StartupTexts(), 600, 300), "0.00");  // 300 * 12 / 600 - 6
    EXPECT_EQ(draw.Y2, 0);

    const struct {
        int width, height;
        FaultKind kind;
    } cases[] = {
        {0, 500, FaultKind::DivisionByZero},
        {0, 0, FaultKind::InvalidOperation},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        // 99 is a marker that must survive the fault. With width 0 the quotient is 500 * 11 / 0, a
        // division by zero; with both sizes 0 it is 0 / 0, which counts as an invalid operation
        // instead.
        draw.Y2 = 99;
        PanelTexts texts = StartupTexts();
        texts.x1 = "-5";
        EXPECT_FAULT(SetY2(draw, texts, c.width, c.height), c.kind);
        EXPECT_EQ(draw.X1, -5);  // stored before the fault
        EXPECT_EQ(draw.Y2, 99);
    }
}

// The fields are read in order and each is stored as soon as it is read, so a fault on x2 comes
// after X1 has changed. 1e400 lies beyond the largest double, about 1.8e308; X2 keeps the marker 7
// because the fault comes before its assignment.
TEST_F(SceneTest, AFieldFaultKeepsItsTargetAndTheFieldsReadBefore)
{
    PanelTexts texts = StartupTexts();
    texts.x1 = "1", texts.x2 = "1e400";
    draw.X2 = 7;
    EXPECT_FAULT(SetY2(draw, texts, 500, 500), FaultKind::Overflow);
    EXPECT_EQ(draw.X1, 1);
    EXPECT_EQ(draw.X2, 7);
    texts.x2 = "2,5";
    EXPECT_FAULT(SetY2(draw, texts, 500, 500), MalformedNumber("2,5"));
    EXPECT_EQ(draw.X2, 7);
}

TEST_F(SceneTest, CommandsReadTheTopEdgeBackFromItsRoundedText)
{
    PanelTexts texts = StartupTexts();
    texts.x1 = "0", texts.x2 = "0.125", texts.y1 = "7";
    texts.y2 = SetY2(draw, texts, 500, 500);
    EXPECT_EQ(texts.y2, "7.13");
    ReadViewport(draw, texts);
    EXPECT_EQ(draw.Y2, 7.13);
    // 7.0625 is halfway between 7 and 7.125, so the unrounded edge puts it near row 250. With 7.13
    // it is only 0.0625 / 0.13 of the way up, near row 260.
    const int rowFromText = draw.YPix(7.0625);
    draw.SetWindow(0, 0.125, 7, 7.125);  // the unrounded top edge
    EXPECT_NE(draw.YPix(7.0625), rowFromText);
}

// One unit is 500 / 12 = 41.67 pixels and the origin is pixel 250. With R = 3 and r = 1 the
// wheel's centre is at x = 2, column 333; the wheel spans x = 1 to 3, columns 292 to 375, and the
// red circle spans 125 to 375. The rim point starts at x = 1, opposite the contact at x = 3.
TEST_F(SceneTest, SettingDrawsTheStartSceneAsWorkedOut)
{
    CircleDraw(scene, draw, StartupTexts());
    const RasterCanvas &picture = draw.Picture();
    EXPECT_EQ(scene.FixedRadius, 3);
    EXPECT_EQ(scene.WheelRadius, 1);
    EXPECT_EQ(scene.WheelCenter, (TVec3{2, 0, 1}));
    EXPECT_EQ(draw.RimPoint, (TVec3{1, 0, 1}));
    // The wheel's box, and the upright diameter starting on row 292.
    EXPECT_EQ(BoundsOf(picture, probe::kGreen), (PixelRect{292, 208, 375, 293}));
    EXPECT_EQ(BoundsOf(picture, probe::kRed).left, 125);
    EXPECT_EQ(BoundsOf(picture, probe::kRed).top, 125);
    // On the right the green wheel touches the red circle, so the red extent there depends on the
    // overdrawing; the other three sides do not.
    EXPECT_EQ(BoundsOf(picture, probe::kRed).bottom, 375);
    // The diameters: (292, 250) to (375, 250) and (333, 292) to (333, 208).
    for (int x = 292; x < 375; ++x)
        ASSERT_EQ(picture.Pixel(x, 250), probe::kGreen) << x;
    for (int y = 209; y <= 292; ++y)
        ASSERT_EQ(picture.Pixel(333, y), probe::kGreen) << y;
    EXPECT_EQ(picture.Pixel(250, 250), probe::kWhite);
    EXPECT_EQ(draw.PenGreen, 200);
    EXPECT_EQ(draw.Picture().Mode(), PenMode::Copy);
    // The form's pen mode is a field apart from the canvas's mode: it reads NotXor here while the
    // canvas is still in Copy.
    EXPECT_EQ(draw.FormPenMode, PenMode::NotXor);

    const auto first = Pixels(picture);
    CircleDraw(scene, draw, StartupTexts());
    EXPECT_EQ(Pixels(picture), first) << "Setting twice gives the same picture";
}

// A Start leaves the canvas in NotXor and Setting draws in the mode it finds. NotXor stores the
// complement of pen xor pixel: on white that is the pen's colour, and the same stroke again gives
// white, as where the two diameters cross. Green (0, 200, 0) over red (255, 0, 0) gives (0, 55,
// 255).
TEST_F(SceneTest, AfterAStartSettingDrawsInNotXorMode)
{
    CircleDraw(scene, draw, StartupTexts());
    Roll(scene, draw, StartupTexts(), ticks);
    CircleDraw(scene, draw, StartupTexts());
    const RasterCanvas &picture = draw.Picture();
    EXPECT_EQ(picture.Pixel(333, 250), probe::kWhite) << "two green strokes cross";
    EXPECT_EQ(picture.Pixel(300, 250), probe::kGreen);
    EXPECT_EQ(picture.Pixel(374, 249), RasterCanvas::Rgb(0, 55, 255)) << "red under green";
}

TEST(StepLength, IsMinusTwoPiOverOneHundred)
{
    EXPECT_EQ(kStepLength, -0.06283185307179587);
}

// The count is 100 * R / r cut toward zero: 300 / 7 = 42.86 gives 42, and 100 / 200 = 0.5 gives 0.
// A ratio of 3e7 would need 3e9 frames, above the 32-bit limit of 2147483647, and faults instead
// of wrapping.
TEST(FrameCount, TruncatesOneHundredTimesTheRatio)
{
    const struct {
        double bigR, r;
        int frames;
    } cases[] = {
        {3, 1, 300}, {0, 1, 0}, {-3, 1, -300}, {1, 200, 0}, {3, 7, 42}, {-1, -3, 33},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.bigR << " / " << c.r);
        EXPECT_EQ(FrameCount(c.bigR, c.r), c.frames);
    }
    const struct {
        double bigR, r;
        FaultKind kind;
    } faults[] = {
        {3, 0, FaultKind::DivisionByZero},
        {0, 0, FaultKind::InvalidOperation},
        {3e7, 1, FaultKind::InvalidOperation},  // beyond 32 bits
    };
    for (const auto &f : faults) {
        SCOPED_TRACE(testing::Message() << f.bigR << " / " << f.r);
        EXPECT_FAULT(FrameCount(f.bigR, f.r), f.kind);
    }
}

// A frame is drawn, waited on, then erased by drawing it again in NotXor, so the picture differs
// from the earlier one during each wait and matches it at the end. A step turns the centre by
// 0.0628 / 3 radians, or 1.2 degrees, and 300 steps make a full circle.
TEST_F(SceneTest, StartRollsOnceRoundAndLeavesThePictureAsFound)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    int framesShown = 0;
    ticks.during = [&](int) { framesShown += Pixels(draw.Picture()) != before ? 1 : 0; };
    Roll(scene, draw, StartupTexts(), ticks);
    EXPECT_EQ(ticks.ticks, 300);
    EXPECT_EQ(framesShown, 300);
    EXPECT_EQ(Pixels(draw.Picture()), before);
    EXPECT_EQ(draw.Picture().Mode(), PenMode::NotXor);
    EXPECT_NEAR(scene.WheelCenter.x, 2, 1e-9);  // once round the origin
    EXPECT_NEAR(scene.WheelCenter.y, 0, 1e-9);
}

TEST_F(SceneTest, StartsPreparationPlacesTheWheelInDarkBlueAndDrawsNothing)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    // CircleDraw has already left the expected values in both points; zeroing them makes the
    // checks below depend on PrepareRoll placing the wheel itself.
    scene.WheelCenter = draw.RimPoint = TVec3{};
    EXPECT_EQ(PrepareRoll(scene, draw, StartupTexts()), 300);
    EXPECT_EQ(scene.WheelCenter, (TVec3{2, 0, 1}));
    EXPECT_EQ(draw.RimPoint, (TVec3{1, 0, 1}));
    EXPECT_EQ(scene.StepLength, kStepLength);
    EXPECT_EQ(RasterCanvas::Rgb(draw.PenRed, draw.PenGreen, draw.PenBlue), probe::kDarkBlue);
    EXPECT_EQ(draw.Picture().Mode(), PenMode::NotXor);
    EXPECT_EQ(Pixels(draw.Picture()), before);
    EXPECT_EQ(ticks.ticks, 0);
}

// The comparison is exact, so 300 calls of one frame must do the same floating-point steps as one
// run. That holds only while RollFrames keeps its progress in scene and draw, not in locals, and
// while Roll places the wheel anew before its first frame.
TEST_F(SceneTest, TheFrameLoopRunInPiecesEndsWhereOneRunEnds)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    const int frames = PrepareRoll(scene, draw, StartupTexts());
    for (int frame = 0; frame < frames; ++frame)
        RollFrames(scene, draw, 1, ticks);
    const TVec3 center = scene.WheelCenter, rim = draw.RimPoint;
    EXPECT_EQ(ticks.ticks, 300);
    EXPECT_EQ(Pixels(draw.Picture()), before);

    Roll(scene, draw, StartupTexts(), ticks);
    EXPECT_EQ(scene.WheelCenter, center);
    EXPECT_EQ(draw.RimPoint, rim);
}

// Before a Setting the count is 100 * 0 / 1 = 0. With R = 3 and r = -1 it is -300, and a negative
// count shows no frame rather than faulting.
TEST_F(SceneTest, StartBeforeAnySettingShowsNoFrame)
{
    Roll(scene, draw, StartupTexts(), ticks);  // R is still 0
    EXPECT_EQ(ticks.ticks, 0);
    PanelTexts texts = StartupTexts();
    CircleDraw(scene, draw, texts);
    texts.wheelRadius = "-1";  // n < 0
    Roll(scene, draw, texts, ticks);
    EXPECT_EQ(ticks.ticks, 0);
}

TEST_F(SceneTest, ZeroWheelRadiusFaultsAfterThePlacingAndThePenMode)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    for (const char *bigR : {"3", "0"}) {
        SCOPED_TRACE(bigR);
        PanelTexts texts = StartupTexts();
        texts.fixedRadius = bigR;
        CircleDraw(scene, draw, texts);
        // Roll must set NotXor itself before it faults; without this reset the second pass would
        // find the mode already left by the first.
        draw.Picture().SetPenMode(PenMode::Copy);
        texts.wheelRadius = "0";
        EXPECT_FAULT(Roll(scene, draw, texts, ticks),
                     bigR[0] == '0' ? FaultKind::InvalidOperation : FaultKind::DivisionByZero);
        // The centre lies R - r from the origin, so with r = 0 it stands at R: the wheel was
        // placed before the division faulted.
        EXPECT_EQ(scene.WheelCenter, (TVec3{ReadDecimal(bigR), 0, 1}));
        EXPECT_EQ(draw.Picture().Mode(), PenMode::NotXor);
        EXPECT_EQ(ticks.ticks, 0);
    }
}

// The closing roll is Start's with another length: R as written at the
// last Setting (not as the field stands), r as it stands, Start's faults.
TEST_F(SceneTest, RollUntilClosedIsStartWithTheClosingLength)
{
    // A step covers the same arc, 2 pi / 100, for every pair of radii here, so closing takes 100 *
    // lcm(R, r) frames: 100 * 10 for 5 and 2, 100 * 3 for 3 and 1, 100 * 5 for 2.5 and 1. A plain
    // Start with 5 and 2 would show 250.
    const struct {
        const char *R, *r;
        int frames;
        double centerX;  // back on the x axis, R - r from the origin
    } cases[] = {{"5", "2", 1000, 3}, {"3", "1", 300, 2}, {"2.5", "1", 500, 1.5}};
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.R) + ", " + c.r);
        PanelTexts texts = StartupTexts();
        texts.fixedRadius = c.R;
        CircleDraw(scene, draw, texts);
        const auto before = Pixels(draw.Picture());
        texts.fixedRadius = "7";  // not read: Setting's R stays
        texts.wheelRadius = c.r;
        int framesShown = 0;
        // The tick count runs on across rolls, so it has to restart for each case to be comparable
        // with that case's frames.
        ticks.ticks = 0;
        ticks.during = [&](int) { framesShown += Pixels(draw.Picture()) != before ? 1 : 0; };
        EXPECT_EQ(RollUntilClosed(scene, draw, texts, ticks).frames, c.frames);
        EXPECT_EQ(framesShown, c.frames);
        EXPECT_EQ(ticks.ticks, c.frames);
        EXPECT_EQ(Pixels(draw.Picture()), before);
        EXPECT_NEAR(scene.WheelCenter.x, c.centerX, 1e-9);
        EXPECT_NEAR(scene.WheelCenter.y, 0, 1e-9);
    }
    // The callback refers to before and framesShown, locals of the loop body that no longer exist
    // here; the next roll must not call it.
    ticks.during = nullptr;
    PanelTexts texts = StartupTexts();
    // lcm(1000.1, 0.001) = 1000.1: beyond the bound, which the roll stops at.
    texts.fixedRadius = "1000.1";
    texts.wheelRadius = "0.001";
    CircleDraw(scene, draw, texts);
    ticks.ticks = 0;
    // Closing would take 100 * 1000.1 = 100010 frames. The result reports the frames rolled and,
    // separately, that the curve does not close within them.
    const ClosingRoll bounded = RollUntilClosed(scene, draw, texts, ticks);
    EXPECT_EQ(bounded.frames, kClosingFramesBound);
    EXPECT_FALSE(bounded.closes);
    EXPECT_EQ(ticks.ticks, kClosingFramesBound);
    texts = StartupTexts();
    CircleDraw(scene, draw, texts);
    ticks.ticks = 0;
    texts.wheelRadius = "0";
    EXPECT_FAULT(RollUntilClosed(scene, draw, texts, ticks), FaultKind::DivisionByZero);
    texts.wheelRadius = "1,5";
    EXPECT_FAULT(RollUntilClosed(scene, draw, texts, ticks), MalformedNumber("1,5"));
    EXPECT_EQ(ticks.ticks, 0);  // a fault before the first frame
}

// The side flips while frame 120 stands on the picture. Its erase must still draw the same wheel
// and rim point, or strokes would stay behind; only the steps after it use the new side.
TEST_F(SceneTest, TheDirectionChangedDuringAStartTurnsTheRemainingFrames)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    // One entry for each frame, so rims[k] is the rim point after k steps. Fifty steps cover an
    // arc of pi, half the wheel's circumference, which brings the rim point from the far side to
    // the contact.
    std::vector<TVec3> rims;
    ticks.during = [&](int tick) {
        rims.push_back(draw.RimPoint);
        if (tick == 120)
            scene.Inside = !scene.Inside;
    };
    Roll(scene, draw, StartupTexts(), ticks);
    EXPECT_EQ(Pixels(draw.Picture()), before);
    // The centre keeps circling at distance 2; the rim point now turns with
    // the revolution, so it no longer comes back to (1, 0).
    EXPECT_NEAR(std::hypot(scene.WheelCenter.x, scene.WheelCenter.y), 2, 1e-9);
    EXPECT_GT(std::hypot(draw.RimPoint.x - 1, draw.RimPoint.y), 0.5);
    // Up to the change the rim point traced the three-cusped curve: a cusp
    // touches the fixed circle (distance 3) after 50 frames.
    EXPECT_NEAR(std::hypot(rims[50].x, rims[50].y), 3, 1e-9);
}

// The nested Setting clears the picture, returns the shared wheel to its start and leaves the
// shared pen green. The interrupted frame's erase therefore cancels the green wheel, and the later
// frames draw and erase in green. The frame count was fixed before the loop, so all 300 ticks
// still come.
TEST_F(SceneTest, SettingDuringAStartLeavesTheRedCircleAlone)
{
    CircleDraw(scene, draw, StartupTexts());
    ticks.during = [&](int tick) {
        if (tick == 40)
            CircleDraw(scene, draw, StartupTexts());
    };
    Roll(scene, draw, StartupTexts(), ticks);
    EXPECT_EQ(ticks.ticks, 300);
    EXPECT_TRUE(BoundsOf(draw.Picture(), probe::kGreen).Empty());
    EXPECT_TRUE(BoundsOf(draw.Picture(), probe::kDarkBlue).Empty());
    // The expected picture gets its own surface with the same size, window and pen mode, so a
    // leftover wheel pixel shows up as a difference.
    TDraw2DSurface redOnly;
    redOnly.Picture().SetSize(kImageWidth, kImageHeight);
    redOnly.ClearImage(255, 255, 255);
    redOnly.SetWindow(-6, 6, -6, 6);
    redOnly.Picture().SetPenMode(PenMode::NotXor);
    redOnly.Circle({0, 0, 1}, 3, kFixedCircleColor.red, kFixedCircleColor.green,
                   kFixedCircleColor.blue);
    EXPECT_EQ(Pixels(draw.Picture()), Pixels(redOnly.Picture()));
}

// The stop takes effect after the wait: frame 5 is still erased before the loop ends, so no wheel
// remains.
TEST_F(SceneTest, AStoppedTimerEndsTheStartWithThePictureAsFound)
{
    CircleDraw(scene, draw, StartupTexts());
    const auto before = Pixels(draw.Picture());
    ticks.during = [&](int tick) {
        if (tick == 5)
            ticks.running = false;
    };
    Roll(scene, draw, StartupTexts(), ticks);
    EXPECT_EQ(ticks.ticks, 5);
    EXPECT_EQ(Pixels(draw.Picture()), before);
}

// 100 * 3e8 is 3e10 frames, too many for 32 bits. The wide window lets Setting come through first:
// the radius is 75 pixels there, but would be 1.25e10 pixels in the start-up window.
TEST_F(SceneTest, AFrameCountBeyond32BitsFaults)
{
    PanelTexts texts = StartupTexts();
    texts.fixedRadius = "3e8";
    texts.x1 = "-1e9", texts.x2 = "1e9", texts.y1 = "-1e9", texts.y2 = "1e9";
    CircleDraw(scene, draw, texts);
    EXPECT_FAULT(Roll(scene, draw, texts, ticks), FaultKind::InvalidOperation);
    EXPECT_EQ(ticks.ticks, 0);
}

TEST_F(SceneTest, AStartThatTheStackCannotHoldIsRefused)
{
    PanelTexts texts = StartupTexts();
    texts.fixedRadius = "0.01";  // one frame per Start
    CircleDraw(scene, draw, texts);
    // Each Start runs inside the wait of the one before, until one is refused;
    // the refusal stops only the Start that threw it, as in the handler guard.
    int nested = 0;
    std::string refusal;
    ticks.during = [&](int) {
        if (!refusal.empty())
            return;
        try {
            ++nested;
            const int ticksBefore = ticks.ticks;
            Roll(scene, draw, texts, ticks);
            // A nested Start that returns must have waited at least once; one that showed no frame
            // would end the nesting without a refusal.
            EXPECT_GT(ticks.ticks, ticksBefore);
        } catch (const std::runtime_error &error) {
            refusal = error.what();
        }
    };
    // The stack is the reserve a Start has to leave free plus 2 MiB, so the nesting can use about
    // 2 MiB before it is refused.
    RunOnStackOf(kStackKeptFree + (std::size_t{2} << 20),
                 [&] { Roll(scene, draw, texts, ticks); });
    EXPECT_EQ(refusal, kTooDeepMessage);
    EXPECT_GT(nested, 100);
}

// The picture's vectors (vector_scene.h) as the commands draw them.
using Shape = VectorItem::Shape;

// The listed items drawn again, as drawn, on a white picture of the size.
RasterCanvas Replayed(const VectorScene &vectors, int width, int height)
{
    TDraw2DSurface replay;
    replay.Picture().SetSize(width, height);
    replay.ClearImage(255, 255, 255);
    RasterCanvas &canvas = replay.Picture();
    // List order matters, since a Copy stroke overwrites what lies below it, and each item brings
    // its own colour and mode because one list can mix Copy and NotXor.
    for (const VectorItem &item : vectors.Items()) {
        canvas.SetPenColor(item.color);
        canvas.SetPenMode(item.mode);
        const auto &[x1, y1, x2, y2] = item.drawn;
        if (item.shape == Shape::Line) {
            canvas.MoveTo(x1, y1);
            canvas.LineTo(x2, y2);
        } else {
            canvas.Ellipse(x1, y1, x2, y2);
        }
    }
    // The reference points into replay, which ends with this function; returning by value hands
    // the caller its own copy.
    return canvas;
}

// Positions are left out, so the expected lists need no coordinates; replaying the items checks
// those against the pixels.
struct ItemKind {
    Shape shape;
    std::uint32_t color;
    PenMode mode;
    bool operator==(const ItemKind &) const = default;
};

std::vector<ItemKind> Kinds(const VectorScene &vectors)
{
    std::vector<ItemKind> kinds;
    for (const VectorItem &item : vectors.Items())
        kinds.push_back({item.shape, item.color, item.mode});
    return kinds;
}

std::vector<ItemKind> Wheel(std::uint32_t color, PenMode mode)
{
    return {{Shape::Ellipse, color, mode}, {Shape::Line, color, mode}, {Shape::Line, color, mode}};
}

std::vector<ItemKind> operator+(std::vector<ItemKind> a, const std::vector<ItemKind> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

const std::vector<ItemKind> kFixedCircle{{Shape::Ellipse, probe::kRed, PenMode::Copy}};
// Static objects in one source file are initialized from top to bottom, so this must stay below
// kFixedCircle, which it reads.
const std::vector<ItemKind> kSettingScene = kFixedCircle + Wheel(probe::kGreen, PenMode::Copy);
const std::vector<ItemKind> kRollingFrame = Wheel(probe::kDarkBlue, PenMode::NotXor);

// Each case runs commands on the start-up scene and looks at the list where
// it names the moment: the list holds the expected figures, and drawing them
// again on a white picture gives the picture bit for bit.
TEST(PictureVectors, HoldWhatThePictureShowsAfterEachCommand)
{
    struct Case {
        std::string name;
        // Runs the commands; calls look() at the moment to check.
        std::function<void(StartupScene &, const std::function<void()> &look)> run;
        std::vector<ItemKind> expected;
    };
    const auto setting = [](StartupScene &t) { CircleDraw(t.scene, t.draw, StartupTexts()); };
    const auto roll = [](StartupScene &t) { Roll(t.scene, t.draw, StartupTexts(), t.ticks); };
    // A roll in which each action runs nested in the wait of its tick.
    const auto rollWith = [&](StartupScene &t, std::map<int, std::function<void()>> nested) {
        // The map is moved into the callback because the callback outlives this call. Tick numbers
        // keep rising through nested rolls, so an action runs at most once and a nested roll does
        // not start itself again.
        t.ticks.during = [nested = std::move(nested)](int tick) {
            if (const auto action = nested.find(tick); action != nested.end())
                action->second();
        };
        roll(t);
    };
    const Case cases[] = {
        {"after Setting", [&](StartupScene &t, auto look) { setting(t), look(); }, kSettingScene},
        {"a frame of a roll",
         [&](StartupScene &t, auto look) { setting(t), rollWith(t, {{7, look}}); },
         kSettingScene + kRollingFrame},
        {"after a whole roll", [&](StartupScene &t, auto look) { setting(t), roll(t), look(); },
         kSettingScene},
        {"a frame of a roll nested in another's fifth",
         [&](StartupScene &t, auto look) {
             setting(t);
             // Ticks 1 to 5 are the outer roll's. The nested roll starts in the fifth wait, so
             // tick 8 shows its third frame while the outer's fifth still stands: two dark blue
             // wheels.
             rollWith(t, {{5, [&] { roll(t); }}, {8, look}});
         },
         kSettingScene + kRollingFrame + kRollingFrame},
        // The inner roll moves the shared wheel, so the outer one erases
        // elsewhere than it drew: two figures stay, on the list as on the
        // picture.
        {"after the nested rolls",
         [&](StartupScene &t, auto look) {
             setting(t);
             // The outer's fifth frame stands four steps from the start, but the nested roll
             // leaves the wheel back at the start. The outer's erase lands there and adds a figure
             // instead of removing one.
             rollWith(t, {{5, [&] { roll(t); }}});
             look();
         },
         kSettingScene + kRollingFrame + kRollingFrame},
        // Setting draws in not-xor after a Start, and in green: the roll's
        // erase then draws a green wheel over Setting's, which takes it off.
        {"after a roll with a Setting in its fortieth frame",
         [&](StartupScene &t, auto look) {
             setting(t);
             rollWith(t, {{40, [&] { setting(t); }}});
             look();
         },
         {{Shape::Ellipse, probe::kRed, PenMode::NotXor}}},
        {"Setting after a roll",
         [&](StartupScene &t, auto look) { setting(t), roll(t), setting(t), look(); },
         std::vector<ItemKind>{{Shape::Ellipse, probe::kRed, PenMode::NotXor}}
             + Wheel(probe::kGreen, PenMode::NotXor)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        StartupScene t;
        // Counting the looks keeps a case from passing without its checks having run, for example
        // when its tick is never reached.
        int looks = 0;
        c.run(t, [&] {
            ++looks;
            EXPECT_EQ(Kinds(t.draw.Vectors()), c.expected);
            EXPECT_EQ(Pixels(Replayed(t.draw.Vectors(), kImageWidth, kImageHeight)),
                      Pixels(t.draw.Picture()));
        });
        EXPECT_EQ(looks, 1);
    }
}

TEST_F(SceneTest, AFrameIsListedWhereTheWheelStands)
{
    CircleDraw(scene, draw, StartupTexts());
    ticks.during = [&](int tick) {
        if (tick != 30)
            return;
        // Item 0 is the red circle, 1 to 3 are Setting's green wheel, and 4 is the outline of the
        // rolling one.
        const VectorItem &wheel = draw.Vectors().Items()[4];
        ASSERT_EQ(wheel.shape, Shape::Ellipse);
        const double perUnit = 500.0 / 12;
        EXPECT_NEAR((wheel.from.x + wheel.to.x) / 2, 250 + scene.WheelCenter.x * perUnit, 1e-9);
        // Rows grow downward while y grows upward, hence the minus sign.
        EXPECT_NEAR((wheel.from.y + wheel.to.y) / 2, 250 - scene.WheelCenter.y * perUnit, 1e-9);
        // The outline is listed from its right edge to its left, so its width of 2 units comes out
        // negative, about -83.3 pixels.
        EXPECT_NEAR(wheel.to.x - wheel.from.x, -2 * perUnit, 1e-9);
    };
    Roll(scene, draw, StartupTexts(), ticks);
}

}  // namespace
