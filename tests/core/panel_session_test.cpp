// The panel's session over a stand-in front-end: a view that keeps what it
// is told, a message loop whose every wait gets the alarm's ring (and, when a
// test says so, a handler nested in the wait), and an alarm that never
// waits.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "checked_float.h"
#include "table_translation.h"
#include "text_translation.h"
#include "decimal_text.h"
#include "error_box_text.h"
#include "panel_session.h"
#include "picture_description.h"
#include "roll_angles.h"

namespace {

// What a recording's sink was given and how it ended.
struct SinkLog {
    std::vector<std::uint8_t> bytes;
    std::size_t room = std::numeric_limits<std::size_t>::max();  // a full disk past this
    bool writeRefused = false;
    int commits = 0, cancels = 0;
    std::size_t bytesAtCommit = 0;
};

class FakeSink : public RecordingSink {
public:
    explicit FakeSink(SinkLog &log) : log_(log) {}
    bool Write(const std::uint8_t *bytes, std::size_t size) override
    {
        if (log_.bytes.size() + size > log_.room) {
            log_.writeRefused = true;
            return false;
        }
        log_.bytes.insert(log_.bytes.end(), bytes, bytes + size);
        return true;
    }
    void Commit() override
    {
        ++log_.commits;
        log_.bytesAtCommit = log_.bytes.size();
    }
    void Cancel() override { ++log_.cancels; }
    std::string FailureMessage(const std::string &why) const override
    {
        return "Cannot write roll.gif: " + (log_.writeRefused ? std::string("disk full") : why);
    }

private:
    SinkLog &log_;
};

struct FrameTold {
    int frame, frames, depth;
    bool operator==(const FrameTold &) const = default;
};

class FakeView : public PanelView {
public:
    FakeView()
    {
        const auto &t = kStartupTexts;
        texts = {{PanelControl::EditX1, t.x1},          {PanelControl::EditX2, t.x2},
                 {PanelControl::EditY1, t.y1},          {PanelControl::EditY2, t.y2},
                 {PanelControl::EditR0, t.fixedRadius}, {PanelControl::EditR, t.wheelRadius},
                 {PanelControl::StaticText3, "Circle in"}};
    }

    std::string ControlText(PanelControl control) const override { return texts.at(control); }
    void SetControlText(PanelControl control, const std::string &text) override
    {
        texts[control] = text;
    }
    void ShowChangedArea(const PixelRect &area) override { shown = shown.Union(area); }
    void DescribePicture(const std::string &text) override { descriptions.push_back(text); }
    std::unique_ptr<RecordingSink> ChooseRecordingFile() override
    {
        ++choices;
        return cancelChoice ? nullptr : std::make_unique<FakeSink>(sink);
    }
    void ShowFunctions(const TraceAndRecording &state) override { functions.push_back(state); }
    void FrameShown(int frame, int frames, int depth) override
    {
        framesTold.push_back({frame, frames, depth});
    }
    void RollEnded(int frames, int) override { rollsEnded.push_back(frames); }

    bool Said(const std::string &text) const
    {
        for (const std::string &said : descriptions)
            if (said == text)
                return true;
        return false;
    }

    std::map<PanelControl, std::string> texts;
    PixelRect shown;
    std::vector<std::string> descriptions;
    std::vector<TraceAndRecording> functions;
    std::vector<FrameTold> framesTold;
    std::vector<int> rollsEnded;
    SinkLog sink;
    bool cancelChoice = false;
    int choices = 0;
};

// The guard as the front-ends have it, the box being a list of its texts.
class FakePump : public MessagePump {
public:
    bool RunHandler(const std::function<void()> &handler) override
    {
        const auto fault = FaultIn(handler);
        if (fault)
            boxes.push_back(*fault);
        return !fault;
    }
    // Each wait gets one message: the handler nested in it for this wait
    // (counted from 1 over the test), then the alarm's ring.
    void HandleMessagesInHandler() override
    {
        ++waits;
        if (nested)
            nested(waits);
        ring();
    }

