/*
 * Checks the sentences that put the picture into words: the setting after CircleDraw, a roll's
 * frames and its end, and what trace, recording and projector view add. Wording is compared as
 * whole strings, except for the blank picture, so a changed space or number format fails here. The
 * last two tests turn to timing: which frames RollNarration gives a sentence, and that Roll
 * reports a frame to its RollObserver before that frame's tick.
 */
#include <chrono>
#include <vector>

#include <gtest/gtest.h>

#include "picture_description.h"
#include "scene_fixture.h"

namespace {

using namespace std::chrono_literals;

TEST_F(SceneTest, SettingDescriptionNamesTheCirclesTheSideAndTheWindow)
{
    // The texts hold the window's x range, its y range, then the fixed and the wheel radius.
    // Numbers are printed from their values, not copied from the text, so "7.50" comes back as
    // 7.5.
    const struct {
        bool inside;
        PanelTexts texts;
        const char *expected;
    } cases[] = {
        {true, StartupTexts(),
         "Fixed circle of radius 3 in red, centred at 0, 0; wheel of radius 1 in green, inside it, "
         "at its start. Shown: x from -6 to 6, y from -6 to 6."},
        {false, {"0", "10", "-2.5", "7.50", "2.25", "0.125"},
         "Fixed circle of radius 2.25 in red, centred at 0, 0; wheel of radius 0.125 in green, "
         "outside it, at its start. Shown: x from 0 to 10, y from -2.5 to 7.5."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.expected);
        scene.Inside = c.inside;
        CircleDraw(scene, draw, c.texts);
        EXPECT_EQ(SettingDescription(scene, draw), c.expected);
    }
}

TEST(PictureDescription, RollingAndAfterwards)
{
    EXPECT_EQ(RollingDescription(1, 300, true), "Wheel rolling inside the fixed circle: frame 1 of 300.");
    // The frame number is printed as given, even past the count: 42 is not clamped to 30.
    EXPECT_EQ(RollingDescription(42, 30, false), "Wheel rolling outside the fixed circle: frame 42 of 30.");
    EXPECT_EQ(RolledDescription(300, "Still."), "Rolled 300 frames and back where it was. Still.");
    EXPECT_EQ(RolledDescription(100000, "Still.", ClosingNote({100000, false})),
              "Rolled 100000 frames and back where it was. The curve closes only after more "
              "than 100000 frames: the roll stopped there. Still.");
    EXPECT_NE(BlankPictureDescription().find("Setting"), std::string::npos);
}

TEST(PictureDescription, SaysWhatTheDrawingWindowAddsAndNothingByDefault)
{
    // Each sentence begins with a space so that it can follow another description directly. With
    // both recording flags set, the sentence about this roll replaces the one about the next.
    const struct {
        const char *name;
        TraceAndRecording state;
        std::string text;
    } cases[] = {
        {"nothing switched on", {}, ""},
        {"trace", {true, false, false}, " The path of the rim point is traced in black."},
        {"recording asked", {false, true, false}, " The next roll will be recorded."},
        {"recording, trace", {true, true, true},
         " The path of the rim point is traced in black. This roll is being recorded."},
        {"projector view", {false, false, false, kRimPointDistance, true},
         " Projector view: the picture is drawn smooth from its figures, not pixel for pixel."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(TraceAndRecordingDescription(c.state), c.text) << c.name;
}

TEST(RollNarration, SaysTheFirstFrameThenAboutOnceASecond)
{
    // Times are passed in, so the test never waits. Frame 50 at 999 ms stays silent and 51 at 1000
    // ms is said; the closing frame 1 is said only 40 ms after frame 120.
    const RollNarration::Clock::time_point start{};
    const struct {
        int frame;
        RollNarration::Clock::duration at;
        bool said;
    } frames[] = {
        {1, 0ms, true},       {2, 20ms, false},   {3, 40ms, false},  {50, 999ms, false},
        {51, 1000ms, true},   {52, 1020ms, false}, {120, 2400ms, true}, {121, 2420ms, false},
        {1, 2440ms, true},  // a new animation starts with its first frame
    };
    RollNarration narration;
    for (const auto &f : frames) {
        SCOPED_TRACE(f.frame);
        const auto text = narration.Frame(f.frame, 300, true, start + f.at);
        EXPECT_EQ(text.has_value(), f.said);
        if (text) {
            EXPECT_EQ(*text, RollingDescription(f.frame, 300, true));
        }
    }
}

// Records what an animation reports.
struct FrameLog : RollObserver {
    void FrameShown(int frame, int frames) override { shown.push_back({frame, frames}); }
    std::vector<std::pair<int, int>> shown;
};

TEST_F(SceneTest, RollReportsEveryFrameBeforeItsTick)
{
    CircleDraw(scene, draw, StartupTexts());
    PanelTexts texts = StartupTexts();
    texts.wheelRadius = "100";  // 3 frames
    FrameLog log;
    std::vector<int> ticksAtReport;
    // Notes at each tick how many frames were reported by then; reporting after the tick would
    // give 0, 1, 2.
    ticks.during = [&](int) { ticksAtReport.push_back(static_cast<int>(log.shown.size())); };
    Roll(scene, draw, texts, ticks, &log);
    EXPECT_EQ(log.shown, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
    EXPECT_EQ(ticksAtReport, (std::vector<int>{1, 2, 3}));
}

}  // namespace
