// Stop, pause and step of the running rolls, through the panel's session
// over a stand-in front-end: a message loop whose every wait takes the next
// of a script of the user's actions and then the alarm's ring, when the
// alarm is armed.  Each picture shown is compared with the ones an
// uninterrupted roll shows, byte for byte, its trace included.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <memory>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "explanation_layer.h"
#include "frame_history.h"
#include "panel_session.h"
#include "picture_description.h"
#include "picture_probe.h"
#include "roll_control.h"

namespace {

// The picture as shown: its pixels, the trace's mask, strokes and dot.
struct Shown {
    std::vector<std::uint32_t> pixels;
    std::vector<bool> mask;
    std::vector<std::tuple<int, double, double>> strokes;  // id, x, y of each point
    std::vector<double> dot;

    bool operator==(const Shown &) const = default;
};

std::ostream &operator<<(std::ostream &out, const Shown &s)
{
    out << "strokes:";
    for (const auto &[id, x, y] : s.strokes)
        out << " " << id << ":" << x << "," << y;
    return out;
}

Shown ShownNow(const RasterCanvas &picture, const RimTrace &trace)
{
    Shown shown{probe::Pixels(picture), {}, {}, {}};
    for (int y = 0; y < trace.Height(); ++y)
        for (int x = 0; x < trace.Width(); ++x)
            shown.mask.push_back(trace.Covers(x, y));
    for (const RimTrace::Stroke &stroke : trace.Strokes())
        for (const PixelPoint &p : stroke.points)
            shown.strokes.emplace_back(stroke.id, p.x, p.y);
    if (const auto dot = trace.Dot())
        shown.dot = {dot->x, dot->y};
    return shown;
}

// A frame told to the view: which roll (depth, and the rolls begun when it
// was shown) and which frame.
using FrameKey = std::tuple<int, int, int>;  // depth, rolls begun, frame

struct SinkLog {
    std::vector<std::uint8_t> bytes;
    int commits = 0;
};

class FakeSink : public RecordingSink {
public:
    explicit FakeSink(SinkLog &log) : log_(log) {}
    bool Write(const std::uint8_t *bytes, std::size_t size) override
    {
        log_.bytes.insert(log_.bytes.end(), bytes, bytes + size);
        return true;
    }
    void Commit() override { ++log_.commits; }
    void Cancel() override {}
    std::string FailureMessage(const std::string &why) const override { return why; }

private:
    SinkLog &log_;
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
    void ShowChangedArea(const PixelRect &) override {}
    void DescribePicture(const std::string &text) override { descriptions.push_back(text); }
    std::unique_ptr<RecordingSink> ChooseRecordingFile() override
    {
        return std::make_unique<FakeSink>(sink);
    }
    void FrameShown(int frame, int frames, int depth) override
    {
        if (frameShown)
            frameShown(frame, frames, depth);
    }
    void ShowRollControl(bool rolling, bool paused) override { control.push_back({rolling, paused}); }
    // As the desktop shows the angles' readout.
    int AnglesReadoutPeriodMs() const override { return kReadoutReadingMs; }

    std::map<PanelControl, std::string> texts;
    std::vector<std::string> descriptions;
    std::function<void(int frame, int frames, int depth)> frameShown;
    std::vector<std::pair<bool, bool>> control;
    SinkLog sink;
};

class RingingAlarm : public Alarm {
public:
    bool Arm(PacingClock::time_point) override
    {
        ++armings;
        armed = true;
        return true;
    }
    int armings = 0;
    bool armed = false;
};

// The user's actions, one a wait: '.' nothing, 'P' pause, 'R' resume,
// 'F' and 'B' a step forward and back, 'S' stop, 'N' a nested Start,
// 'Z' a Setting, 'W' a wait of kHeldMs.
constexpr int kHeldMs = 150;

class ScriptedPump : public MessagePump {
public:
    bool RunHandler(const std::function<void()> &handler) override
    {
        try {
            handler();
        } catch (...) {
            ++faults;
        }
        return true;
    }
    void HandleMessagesInHandler() override
    {
        ++waits;
        ASSERT_LT(waits, 100000) << "a wait that never ends";
        if (next < script.size())
            act(script[next++]);
        else if (session().Paused())
            session().SetPaused(false);  // the script is over: roll to the end
        if (alarm.armed) {
            alarm.armed = false;
            session().Timer1Timer();
        }
    }

