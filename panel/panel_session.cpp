/*
 * Turns front-end events into panel commands and keeps the picture, trace, angles, recording and
 * description in step with them. A roll runs inside its own handler and handles messages while it
 * waits, so other events, further Starts included, run nested in it. Each frame passes from the
 * command's loop through the tracing to the observer, which updates the overlays, then the
 * recording, then the view and the description. A depth count and a pointer to the innermost
 * observer track nested rolls. A held frame's extra time must reach the recording before the
 * picture changes, so events that end a hold call EndHold first.
 */
#include "panel_session.h"

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <utility>
#include <vector>

#include "checked_float.h"
#include "rim_tracing.h"
#include "roll_angles.h"
#include "user_texts.h"
#include "wheel_figure.h"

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
    // Nesting begins here: a Start clicked during the wait runs to its end inside this call,
    // before the waiting roll goes on.
    pump_.HandleMessagesInHandler();
}

bool PanelSession::Ticks::TimerRunning() const
{
    return pacing_.Running();
}

// Each frame of a roll, once drawn and traced, with the angles and the
// legend over it: into the recording when one runs, held for the frame time
// the speed trackbar sets as it is shown; then the front-end and the
// description hear of it.  While paused, the frame (shown by a step, or the
// first of a nested Start) is held.
class PanelSession::FrameObserver : public RollObserver {
public:
    FrameObserver(PanelSession &session, int depth) : session_(session), depth_(depth) {}

    void FrameShown(int frame, int frames) override
    {
        frame_ = frame;
        frames_ = frames;
        RollRecorder &recording = session_.recording_;
        session_.shownAt_ = PacingClock::now();
        // Set before the angles are shown, because the readout's pace is reckoned with this
        // frame's time. The trackbar is read once per frame, so the recording gets the same value.
        session_.shownMs_ = TickIntervalMs(session_.trackBarPosition_);
        // Frame 1 shows the wheel before its first step.
        session_.ShowAnglesAfter(frame - 1, session_.ReadoutDueAt(frame));
        session_.ShowLegendChanged();
        if (recording.Now() == RollRecorder::State::Running)
            session_.pump_.RunHandler([&] { recording.AddFrame(session_.shownMs_); });
        // Marks the frame as owing the recording more time; EndHold pays it when the frame is
        // left.
        session_.holding_ = session_.control_.Paused();
        session_.view_.FrameShown(frame, frames, depth_);
        if (session_.control_.Paused())
            session_.narrator_.Held(frame, frames, true);
        else
            session_.narrator_.FrameShown(frame, frames);
    }
    void LastStepTaken() override
    {
        // Lets RollObserved tell a roll that took its last step from one that was cut short, even
        // if a stop was asked for as well.
        completed_ = true;
        // After the last step the wheel has moved as many times as there were frames, one more
        // than the last frame showed.
        session_.ShowAnglesAfter(frames_);
    }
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
      ticks_(pump, pacing_, control_), narrator_(view, scene),
      angles_(draw.Picture().Width(), draw.Picture().Height()),
      readoutPace_(view.AnglesReadoutPeriodMs())
{
    draw_.SetChangeListener([this](const PixelRect &area) { view_.ShowChangedArea(area); });
    angles_.SetReadoutReach(
        [this](const std::string &readout) { return view_.AnglesReadoutReach(readout); });
    // Installed once all members exist, since Explanations reads the angles, which are built after
    // the narrator. It comes before FunctionsChanged, the first call here that tells the narrator
    // anything.
    narrator_.ExplainWith([this] { return Explanations(); });
    FunctionsChanged();
}

PanelTexts PanelSession::Texts() const
{
    // The order is that of PanelTexts: the viewport's four texts, then the fixed circle's radius
    // and the wheel's.
    return {view_.ControlText(PanelControl::EditX1), view_.ControlText(PanelControl::EditX2),
            view_.ControlText(PanelControl::EditY1), view_.ControlText(PanelControl::EditY2),
            view_.ControlText(PanelControl::EditR0), view_.ControlText(PanelControl::EditR)};
}

void PanelSession::CircleDraw()
{
    // The held frame is recorded while the picture still shows it. Clearing first would lose it.
    EndHold();
    view_.ShowChangedArea(trace_.Clear());
    ShowLegendChanged();
    // The trace is already gone when this runs, so a fault in a text leaves the trace empty but
    // skips the angles and the description.
    if (pump_.RunHandler([this] { ::CircleDraw(scene_, draw_, Texts()); })) {
        pictureSet_ = true;
        ShowAnglesAfter(0);
        narrator_.SettingDrawn(draw_);
    }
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
        // The result is captured by value because the wording outlives this call and may be asked
        // for again, in another language.
        return PictureNarrator::Wording([closing] { return ClosingNote(closing); });
    });
}