    std::vector<std::string> boxes;
    int waits = 0;
    std::function<void(int wait)> nested;
    std::function<void()> ring;
};

class ArmedAlarm : public Alarm {
public:
    bool Arm(PacingClock::time_point) override
    {
        ++armed;
        return true;
    }
    int armed = 0;
};

class PanelSessionTest : public ::testing::Test {
protected:
    PanelSessionTest()
    {
        pump.ring = [this] { session->Timer1Timer(); };
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        scene.Inside = kInsideAtStartup;
        session = std::make_unique<PanelSession>(view, pump, alarm, scene, draw, trace, recording,
                                                 1);
    }

    // R as written gives 100 R frames with r = 1.
    void SetFixedRadius(const char *text) { view.texts[PanelControl::EditR0] = text; }

    FakeView view;
    FakePump pump;
    ArmedAlarm alarm;
    TSceneState scene;
    TDraw2DSurface draw;
    RimTrace trace{kImageWidth, kImageHeight};
    RollRecorder recording{draw.Picture(), trace,
                           [this](RollRecorder::State) { session->RecordingChanged(); }};
    std::unique_ptr<PanelSession> session;
};

TEST_F(PanelSessionTest, StartUpTellsTheFunctionsAndDescribesTheBlankPicture)
{
    ASSERT_EQ(view.functions.size(), 1u);
    EXPECT_FALSE(view.functions[0].traceShown);
    EXPECT_FALSE(view.functions[0].recordingAsked);
    EXPECT_EQ(view.functions[0].tracedPointDistance, kRimPointDistance);
    EXPECT_EQ(view.descriptions, std::vector<std::string>{BlankPictureDescription()});
}

TEST_F(PanelSessionTest, SettingThenStartShowsEachFrameAndDescribesThePicture)
{
    SetFixedRadius("0.05");
    session->CircleDraw();
    EXPECT_FALSE(view.shown.Empty());
    const std::string setting = view.descriptions.back();
    EXPECT_EQ(setting.rfind("Fixed circle of radius 0.05 in red", 0), 0u) << setting;

    view.shown = {};
    session->Roll();
    EXPECT_FALSE(view.shown.Empty());
    EXPECT_EQ(view.framesTold, (std::vector<FrameTold>{
                                   {1, 5, 1}, {2, 5, 1}, {3, 5, 1}, {4, 5, 1}, {5, 5, 1}}));
    EXPECT_EQ(view.rollsEnded, std::vector<int>{5});
    EXPECT_EQ(pump.waits, 5);
    EXPECT_GE(alarm.armed, 1);
    EXPECT_TRUE(view.Said("Wheel rolling inside the fixed circle: frame 1 of 5."));
    EXPECT_EQ(view.descriptions.back(), "Rolled 5 frames and back where it was. " + setting);
    EXPECT_TRUE(pump.boxes.empty());
}

TEST_F(PanelSessionTest, AStartDuringARollRunsNestedInItsWait)
{
    SetFixedRadius("0.02");
    session->CircleDraw();
    pump.nested = [this](int wait) {
        if (wait == 1)
            session->Roll();
    };
    session->Roll();
    EXPECT_EQ(view.framesTold,
              (std::vector<FrameTold>{{1, 2, 1}, {1, 2, 2}, {2, 2, 2}, {2, 2, 1}}));
    EXPECT_EQ(view.rollsEnded, (std::vector<int>{2, 2}));
}

// Each handler's fault shows its box with the fault's text; the session goes
// on, and a Setting with the texts set right draws and describes again.
TEST_F(PanelSessionTest, AFaultShowsTheBoxAndTheSessionGoesOn)
{
    const struct {
        const char *handler;
        PanelControl field;
        const char *text;
        std::string box;
        std::function<void(PanelSession &)> run;
    } cases[] = {
        {"leaving x1", PanelControl::EditX1, "2,5", MalformedNumber("2,5").Message(),
         [](PanelSession &s) { EXPECT_FALSE(s.SetY2(kImageWidth, kImageHeight)); }},
        {"Setting", PanelControl::EditR0, "x", MalformedNumber("x").Message(),
         [](PanelSession &s) { s.CircleDraw(); }},
        {"Start", PanelControl::EditR, "0", FaultMessage(FaultKind::DivisionByZero),
         [](PanelSession &s) { s.Roll(); }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.handler);
        const FakeView startup;
        view.texts = startup.texts;
        session->CircleDraw();
        const std::size_t said = view.descriptions.size();
        pump.boxes.clear();
        view.texts[c.field] = c.text;
        c.run(*session);
        EXPECT_EQ(pump.boxes, std::vector<std::string>{c.box});
        EXPECT_EQ(view.descriptions.size(), said) << "a faulted handler described the picture";

        view.texts = startup.texts;
        session->CircleDraw();
        EXPECT_EQ(pump.boxes.size(), 1u);
        EXPECT_EQ(view.descriptions.back().rfind("Fixed circle of radius 3 in red", 0), 0u);
    }
    EXPECT_TRUE(session->SetY2(kImageWidth, kImageHeight));
    EXPECT_EQ(view.texts[PanelControl::EditY2], "6.00");
}

TEST_F(PanelSessionTest, TheFirstStartAfterTheRequestIsRecordedAndCompleted)
{
    SetFixedRadius("0.05");
    session->CircleDraw();
    session->SetRecordingAsked(true);
    EXPECT_EQ(recording.Now(), RollRecorder::State::Asked);
    EXPECT_TRUE(view.functions.back().recordingAsked);
    EXPECT_NE(view.descriptions.back().find("The next roll will be recorded."), std::string::npos);

    bool runningDuringTheRoll = false;
    pump.nested = [&](int) { runningDuringTheRoll = view.functions.back().recording; };
    session->Roll();
    EXPECT_TRUE(runningDuringTheRoll);
    EXPECT_EQ(recording.Now(), RollRecorder::State::Off);
    EXPECT_FALSE(view.functions.back().recordingAsked);
    EXPECT_EQ(view.sink.commits, 1);
    EXPECT_EQ(view.sink.cancels, 0);
    ASSERT_GE(view.sink.bytes.size(), 6u);
    EXPECT_EQ(std::string(view.sink.bytes.begin(), view.sink.bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(view.sink.bytes.back(), 0x3B);  // the trailer, written before the commit
    EXPECT_EQ(view.sink.bytesAtCommit, view.sink.bytes.size());

    session->Roll();  // one roll for each request
    EXPECT_EQ(view.choices, 1);
    EXPECT_EQ(view.sink.commits, 1);
    EXPECT_TRUE(pump.boxes.empty());
}

TEST_F(PanelSessionTest, ACancelledChoiceLeavesTheRecordingOff)
{
    view.cancelChoice = true;
    session->SetRecordingAsked(true);
    EXPECT_EQ(recording.Now(), RollRecorder::State::Off);
    EXPECT_FALSE(view.functions.back().recordingAsked);
    EXPECT_TRUE(pump.boxes.empty());
}

// The disk fills at the first frame: the file is dropped, the box says why,
// and the roll goes on unrecorded to its end.
TEST_F(PanelSessionTest, AFailingWriteDropsTheRecordingAndReportsIt)
{
    SetFixedRadius("0.05");
    session->CircleDraw();
    view.sink.room = 1000;  // the header fits, the first frame does not
    session->SetRecordingAsked(true);
    session->Roll();
    EXPECT_EQ(pump.boxes, std::vector<std::string>{"Cannot write roll.gif: disk full"});
    EXPECT_EQ(view.sink.cancels, 1);
    EXPECT_EQ(view.sink.commits, 0);
    EXPECT_EQ(recording.Now(), RollRecorder::State::Off);
    EXPECT_FALSE(view.functions.back().recordingAsked);
    EXPECT_EQ(view.rollsEnded, std::vector<int>{5});
}

// Exit during a recorded roll: the file keeps the frames recorded so far and
// is completed, no later frame written to it.
TEST_F(PanelSessionTest, ExitCompletesARunningRecording)
{
    SetFixedRadius("0.05");
    session->CircleDraw();
    session->SetRecordingAsked(true);
    pump.nested = [this](int wait) {
        if (wait == 2)
            session->Exit();
    };
    session->Roll();
    EXPECT_EQ(view.sink.commits, 1);
    EXPECT_EQ(view.sink.cancels, 0);
    EXPECT_EQ(view.sink.bytes.back(), 0x3B);
    EXPECT_EQ(view.sink.bytesAtCommit, view.sink.bytes.size());
    EXPECT_EQ(recording.Now(), RollRecorder::State::Off);
    EXPECT_TRUE(pump.boxes.empty());
}

TEST_F(PanelSessionTest, TheFunctionsAreToldAndSaidAsTheyChange)
{
    session->SetTraceShown(true);
    EXPECT_TRUE(trace.Shown());
    EXPECT_TRUE(view.functions.back().traceShown);
    EXPECT_NE(view.descriptions.back().find("The path of the rim point is traced in black."),
              std::string::npos);
    session->SetTracedPointDistance(5);
    EXPECT_EQ(view.functions.back().tracedPointDistance, kTracedPointDistanceMax);
    session->SetSmoothView(true);
    EXPECT_TRUE(view.functions.back().smoothView);
    session->SetTraceShown(false);
    EXPECT_FALSE(view.functions.back().traceShown);
}

TEST_F(PanelSessionTest, TheDirectionLabelSwitchesTheSideAndItsCaption)
{
    session->SetUvnitr();
    EXPECT_EQ(scene.Inside, !kInsideAtStartup);
    EXPECT_EQ(view.texts[PanelControl::StaticText3], "Circle out");
    session->SetUvnitr();
    EXPECT_EQ(view.texts[PanelControl::StaticText3], "Circle in");
}

// The trackbar's position as the ticks of a roll find it sets their interval.
TEST_F(PanelSessionTest, TheTrackBarSetsTheTicksInterval)
{
    session->TrackBarMoved(5);
    SetFixedRadius("0.02");
    session->CircleDraw();
    session->Roll();
    EXPECT_EQ(session->Pacing().Interval(), TickIntervalMs(5));
}

// Explaining the motion: the angles follow the frame each wait shows, from
// the roll's own step; the description says the readout as it stands.
TEST_F(PanelSessionTest, TheAnglesFollowEachFrameAndEndWhereTheLastStepLeavesTheWheel)
{
    session->SetAnglesShown(true);
    EXPECT_EQ(session->Angles().Drawn(), nullptr) << "no figure before the first Setting";
    session->CircleDraw();
    ASSERT_NE(session->Angles().Drawn(), nullptr);
    EXPECT_EQ(session->Angles().Drawn()->readout,
              "centre 0°, wheel 0°: not yet a whole turn (ratio \u22122)");
    EXPECT_NE(view.descriptions.back().find("Angles: centre 0°, wheel 0°"), std::string::npos)
        << view.descriptions.back();

    // During wait k frame k stands, k - 1 steps from the start.
    std::vector<std::string> readouts;
    std::vector<PixelPoint> centres;
    pump.nested = [&](int) {
        readouts.push_back(session->Angles().Drawn()->readout);
        centres.push_back(session->Angles().Drawn()->wheelCentre);
    };
    session->Roll();
    ASSERT_EQ(readouts.size(), 300u);
    const StepTurns step = StepTurnsOf(3, 1, kStepLength, true);
    for (const int frame : {1, 2, 150, 151, 300}) {
        const RollAngles angles = AnglesAfter(frame - 1, step);
        EXPECT_EQ(readouts[frame - 1].rfind("centre " + AngleText(angles.centre) + "°, wheel "
                                                + AngleText(angles.wheel) + "°: ",
                                            0),
                  0u)
            << frame << ": " << readouts[frame - 1];
    }
    EXPECT_EQ(readouts[1].rfind("centre 1.2°, wheel \u22122.4°: not yet", 0), 0u) << readouts[1];
    EXPECT_NE(centres[0], centres[1]);
    const std::string end = "centre 360°, wheel \u2212720°: it turned twice (ratio \u22122)";
    EXPECT_EQ(session->Angles().Drawn()->readout, end);
    EXPECT_NE(view.descriptions.back().find("Angles: " + end + "."), std::string::npos)
        << view.descriptions.back();
    EXPECT_EQ(view.descriptions.back().rfind("Rolled 300 frames", 0), 0u);

    session->SetAnglesShown(false);
    EXPECT_EQ(session->Angles().Drawn(), nullptr);
    EXPECT_EQ(view.descriptions.back().find("Angles:"), std::string::npos);
    EXPECT_FALSE(view.functions.back().anglesShown);
}

// A Start during a roll: the angles follow the nested roll's own frames, then
// the interrupted roll's again from where it stands in its own count.
TEST_F(PanelSessionTest, TheAnglesFollowTheInnermostRoll)
{
    session->SetAnglesShown(true);
    session->CircleDraw();
    std::vector<std::string> readouts;
    pump.nested = [&](int wait) {
        readouts.push_back(session->Angles().Drawn()->readout);
        if (wait == 3)
            session->Roll();
    };
    session->Roll();
    ASSERT_EQ(readouts.size(), 600u);
    const StepTurns step = StepTurnsOf(3, 1, kStepLength, true);
    const struct {
        int wait, steps;
    } cases[] = {
        {3, 2},       // the outer roll's third frame
        {4, 0},       // the nested roll's first
        {303, 299},   // its last
        {304, 3},     // the outer roll's fourth frame
        {600, 299},
    };
    for (const auto &c : cases) {
        const std::string centre = "centre " + AngleText(AnglesAfter(c.steps, step).centre) + "°,";
        EXPECT_EQ(readouts[c.wait - 1].rfind(centre, 0), 0u) << c.wait << ": " << readouts[c.wait - 1];
    }
}

// Each roll's curve in its own colour, the legend said in the description.
TEST_F(PanelSessionTest, EachRollsCurveIsDescribedInItsColourUntilTheNextSetting)
{
    session->SetTraceShown(true);
    session->SetCurvesColoured(true);
    EXPECT_TRUE(view.functions.back().curvesColoured);
    session->CircleDraw();
    const char *radii[] = {"1", "1.5"};
    for (const char *r : radii) {
        view.texts[PanelControl::EditR] = r;
        session->Roll();
    }
    const std::string curves =
        "Each roll's curve is in its own colour: black, R 3, r 1, inside, point 1; "
        "blue, R 3, r 1.5, inside, point 1.";
    EXPECT_NE(view.descriptions.back().find(curves), std::string::npos) << view.descriptions.back();
    ASSERT_EQ(trace.DrawnCurves().size(), 2u);
    EXPECT_EQ(trace.DrawnCurves()[1].label, "R 3, r 1.5, inside, point 1");

    view.shown = {};
    session->CircleDraw();
    EXPECT_TRUE(trace.DrawnCurves().empty());
    EXPECT_EQ(view.descriptions.back().find("own colour"), std::string::npos);
    const PixelRect legend = LegendArea(2, kImageWidth, kImageHeight);
    EXPECT_EQ(view.shown.Union(legend), view.shown) << "the legend's place shown again";
}

}  // namespace

// Another language picked during a roll: the roll goes on; what is said
// from then on, the description said last and the side's caption are in it.
TEST_F(PanelSessionTest, ALanguagePickedDuringARollWordsWhatIsSaidFromThenOn)
{
    const TableTranslation marked("xx", TextDirection::LeftToRight, EnglishPlural,
                                  {{"describe.rolling.inside", {"<rolling %1/%2>"}},
                                   {"describe.rolled", {"<rolled %n>", "<rolled %n times>"}},
                                   {"describe.setting.inside", {"<R %1, r %2>"}},
                                   {"panel.side.inside", {"<in>"}}});
    SetFixedRadius("0.05");
    session->CircleDraw();
    pump.nested = [&](int wait) {
        if (wait == 2) {
            SetTranslation(&marked);
            session->LanguageChanged();
        }
    };
    session->Roll();
    EXPECT_EQ(view.rollsEnded, std::vector<int>{5});
    EXPECT_EQ(view.texts[PanelControl::StaticText3], "<in>");
    // Said again at once in the language: the frame shown when it changed.
    EXPECT_TRUE(view.Said("<rolling 1/5>") || view.Said("<rolling 2/5>"));
    EXPECT_EQ(view.descriptions.back(), "<rolled 5 times> <R 0.05, r 1>");

    SetTranslation(nullptr);
    session->LanguageChanged();
    EXPECT_EQ(view.texts[PanelControl::StaticText3], "Circle in");
    EXPECT_EQ(view.descriptions.back().rfind("Rolled 5 frames and back where it was. Fixed circle of radius 0.05", 0), 0u)
        << view.descriptions.back();
}