    explicit ScriptedPump(RingingAlarm &a) : alarm(a) {}
    std::function<PanelSession &()> session;
    std::function<void(char)> act;
    std::string script;
    std::size_t next = 0;
    int waits = 0;
    int faults = 0;
    RingingAlarm &alarm;
};

// A session over the stand-ins, set for rolls of eight frames with the
// trace on, which keeps every picture its view is told of.
class ScriptedRolls {
public:
    ScriptedRolls()
    {
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        scene.Inside = kInsideAtStartup;
        pump.session = [this]() -> PanelSession & { return *session; };
        pump.act = [this](char action) { Act(action); };
        session = std::make_unique<PanelSession>(view, pump, alarm, scene, draw, trace, recording,
                                                 1);
        view.frameShown = [this](int frame, int, int depth) {
            told.push_back(frame);
            frames[{depth, scene.RollsBegun, frame}].push_back(ShownNow(draw.Picture(), trace));
        };
        view.texts[PanelControl::EditR0] = "0.08";  // 8 frames a roll with r = 1
        session->CircleDraw();
        trace.SetShown(true);
        session->SetTraceShown(true);
    }

    void Act(char action)
    {
        switch (action) {
        case 'P': session->SetPaused(true); break;
        case 'R': session->SetPaused(false); break;
        case 'F': session->StepFrame(FrameStep::Forward); break;
        case 'B': session->StepFrame(FrameStep::Back); break;
        case 'S': session->StopRolls(); break;
        case 'N': session->Roll(); break;
        case 'Z': session->CircleDraw(); break;
        case 'W': std::this_thread::sleep_for(std::chrono::milliseconds(kHeldMs)); break;
        default: break;
        }
    }

    // Runs a roll with the script and returns the picture it ends with.
    Shown RollWith(const std::string &script)
    {
        pump.script = script;
        pump.next = 0;
        session->Roll();
        return ShownNow(draw.Picture(), trace);
    }

    FakeView view;
    RingingAlarm alarm;
    ScriptedPump pump{alarm};
    TSceneState scene;
    TDraw2DSurface draw;
    RimTrace trace{kImageWidth, kImageHeight};
    RollRecorder recording{draw.Picture(), trace,
                           [this](RollRecorder::State) { session->RecordingChanged(); }};
    std::unique_ptr<PanelSession> session;
    std::vector<int> told;                        // the frames shown, in order
    std::map<FrameKey, std::vector<Shown>> frames;  // each showing of each frame
};

class RollControlTest : public ::testing::Test, public ScriptedRolls {};

// The same roll in a fresh session, its script without the roll's control:
// what each frame showed first and what the roll ended with.
struct Uninterrupted {
    std::map<FrameKey, Shown> firstShown;
    Shown end;
};

std::string WithoutControl(const std::string &script)
{
    std::string plain;
    for (const char action : script)
        if (action == 'N' || action == 'Z')
            plain += action;
        else if (action != 'P' && action != 'R' && action != 'F' && action != 'B' && action != 'W')
            plain += '.';
    return plain;
}

struct StepCase {
    const char *name;
    std::string script;
    std::vector<int> told;  // the frames shown, in order
};

void PrintTo(const StepCase &c, std::ostream *out)
{
    *out << c.name;
}

class StepSequences : public RollControlTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(StepSequences, ShowEachFrameAsTheUninterruptedRollDoesTraceIncluded)
{
    const StepCase &c = GetParam();
    Uninterrupted plain;
    {
        // The nested Starts of the tables' scripts come before any control,
        // so in the same frames' waits once the control is gone.
        ScriptedRolls reference;
        plain.end = reference.RollWith(WithoutControl(c.script));
        for (const auto &[key, shown] : reference.frames)
            plain.firstShown.emplace(key, shown.front());
    }
    const Shown end = RollWith(c.script);