void PanelSession::RollObserved(const std::function<PictureNarrator::Wording(RollObserver &observer)> &roll)
{
    EndHold();
    // The first Start after a recording was asked for is recorded, with
    // every frame shown until it ends, nested ones included.
    bool recorded = false;
    // Only the roll that turns Asked into Running gets recorded = true. Rolls nested in it find
    // the recording running and leave its end to this one.
    if (recording_.Now() == RollRecorder::State::Asked)
        pump_.RunHandler([&] { recorded = recording_.BeginRoll(); });
    const int depth = ++rollsRunning_;
    FrameObserver shown(*this, depth);
    // The innermost roll is this one until it ends, however it ends.
    struct Innermost {
        FrameObserver *&now;
        FrameObserver *outer;
        // The exchange below makes this roll the innermost and keeps the enclosing one, or null.
        // Restoring it in a destructor holds on every way out, and happens after the closing calls
        // at the end of this function.
        ~Innermost() { now = outer; }
    } const innermost{innermost_, std::exchange(innermost_, &shown)};
    if (depth == 1)
        RollControlChanged();
    // Worked out beforehand, because nested rolls raise the counter further. If 6 rolls have
    // begun, this one is 7, whatever the counter says afterwards.
    const int rollNumber = scene_.RollsBegun + 1;  // as PrepareRoll counts it
    PictureNarrator::Wording note;
    bool stopped = false;
    pump_.RunHandler([&] {
        // The tracing is the observer that the command sees. It is handed the frame observer as
        // its own, so a frame is traced before it is recorded and described.
        RimTracing tracing(
            trace_, draw_, [this](const PixelRect &area) { view_.ShowChangedArea(area); }, &shown,
            [this] {
                return CurveLegendLine(scene_.FixedRadius, scene_.WheelRadius, scene_.Inside,
                                       functions_.tracedPointDistance);
            });
        tracing.TracePointAt(scene_.WheelCenter, functions_.tracedPointDistance);
        note = roll(tracing);
        // A fault skips this line, so a faulting roll is reported as ended, not as stopped by the
        // user.
        stopped = control_.Stopped(rollNumber) && !shown.Completed();
    });
    CatchUpReadout();
    if (recorded) {
        // The last held frame gets its remaining time while the recording still runs; after
        // EndRoll it could not be added.
        EndHold();
        pump_.RunHandler([this] { recording_.EndRoll(); });
    }
    if (stopped)
        narrator_.RollStopped(shown.Frame(), shown.Frames());
    else
        narrator_.RollEnded(note);
    --rollsRunning_;
    // Pausing belongs to the rolls, so it ends with the outermost one. A step forward from the
    // last frame ends a roll while paused, and the timer must then be released. Paused is asked
    // before the control hears that the rolls have ended.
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
        // A running roll follows at once: it works out its step from this flag at each frame, so
        // the wheel changes sides in mid-roll.
        scene_.Inside = !scene_.Inside;
        view_.SetControlText(PanelControl::StaticText3, SideCaption());
    });
}

void PanelSession::LanguageChanged()
{
    view_.SetControlText(PanelControl::StaticText3, SideCaption());
    ShowAnglesAfter(anglesSteps_);  // the readout in the language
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
    // The frame on screen keeps the time it was given; the new position counts from the next frame
    // shown.
    trackBarPosition_ = position;
}

void PanelSession::SetTraceShown(bool shown)
{
    // The desktop's window has switched its trace already.
    if (trace_.Shown() != shown)
        view_.ShowChangedArea(trace_.SetShown(shown));
    ShowLegendChanged();
    FunctionsChanged();
}

