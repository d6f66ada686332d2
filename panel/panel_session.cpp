#include "panel_session.h"

#include <algorithm>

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
// the front-end and the description hear of it.
class PanelSession::FrameObserver : public RollObserver {
public:
    FrameObserver(PanelSession &session, int depth) : session_(session), depth_(depth) {}

    void FrameShown(int frame, int frames) override
    {
        RollRecorder &recording = session_.recording_;
        if (recording.Now() == RollRecorder::State::Running)
            session_.pump_.RunHandler(
                [&] { recording.AddFrame(TickIntervalMs(session_.trackBarPosition_)); });
        session_.view_.FrameShown(frame, frames, depth_);
        session_.narrator_.FrameShown(frame, frames);
        frames_ = frames;
    }
    int Frames() const { return frames_; }

private:
    PanelSession &session_;
    int depth_;
    int frames_ = 0;
};

PanelSession::PanelSession(PanelView &view, MessagePump &pump, Alarm &alarm, TSceneState &scene,
                           TDraw2DSurface &draw, RimTrace &trace, RollRecorder &recording,
                           int trackBarPosition)
    : view_(view), pump_(pump), scene_(scene), draw_(draw), trace_(trace), recording_(recording),
      trackBarPosition_(trackBarPosition), pacing_(alarm, PacingClock::now(), trackBarPosition),
      ticks_(pump, pacing_), narrator_(view, scene)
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
    view_.ShowChangedArea(trace_.Clear());
    if (pump_.RunHandler([this] { ::CircleDraw(scene_, draw_, Texts()); }))
        narrator_.SettingDrawn(draw_);
}

void PanelSession::Roll()
{
    RollObserved([this](RollObserver &observer) {
        ::Roll(scene_, draw_, Texts(), ticks_, &observer);
        return PictureNarrator::Wording();
    });
}

void PanelSession::RollUntilClosed()
{
    RollObserved([this](RollObserver &observer) {
        const ClosingRoll closing = ::RollUntilClosed(scene_, draw_, Texts(), ticks_, &observer);
        return PictureNarrator::Wording([closing] { return ClosingNote(closing); });
    });
}

void PanelSession::RollObserved(const std::function<PictureNarrator::Wording(RollObserver &observer)> &roll)
{
    // The first Start after a recording was asked for is recorded, with
    // every frame shown until it ends, nested ones included.
    bool recorded = false;
    if (recording_.Now() == RollRecorder::State::Asked)
        pump_.RunHandler([&] { recorded = recording_.BeginRoll(); });
    const int depth = ++rollsRunning_;
    FrameObserver shown(*this, depth);
    PictureNarrator::Wording note;
    pump_.RunHandler([&] {
        RimTracing tracing(trace_, draw_,
                           [this](const PixelRect &area) { view_.ShowChangedArea(area); }, &shown);
        tracing.TracePointAt(scene_.WheelCenter, functions_.tracedPointDistance);
        note = roll(tracing);
    });
    if (recorded)
        pump_.RunHandler([this] { recording_.EndRoll(); });
    narrator_.RollEnded(note);
    --rollsRunning_;
    view_.RollEnded(shown.Frames(), depth);
}

void PanelSession::Exit()
{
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
        view_.SetControlText(PanelControl::StaticText3, SideCaption());
    });
}

void PanelSession::LanguageChanged()
{
    view_.SetControlText(PanelControl::StaticText3, SideCaption());
    narrator_.LanguageChanged();
}

std::string PanelSession::SideCaption() const
{
    return DesignedText(scene_.Inside ? UserTextFor("panel.side.inside") : UserTextFor("panel.side.outside"));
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