    EXPECT_EQ(told, c.told);
    EXPECT_TRUE(end == plain.end) << "the picture or trace the roll ends with differs"
                                  << (end.pixels == plain.end.pixels) << (end.mask == plain.end.mask)
                                  << "\n" << end << "\n" << plain.end;
    for (const auto &[key, showings] : frames) {
        const auto &[depth, rolls, frame] = key;
        SCOPED_TRACE("depth " + std::to_string(depth) + ", rolls " + std::to_string(rolls)
                     + ", frame " + std::to_string(frame));
        for (const Shown &again : showings)
            EXPECT_TRUE(again == showings.front()) << "shown again otherwise than at first";
        if (const auto found = plain.firstShown.find(key); found != plain.firstShown.end()) {
            EXPECT_TRUE(showings.front() == found->second) << "differs from the plain roll";
        }
    }
    EXPECT_EQ(pump.faults, 0);
}

// Eight frames a roll; a wait's action acts on the frame it waits after.
INSTANTIATE_TEST_SUITE_P(
    Table, StepSequences,
    ::testing::Values(
        StepCase{"PauseAndResume", "..P....R", {1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"ForwardWhilePaused", ".PFFR", {1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"BackThenForward", "...PBBFFR", {1, 2, 3, 4, 3, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"StepWhileRollingPausesFirst", "..B.....F", {1, 2, 3, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"BackFromTheFirstFrameIsRefused", "PBBF", {1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"BackToTheFirstAndOnAgain", "..PBBBBFR", {1, 2, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"ForwardPastTheLastEndsTheRoll", "PFFFFFFFF", {1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"BackAtTheLastFrame", ".......PBF", {1, 2, 3, 4, 5, 6, 7, 8, 7, 8}},
        // The nested Start's frames are told as 1 to 8 inside the outer's.
        StepCase{"InTheNestedRoll", "..N..PBBFFR",
                 {1, 2, 3, 1, 2, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8}},
        StepCase{"BackAcrossTheNestedRoll", "..N........PBBBFFFR",
                 {1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 4, 3, 2, 1, 2, 3, 4, 5, 6, 7, 8}},
        StepCase{"NestedStartWhilePausedHolds", "..PN.....FFFFFFFR",
                 {1, 2, 3, 1, 2, 3, 4, 5, 6, 7, 8, 4, 5, 6, 7, 8}}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(RollControlTest, PauseHoldsForAnyNumberOfWaitsWithNoAlarmArmed)
{
    for (const int held : {1, 7, 400}) {
        SCOPED_TRACE(held);
        told.clear();
        int armingsWhileHeld = -1;
        std::size_t toldWhenPaused = 0;
        pump.script = "...P" + std::string(static_cast<std::size_t>(held), '.') + "R";
        pump.next = 0;
        pump.act = [&](char action) {
            if (action == 'P') {
                Act(action);
                toldWhenPaused = told.size();
                armingsWhileHeld = alarm.armings;
            } else if (action == 'R') {
                // The alarm armed before the pause may ring once more, but none
                // is armed after it, and no frame changed.
                EXPECT_EQ(alarm.armings, armingsWhileHeld);
                EXPECT_FALSE(alarm.armed);
                EXPECT_EQ(told.size(), toldWhenPaused);
                EXPECT_TRUE(session->Paused());
                EXPECT_EQ(view.descriptions.back().rfind(HeldDescription(4, 8), 0), 0u)
                    << view.descriptions.back();
                Act(action);
                EXPECT_GT(alarm.armings, armingsWhileHeld) << "resuming arms the alarm again";
            }
        };
        session->Roll();
        EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
        EXPECT_FALSE(session->Paused());
    }
}

// Stop in the third frame of the innermost of depth nested rolls, each begun
// in the outer one's third frame, against the same rolls ended by their timer: the alarm
// that cannot be armed again.
class StopAtDepth : public RollControlTest, public ::testing::WithParamInterface<int> {};

TEST_P(StopAtDepth, LeavesThePictureAndTraceANormalEndLeaves)
{
    const int depth = GetParam();
    std::string script;
    for (int d = 1; d < depth; ++d)
        script += "..N";
    const Shown end = RollWith(script + "..S");
    EXPECT_EQ(session->Shown().depth, 0);
    EXPECT_FALSE(session->Rolling());
    EXPECT_EQ(view.descriptions.back().rfind("Stopped at frame 3 of 8, the picture back as it was.", 0),
              0u)
        << view.descriptions.back();
    // The frames shown until the stop: three of each roll.
    EXPECT_EQ(told.size(), static_cast<std::size_t>(3 * depth));

    ScriptedRolls timerGone;
    class FailingAlarm : public Alarm {
    public:
        explicit FailingAlarm(RingingAlarm &inner, int &left) : inner_(inner), left_(left) {}
        bool Arm(PacingClock::time_point when) override { return left_-- > 0 && inner_.Arm(when); }

    private:
        RingingAlarm &inner_;
        int &left_;
    };
    // The same rolls, their timer gone where the stop came: the session's
    // schedule arms once for each wait's tick.
    int armingsLeft = 0;
    {
        ScriptedRolls counting;
        counting.pump.act = [&](char action) {
            if (action == 'S')
                armingsLeft = counting.alarm.armings;
            counting.Act(action);
        };
        counting.RollWith(script + "..S");
    }
    FailingAlarm failing(timerGone.alarm, armingsLeft);
    timerGone.session = std::make_unique<PanelSession>(
        timerGone.view, timerGone.pump, failing, timerGone.scene, timerGone.draw, timerGone.trace,
        timerGone.recording, 1);
    timerGone.view.texts[PanelControl::EditR0] = "0.08";
    timerGone.session->CircleDraw();
    timerGone.trace.SetShown(true);
    timerGone.session->SetTraceShown(true);
    const Shown ended = timerGone.RollWith(script + "...");
    EXPECT_TRUE(end == ended) << "differs from the rolls ended by their timer";
    EXPECT_EQ(timerGone.told.size(), told.size());
}

INSTANTIATE_TEST_SUITE_P(Depths, StopAtDepth, ::testing::Values(1, 2, 3));

TEST_F(RollControlTest, StopWithNoRollRunningDoesNothing)
{
    const Shown before = ShownNow(draw.Picture(), trace);
    const std::size_t said = view.descriptions.size();
    session->StopRolls();
    session->SetPaused(true);
    session->StepFrame(FrameStep::Back);
    EXPECT_TRUE(ShownNow(draw.Picture(), trace) == before);
    EXPECT_EQ(view.descriptions.size(), said);
    EXPECT_FALSE(session->Paused());
    // The next roll runs whole.
    RollWith("");
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST_F(RollControlTest, TheViewAndTheObserversReadTheInnermostFrame)
{
    std::vector<PanelSession::ShownFrame> read;
    view.frameShown = [&](int, int, int) { read.push_back(session->Shown()); };
    RollWith("..N..PBR");
    ASSERT_GE(read.size(), 7u);
    EXPECT_EQ(read[2].frame, 3);
    EXPECT_EQ(read[3].depth, 2);
    EXPECT_EQ(read[3].frame, 1);
    EXPECT_EQ(read[5].frame, 3);
    EXPECT_EQ(read[6].frame, 2);  // the step back, from frame 3 of the nested roll
    EXPECT_EQ(read[6].depth, 2);
    EXPECT_EQ(read[6].frames, 8);
    EXPECT_EQ(read.back().depth, 1);
    EXPECT_EQ(read.back().frame, 8);
    EXPECT_EQ(session->Shown().frame, 0);
    EXPECT_EQ(view.control.front(), std::make_pair(true, false));
    EXPECT_EQ(view.control.back(), std::make_pair(false, false));
}

// The delays of a GIF's frames, in hundredths of a second.
std::vector<int> GifDelays(const std::vector<std::uint8_t> &gif)
{
    std::vector<int> delays;
    for (std::size_t i = 0; i + 5 < gif.size(); ++i)
        if (gif[i] == 0x21 && gif[i + 1] == 0xF9 && gif[i + 2] == 4)
            delays.push_back(gif[i + 4] | gif[i + 5] << 8);
    return delays;
}

TEST_F(RollControlTest, ARecordingHoldsAPausedFrameForTheTimeItWasShown)
{
    session->SetRecordingAsked(true);
    RollWith("..PWR");
    ASSERT_EQ(view.sink.commits, 1);
    const std::vector<int> delays = GifDelays(view.sink.bytes);
    // Eight frames of one tick each (20 ms), the paused one's rest after the
    // third, and the finished picture.
    ASSERT_EQ(delays.size(), 10u);
    const int tick = TickIntervalMs(1) / 10;
    for (const int at : {0, 1, 2, 4, 5, 6, 7, 8})
        EXPECT_EQ(delays[static_cast<std::size_t>(at)], tick) << at;
    EXPECT_GE(delays[3] + tick, kHeldMs / 10 - 1);
    EXPECT_LE(delays[3] + tick, kHeldFrameMostMs / 10);
    EXPECT_EQ(delays[9], kFinishedPictureMs / 10);
}

TEST_F(RollControlTest, StopCompletesARecordingWithTheFramesSoFar)
{
    session->SetRecordingAsked(true);
    RollWith("..N..S");
    EXPECT_EQ(view.sink.commits, 1);
    EXPECT_EQ(recording.Now(), RollRecorder::State::Off);
    // The outer roll's three frames, the nested roll's three, the finished picture.
    const std::vector<int> delays = GifDelays(view.sink.bytes);
    ASSERT_EQ(delays.size(), 7u);
    EXPECT_EQ(delays.back(), kFinishedPictureMs / 10);
    EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 1, 2, 3}));
}

struct HeldCase {
    int givenMs, shownMs, restMs;
};

// While the roll runs the screen shows the angles' readout anew at a
// reading pace (every fifth frame of 20 ms); whenever the roll is held
// (paused, stepped, stopped, ended) the screen shows it as it stands, and
// the description always says it as it stands.  Each wait's mark after its
// action: E the screen's readout is the figure's, . an earlier one.
TEST_F(RollControlTest, TheScreensReadoutIsAsItStandsWheneverTheRollIsHeld)
{
    ASSERT_EQ(TickIntervalMs(1), 20);
    session->SetAnglesShown(true);
    const struct {
        std::string script, marks;
    } cases[] = {
        {"........", "E....E.."},
        {"..P.R...", "E.EEEE.."},  // held at frame 3; frame 4 shown anew
        {"...F....", "E..EEEEE"},  // a step holds the roll to the script's end
        {"..PB.R..", "E.EEEE.."},  // the frame stepped back to was shown anew
        {"...S", "E..."},
        {"..N.....", "E.E....E"},  // a nested roll's first frame
    };
    for (const auto &c : cases) {
        std::string marks;
        pump.act = [this, &marks, &c](char action) {
            Act(action);
            const AngleFigure *figure = session->Angles().Drawn();
            ASSERT_NE(figure, nullptr);
            marks += session->Angles().ScreenReadout() == figure->readout ? 'E' : '.';
            if (session->Paused()) {
                EXPECT_EQ(marks.back(), 'E') << c.script << " held at wait " << marks.size();
            }
        };
        RollWith(c.script);
        EXPECT_EQ(marks, c.marks.substr(0, marks.size())) << c.script;
        EXPECT_EQ(marks.size(), c.script.size()) << c.script;
        const std::string exact = session->Angles().Drawn()->readout;
        EXPECT_EQ(session->Angles().ScreenReadout(), exact) << c.script << ": the roll's end";
        EXPECT_NE(view.descriptions.back().find("Angles: " + exact), std::string::npos)
            << view.descriptions.back();
    }
}

TEST(HeldFrameRest, IsTheTimeShownBeyondWhatWasGivenCapped)
{
    const HeldCase cases[] = {
        {20, 0, 0},      {20, 20, 0},    {20, 21, 1},   {20, 1000, 980},
        {200, 150, 0},   {20, kHeldFrameMostMs, kHeldFrameMostMs - 20},
        {20, 60000, kHeldFrameMostMs - 20},  {kHeldFrameMostMs + 1, 60000, 0},
    };
    for (const HeldCase &c : cases)
        EXPECT_EQ(HeldFrameRestMs(c.givenMs, std::chrono::milliseconds(c.shownMs)), c.restMs)
            << c.givenMs << " ms given, " << c.shownMs << " ms shown";
}

TEST(FrameHistoryKeeps, TheNewestFramesInLittleMemory)
{
    FrameHistory history;
    const auto at = [](int frame) {
        return FrameHistory::Position{{frame * 0.1, -frame * 0.3, 1}, {frame / 7.0, 2.0 / (frame + 1), 1}};
    };
    const int frames = kFramesKeptForStepBack + 1000;
    for (int frame = 0; frame < frames; ++frame)
        history.Keep(frame, at(frame));
    EXPECT_EQ(history.First(), 1000);
    EXPECT_EQ(history.End(), frames);
    EXPECT_FALSE(history.Holds(999));
    for (const int frame : {1000, 50000, frames - 1}) {
        const FrameHistory::Position p = history.At(frame);
        EXPECT_EQ(p.center, at(frame).center);
        EXPECT_EQ(p.rim, at(frame).rim);
    }
    EXPECT_LE(history.Bytes(), std::size_t{4} << 20);
    // A position whose w is not 1 comes back as it was.
    history.ForgetAfter(2000);
    EXPECT_EQ(history.End(), 2001);
    const FrameHistory::Position odd{{1, 2, 0.5}, {3, 4, 2}};
    history.Keep(2001, odd);
    EXPECT_EQ(history.At(2001).center, odd.center);
    EXPECT_EQ(history.At(2001).rim, odd.rim);
}

}  // namespace