void PanelSession::SetTracedPointDistance(double distance)
{
    // Values outside the range are pulled to its nearer end, so -0.5 becomes 0.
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

void PanelSession::SetAnglesShown(bool shown)
{
    view_.ShowChangedArea(angles_.SetShown(shown));
    // Before the first successful Setting no wheel has been drawn, so there is no position to
    // mark.
    if (shown && pictureSet_)
        ShowAnglesAfter(anglesSteps_);  // where the wheel stands now
    FunctionsChanged();
}

void PanelSession::SetCurvesColoured(bool coloured)
{
    view_.ShowChangedArea(trace_.SetColoured(coloured));
    ShowLegendChanged();
    FunctionsChanged();
}

bool PanelSession::ReadoutDueAt(int frame)
{
    // A roll's first frame and the frames a pause holds show it as it stands.
    if (frame == 1 || control_.Paused())
        readoutPace_.Restart();
    return readoutPace_.Due(shownMs_);
}

void PanelSession::CatchUpReadout()
{
    readoutPace_.Restart();
    view_.ShowChangedOverlay(angles_.CatchUpReadout());
}

void PanelSession::ShowAnglesAfter(int steps, bool readoutDue)
{
    // Remembered even while the angles are hidden, so that switching them on in mid-roll shows the
    // right ones.
    anglesSteps_ = steps;
    if (!angles_.Shown())
        return;
    AngleFigure figure;
    try {
        const TVec3 centre = scene_.WheelCenter;
        figure.fixedCentre = draw_.PixelPosition(scene_.Origin);
        figure.wheelCentre = draw_.PixelPosition(centre);
        figure.tracedPoint = draw_.PixelPosition(
            TracedPoint(centre, draw_.RimPoint, functions_.tracedPointDistance));
        // The contact point is R from the fixed circle's centre, towards the wheel's.
        const Extended bigR = scene_.FixedRadius;
        // The contact point is the wheel's centre scaled by R over the centres' signed distance.
        // With R = 3 and r = 1 outside, the distance is 4 and the scale 0.75, taking (4, 0) to (3,
        // 0). Inside, the distance is 2 and the scale 1.5, taking (2, 0) to the same point.
        const Extended offset = scene_.Inside ? bigR - scene_.WheelRadius : bigR + scene_.WheelRadius;
        // Inside with R equal to r the centres coincide, no direction leads to a contact point,
        // and the division would be by zero.
        if (offset != 0) {
            const Extended scale = Divide(bigR, offset);
            figure.contact = draw_.PixelPosition(
                {Store(scene_.Origin.x + scale * (Extended(centre.x) - scene_.Origin.x)),
                 Store(scene_.Origin.y + scale * (Extended(centre.y) - scene_.Origin.y)), 1});
        }
        // At zero steps all angles are zero. The step length is not consulted, as it is set by a
        // Start and a Setting may come before one.
        const RollAngles angles =
            steps == 0 ? RollAngles{}
                       : AnglesAfter(steps, StepTurnsOf(scene_.FixedRadius, scene_.WheelRadius,
                                                        scene_.StepLength, scene_.Inside));
        figure.readout =
            AnglesReadout(angles, TurnRatio(scene_.FixedRadius, scene_.WheelRadius, scene_.Inside));
    } catch (const FloatFault &) {
        // A scene the roll itself would fault on: no figure, and no box for it.
        view_.ShowChangedArea(angles_.Forget());
        // Cleared so that the description does not go on quoting angles of an earlier position.
        anglesReadout_.clear();
        return;
    }
    // Copied before the figure is moved from. The description thus has the newest readout even
    // when the screen's is not due.
    anglesReadout_ = figure.readout;
    const AngleOverlay::Changed changed = angles_.Show(std::move(figure), readoutDue);
    for (const PixelRect &box : changed.lines)
        view_.ShowChangedOverlay(box);
    view_.ShowChangedOverlay(changed.readout);
}

void PanelSession::ShowLegendChanged()
{
    const std::size_t curves =
        trace_.Coloured() ? static_cast<std::size_t>(trace_.DrawnCurveCount()) : 0;
    if (curves == legendCurves_)
        return;
    // The larger count covers lines that vanish as well as those that appear: going from 3 curves
    // to 1 refreshes the area of 3 lines.
    const int lines = static_cast<int>(std::max(curves, legendCurves_));
    legendCurves_ = curves;
    view_.ShowChangedArea(LegendArea(lines, draw_.Picture().Width(), draw_.Picture().Height()));
}

std::string PanelSession::Explanations() const
{
    return ExplanationsDescription(
        angles_.Shown() ? anglesReadout_ : std::string(),
        trace_.Coloured() ? trace_.DrawnCurves() : std::vector<RimTrace::Curve>{});
}

void PanelSession::FunctionsChanged()
{
    const RollRecorder::State recording = recording_.Now();
    // These states are read back from the objects that own them, so a change made elsewhere is
    // picked up too. The traced point's distance and the smooth view live only in functions_. A
    // running recording counts as asked for as well.
    functions_.traceShown = trace_.Shown();
    functions_.recordingAsked = recording != RollRecorder::State::Off;
    functions_.recording = recording == RollRecorder::State::Running;
    functions_.anglesShown = angles_.Shown();
    functions_.curvesColoured = trace_.Coloured();
    view_.ShowFunctions(functions_);
    narrator_.FunctionsChanged(functions_);
}

void PanelSession::StopRolls()
{
    if (!Rolling())
        return;
    EndHold();
    // The latest roll's number marks how far the stop reaches. With rolls 4 and 5 running it is 5,
    // while a Start made afterwards counts as 6.
    control_.Stop(scene_.RollsBegun);
}

void PanelSession::SetPaused(bool paused)
{
    if (!Rolling() || paused == control_.Paused())
        return;
    // Must precede the assignment to holding_ below, which would otherwise drop the time the frame
    // was held.
    if (!paused)
        EndHold();
    control_.SetPaused(paused);
    // The time of showing is left alone, so a hold is measured from when the frame appeared, not
    // from the click on pause.
    holding_ = paused;
    if (paused)
        CatchUpReadout();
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
    // Pausing marks the current frame as held and EndHold settles it at once, before the step
    // replaces it. If already paused, the first call does nothing and the second settles the
    // existing hold. The frame the step shows starts a hold of its own.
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
    // The flag is cleared even when nothing is being recorded, so calling this twice in a row adds
    // the time only once.
    if (!std::exchange(holding_, false) || recording_.Now() != RollRecorder::State::Running)
        return;
    // Only the time beyond what the frame already received is added: given 40 ms and held for a
    // second, it has at most 960 ms to come.
    const int restMs = HeldFrameRestMs(
        shownMs_, std::chrono::duration_cast<std::chrono::milliseconds>(PacingClock::now() - shownAt_));
    // The frame was given its tick's time as it was shown; the rest follows.
    if (restMs > 0)
        pump_.RunHandler([&] { recording_.AddFrame(restMs); });
}
