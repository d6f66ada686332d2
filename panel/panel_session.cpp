#include "panel_session.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>

#include "rim_tracing.h"
#include "user_texts.h"

void PanelSession::Ticks::BeginWait()
{
    // A failure stops the timer for good, and so ends the wait.
    pump_.RunHandler([this] { pacing_.BeginWait(PacingClock::now()); });
}

void PanelSession::Ticks::EndWait()
{
    pacing_.EndWait();
}

void PanelSession::Ticks::HandleMessages()
{
    pump_.HandleMessagesInHandler();
}

bool PanelSession::Ticks::TimerRunning() const
{
    return pacing_.Running();
}

// Each frame of a roll, once drawn and traced: into the recording when one
// runs, held for the frame time the speed trackbar sets as it is shown; then
// the front-end and the description hear of it.  While paused, the frame
// (shown by a step, or the first of a nested Start) is held.
class PanelSession::FrameObserver : public RollObserver {
public:
    FrameObserver(PanelSession &session, int depth) : session_(session), depth_(depth) {}

    void FrameShown(int frame, int frames) override
    {
        frame_ = frame;
        frames_ = frames;
        RollRecorder &recording = session_.recording_;
        session_.shownAt_ = PacingClock::now();
        session_.shownMs_ = TickIntervalMs(session_.trackBarPosition_);
        if (recording.Now() == RollRecorder::State::Running)
            session_.pump_.RunHandler([&] { recording.AddFrame(session_.shownMs_); });
        session_.holding_ = session_.control_.Paused();
        session_.view_.FrameShown(frame, frames, depth_);
        if (session_.control_.Paused())
            session_.narrator_.Held(frame, frames, true);
        else
            session_.narrator_.FrameShown(frame, frames);
    }
    void LastStepTaken() override { completed_ = true; }
    int Frame() const { return frame_; }
    bool Completed() const { return completed_; }
    int Frames() const { return frames_; }
    int Depth() const { return depth_; }

private:
    PanelSession &session_;
    int depth_;
    int frame_ = 0;
    int frames_ = 0;
    bool completed_ = false;
};

PanelSession::PanelSession(PanelView &view, MessagePump &pump, Alarm &alarm, TSceneState &scene,
                           TDraw2DSurface &draw, RimTrace &trace, RollRecorder &recording,
                           int trackBarPosition)
    : view_(view), pump_(pump), scene_(scene), draw_(draw), trace_(trace), recording_(recording),
      trackBarPosition_(trackBarPosition), pacing_(alarm, PacingClock::now(), trackBarPosition),
      ticks_(pump, pacing_, control_), narrator_(view, scene)
{
    draw_.SetChangeListener([this](const PixelRect &area) { view_.ShowChangedArea(area); });
    FunctionsChanged();
}

PanelTexts PanelSession::Texts() const
{
    return {view_.ControlText(PanelControl::EditX1), view_.ControlText(PanelControl::EditX2),
            view_.ControlText(PanelControl::EditY1), view_.ControlText(PanelControl::EditY2),
            view_.ControlText(PanelControl::EditR0), view_.ControlText(PanelControl::EditR)};
}

void PanelSession::CircleDraw()
{
    EndHold();
    view_.ShowChangedArea(trace_.Clear());
    if (pump_.RunHandler([this] { ::CircleDraw(scene_, draw_, Texts()); }))
        narrator_.SettingDrawn(draw_);
}

void PanelSession::Roll()
{
    RollObserved([this](RollObserver &observer) {
        ::Roll(scene_, draw_, Texts(), ticks_, &observer);
        return std::string();
    });
}

void PanelSession::RollUntilClosed()
{
    RollObserved([this](RollObserver &observer) {
        return ClosingNote(::RollUntilClosed(scene_, draw_, Texts(), ticks_, &observer));
    });
}

void PanelSession::RollObserved(const std::function<std::string(RollObserver &observer)> &roll)
{
    EndHold();
    // The first Start after a recording was asked for is recorded, with
    // every frame shown until it ends, nested ones included.
    bool recorded = false;
    if (recording_.Now() == RollRecorder::State::Asked)
        pump_.RunHandler([&] { recorded = recording_.BeginRoll(); });
    const int depth = ++rollsRunning_;
    FrameObserver shown(*this, depth);
    // The innermost roll is this one until it ends, however it ends.
    struct Innermost {
        FrameObserver *&now;
        FrameObserver *outer;
        ~Innermost() { now = outer; }
    } const innermost{innermost_, std::exchange(innermost_, &shown)};
    if (depth == 1)
        RollControlChanged();
    const int rollNumber = scene_.RollsBegun + 1;  // as PrepareRoll counts it
    std::string note;
    bool stopped = false;
    pump_.RunHandler([&] {
        RimTracing tracing(trace_, draw_,
                           [this](const PixelRect &area) { view_.ShowChangedArea(area); }, &shown);
        tracing.TracePointAt(scene_.WheelCenter, functions_.tracedPointDistance);
        note = roll(tracing);
        stopped = control_.Stopped(rollNumber) && !shown.Completed();
    });
    if (recorded) {
        EndHold();
        pump_.RunHandler([this] { recording_.EndRoll(); });
    }
    if (stopped)
        narrator_.RollStopped(shown.Frame(), shown.Frames());
    else
        narrator_.RollEnded(note);
    --rollsRunning_;
    if (rollsRunning_ == 0) {
        holding_ = false;
        if (control_.Paused())
            pump_.RunHandler([this] { pacing_.Hold(PacingClock::now(), false); });
        control_.RollsEnded();
        RollControlChanged();
    }
    view_.RollEnded(shown.Frames(), depth);
}

