// The control panel's application layer, free of any toolkit: the scene,
// the pacing timer, the drawing window's functions and the designed
// handlers' bodies, over a front-end's view (panel_view.h), message loop and
// alarm.  The desktop's TControl_Panel and the page's module forward their
// handlers here.
#pragma once

#include <functional>
#include <string>

#include "draw2d_surface.h"
#include "explanation_layer.h"
#include "pacing.h"
#include "panel_commands.h"
#include "panel_view.h"
#include "picture_description.h"
#include "picture_narrator.h"
#include "rim_trace.h"
#include "roll_control.h"
#include "roll_recorder.h"
#include "scene_state.h"

class PanelSession {
public:
    // The scene, the picture with its trace and the recording are the
    // front-end's; what is drawn on the surface is shown through the view;
    // the pacing timer runs from now on, the trackbar at trackBarPosition.
    // Tells the view the functions' state and describes the blank picture.
    PanelSession(PanelView &view, MessagePump &pump, Alarm &alarm, TSceneState &scene,
                 TDraw2DSurface &draw, RimTrace &trace, RollRecorder &recording,
                 int trackBarPosition);
    PanelSession(const PanelSession &) = delete;
    PanelSession &operator=(const PanelSession &) = delete;

    // When the pacing timer ticks.
    const TickSchedule &Pacing() const { return pacing_; }
    // The number fields' texts as they stand now.
    PanelTexts Texts() const;
    // The drawing window's functions as they stand now.
    const TraceAndRecording &Functions() const { return functions_; }
    // The angles over the picture, for the front-end to draw.
    const AngleOverlay &Angles() const { return angles_; }

    // Setting: clears the picture and its trace, draws the fixed circle and
    // the wheel, and describes them.
    void CircleDraw();
    // Start: rolls the wheel by 100 R / r steps, traced, recorded when asked
    // for, and described.
    void Roll();
    // Start until the curve closes (closing_roll.h).
    void RollUntilClosed();
    // Exit's part: a running recording keeps what it has, its file made
    // whole.  The front-end then ends the program.
    void Exit();
    // Leaving x1, x2 or y1: derives y2 for the drawing window's client size;
    // false when it stopped with a fault.
    bool SetY2(int clientWidth, int clientHeight);
    // The direction label: the wheel rolls on the other side of the circle.
    void SetUvnitr();
    // The pacing alarm rang: the timer's tick.
    void Timer1Timer();
    // The speed trackbar moved to position.
    void TrackBarMoved(int position);
    // The user picked another language: the side's caption and the
    // picture's description are worded in it again.
    void LanguageChanged();

    // The drawing window's functions; each tells the view and the
    // description.  Setting a state the function already has changes nothing
    // but the telling.
    void SetTraceShown(bool shown);
    // Within 0 to kTracedPointDistanceMax.
    void SetTracedPointDistance(double distance);
    void SetSmoothView(bool smooth);
    void SetRecordingAsked(bool asked);
    // The recording changed state: tells it.
    void RecordingChanged();
    // Explaining the motion: the angles over the picture, following the
    // innermost roll's frames, and each roll's curve in its own colour with
    // a legend.  Each tells the view and the description.
    void SetAnglesShown(bool shown);
    void SetCurvesColoured(bool coloured);

    // The roll's control; each does nothing while no roll runs, and each
    // tells the view (ShowRollControl) and the description.
    //
    // Stop: every running roll, nested ones included, erases its frame and
    // ends at once, innermost first, as its timer's end would leave it; a
    // recording is completed with the frames so far.
    void StopRolls();
    // Pause holds the frame shown: no roll advances, no alarm is armed, and
    // every control works as during a roll (a Start nested then shows its
    // first frame and holds).  Resume rolls on at the trackbar's pace.
    void SetPaused(bool paused);
    void TogglePause();
    // One frame of the innermost roll forward or back, pausing first.  Back
    // from the first frame (or the oldest kept, kFramesKeptForStepBack) is
    // refused quietly; forward from the last ends the roll as usual.
    void StepFrame(FrameStep step);
    bool Rolling() const { return rollsRunning_ > 0; }
    bool Paused() const { return control_.Paused(); }

    // The frame the innermost running roll shows, for whoever observes the
    // rolls (the recording, the narrator, the front-ends' overlays): frame
    // from 1 to frames, as RollObserver::FrameShown is told it, and depth
    // the rolls running, this one included; all 0 while no roll runs.  Read
    // it in PanelView::FrameShown, which each frame shown reaches (a frame
    // shown again by a step too), or at any time.
    struct ShownFrame {
        int frame = 0, frames = 0, depth = 0;
    };
    ShownFrame Shown() const;

private:
    // The wait handles the front-end's messages, sleeping while none is
    // waiting; the alarm is armed for the ticks while it waits.
    class Ticks : public TickSource {
    public:
        Ticks(MessagePump &pump, TickSchedule &pacing, RollControl &control)
            : pump_(pump), pacing_(pacing), control_(control)
        {
        }
        void BeginWait() override;
        void EndWait() override;
        void HandleMessages() override;
        bool TimerRunning() const override;
        bool Held() const override { return control_.Paused(); }
        FrameStep TakeStep(int roll, bool canStepBack) override
        {
            return control_.Take(roll, canStepBack);
        }

    private:
        MessagePump &pump_;
        TickSchedule &pacing_;
        RollControl &control_;
    };
    class FrameObserver;

    // A roll with its frames traced, recorded and described; roll returns
    // the note the description ends with.
    void RollObserved(const std::function<PictureNarrator::Wording(RollObserver &observer)> &roll);
    // The side label's caption for the side the wheel rolls on.
    std::string SideCaption() const;
    void FunctionsChanged();
    void RollControlChanged();
    // The frame held by a pause or a step is left: a recording holds it for
    // the time it was shown, at most kHeldFrameMostMs.
    void EndHold();
    // The angles' figure for the wheel as it stands after that many steps of
    // the roll (0 at a Setting), when shown; the screen's readout too when
    // readoutDue.
    void ShowAnglesAfter(int steps, bool readoutDue = true);
    // A roll's frame: whether it shows the screen's readout anew.
    bool ReadoutDueAt(int frame);
    // A held or ended roll shows the readout as it stands.
    void CatchUpReadout();
    // The legend's curves changed in number: shows its area again.
    void ShowLegendChanged();
    // What the description says of the explanations as they stand.
    std::string Explanations() const;

    PanelView &view_;
    MessagePump &pump_;
    TSceneState &scene_;
    TDraw2DSurface &draw_;
    RimTrace &trace_;
    RollRecorder &recording_;
    int trackBarPosition_;
    TickSchedule pacing_;
    RollControl control_;
    Ticks ticks_;
    PictureNarrator narrator_;
    TraceAndRecording functions_;
    int rollsRunning_ = 0;
    FrameObserver *innermost_ = nullptr;  // the innermost running roll's
    // The frame shown when a pause or a step began holding it, and what the
    // recording gave it then.
    bool holding_ = false;
    PacingClock::time_point shownAt_;
    int shownMs_ = 0;
    AngleOverlay angles_;
    ReadoutPace readoutPace_;  // the screen's readout during a roll
    std::string anglesReadout_;  // empty while the angles are not shown
    int anglesSteps_ = 0;        // the steps the wheel stands after
    bool pictureSet_ = false;    // a Setting drew the picture
    std::size_t legendCurves_ = 0;  // the curves the legend shows
};
