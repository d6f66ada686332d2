// The control panel's application layer, free of any toolkit: the scene,
// the pacing timer, the drawing window's functions and the designed
// handlers' bodies, over a front-end's view (panel_view.h), message loop and
// alarm.  The desktop's TControl_Panel and the page's module forward their
// handlers here.
#pragma once

#include <functional>
#include <string>

#include "draw2d_surface.h"
#include "pacing.h"
#include "panel_commands.h"
#include "panel_view.h"
#include "picture_description.h"
#include "picture_narrator.h"
#include "rim_trace.h"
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

private:
    // The wait handles the front-end's messages, sleeping while none is
    // waiting; the alarm is armed for the ticks while it waits.
    class Ticks : public TickSource {
    public:
        Ticks(MessagePump &pump, TickSchedule &pacing) : pump_(pump), pacing_(pacing) {}
        void BeginWait() override;
        void EndWait() override;
        void HandleMessages() override;
        bool TimerRunning() const override;

    private:
        MessagePump &pump_;
        TickSchedule &pacing_;
    };
    class FrameObserver;

    // A roll with its frames traced, recorded and described; roll returns
    // the note the description ends with.
    void RollObserved(const std::function<PictureNarrator::Wording(RollObserver &observer)> &roll);
    // The side label's caption for the side the wheel rolls on.
    std::string SideCaption() const;
    void FunctionsChanged();

    PanelView &view_;
    MessagePump &pump_;
    TSceneState &scene_;
    TDraw2DSurface &draw_;
    RimTrace &trace_;
    RollRecorder &recording_;
    int trackBarPosition_;
    TickSchedule pacing_;
    Ticks ticks_;
    PictureNarrator narrator_;
    TraceAndRecording functions_;
    int rollsRunning_ = 0;
};