void PanelSession::Exit()
{
    EndHold();
    if (recording_.Now() == RollRecorder::State::Running)
        SetRecordingAsked(false);
}

bool PanelSession::SetY2(int clientWidth, int clientHeight)
{
    return pump_.RunHandler([&] {
        const std::string text = ::SetY2(draw_, Texts(), clientWidth, clientHeight);
        view_.SetControlText(PanelControl::EditY2, text);
    });
}

void PanelSession::SetUvnitr()
{
    pump_.RunHandler([this] {
        scene_.Inside = !scene_.Inside;
        view_.SetControlText(PanelControl::StaticText3,
                             DesignedText(scene_.Inside ? UserTextFor("panel.side.inside")
                                                        : UserTextFor("panel.side.outside")));
    });
}

void PanelSession::Timer1Timer()
{
    pump_.RunHandler(
        [this] { RingTick(scene_, pacing_, trackBarPosition_, PacingClock::now()); });
}

void PanelSession::TrackBarMoved(int position)
{
    pacing_.TrackBarMoved(PacingClock::now(), position);
    trackBarPosition_ = position;
}

void PanelSession::SetTraceShown(bool shown)
{
    // The desktop's window has switched its trace already.
    if (trace_.Shown() != shown)
        view_.ShowChangedArea(trace_.SetShown(shown));
    FunctionsChanged();
}

void PanelSession::SetTracedPointDistance(double distance)
{
    functions_.tracedPointDistance = std::clamp(distance, 0.0, kTracedPointDistanceMax);
    FunctionsChanged();
}

void PanelSession::SetSmoothView(bool smooth)
{
    functions_.smoothView = smooth;
    FunctionsChanged();
}

void PanelSession::SetRecordingAsked(bool asked)
{
    pump_.RunHandler(
        [this, asked] { recording_.SetAsked(asked, [this] { return view_.ChooseRecordingFile(); }); });
}

void PanelSession::RecordingChanged()
{
    FunctionsChanged();
}

void PanelSession::FunctionsChanged()
{
    const RollRecorder::State recording = recording_.Now();
    functions_.traceShown = trace_.Shown();
    functions_.recordingAsked = recording != RollRecorder::State::Off;
    functions_.recording = recording == RollRecorder::State::Running;
    view_.ShowFunctions(functions_);
    narrator_.FunctionsChanged(functions_);
}

void PanelSession::StopRolls()
{
    if (!Rolling())
        return;
    EndHold();
    control_.Stop(scene_.RollsBegun);
}

void PanelSession::SetPaused(bool paused)
{
    if (!Rolling() || paused == control_.Paused())
        return;
    if (!paused)
        EndHold();
    control_.SetPaused(paused);
    holding_ = paused;
    // A failure stops the timer for good, and so ends the rolls.
    pump_.RunHandler([this, paused] {
        if (!pacing_.Hold(PacingClock::now(), paused))
            throw std::runtime_error(kNoTimerMessage);
    });
    if (innermost_)
        narrator_.Held(innermost_->Frame(), innermost_->Frames(), paused);
    RollControlChanged();
}

void PanelSession::TogglePause()
{
    SetPaused(!control_.Paused());
}

void PanelSession::StepFrame(FrameStep step)
{
    if (!Rolling() || (step != FrameStep::Forward && step != FrameStep::Back))
        return;
    SetPaused(true);
    EndHold();
    control_.AskStep(step);
}

PanelSession::ShownFrame PanelSession::Shown() const
{
    if (!innermost_)
        return {};
    return {innermost_->Frame(), innermost_->Frames(), innermost_->Depth()};
}

void PanelSession::RollControlChanged()
{
    view_.ShowRollControl(Rolling(), control_.Paused());
}

void PanelSession::EndHold()
{
    if (!std::exchange(holding_, false) || recording_.Now() != RollRecorder::State::Running)
        return;
    const int restMs = HeldFrameRestMs(
        shownMs_, std::chrono::duration_cast<std::chrono::milliseconds>(PacingClock::now() - shownAt_));
    // The frame was given its tick's time as it was shown; the rest follows.
    if (restMs > 0)
        pump_.RunHandler([&] { recording_.AddFrame(restMs); });
}
