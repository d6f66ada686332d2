// The program in the browser: the control panel's handlers over the
// toolkit-free cores, as the desktop's TControl_Panel has them, with the
// page's controls in place of the toolkit's.  RunProgram is the module's one
// entry; it returns when Exit ends the program.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "draw2d_surface.h"
#include "handler_nesting.h"
#include "message_loop.h"
#include "nesting_bound.h"
#include "page_bridge.h"
#include "pacing.h"
#include "panel_commands.h"
#include "picture_description.h"
#include "picture_presenter.h"
#include "rim_trace.h"
#include "rim_tracing.h"
#include "roll_recording_web.h"
#include "scene_design.h"
#include "scene_state.h"
#include "svg_drawing.h"

namespace {

// The page hands the traced point's distance over in hundredths of a radius.
constexpr double kTracedPointHundredths = 100;

// The page's one-shot timer as the pacing alarm.
class PageAlarm : public Alarm {
public:
    bool Arm(PacingClock::time_point when) override
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - PacingClock::now());
        return ArmPageAlarm(std::max<int>(0, static_cast<int>(wait.count())));
    }
};

// The wait handles the page's events, sleeping while none is waiting; the
// alarm is armed for the ticks while it waits.
class PageTicks : public TickSource {
public:
    explicit PageTicks(TickSchedule &pacing) : pacing_(pacing) {}
    void BeginWait() override
    {
        // A failure stops the timer for good, and so ends the wait.
        RunHandler([this] { pacing_.BeginWait(PacingClock::now()); });
    }
    void EndWait() override { pacing_.EndWait(); }
    void HandleMessages() override { HandleMessagesInHandler(); }
    bool TimerRunning() const override { return pacing_.Running(); }

private:
    TickSchedule &pacing_;
};

class WebPanel;

// Each frame of a roll, once drawn: into the recording, onto the canvas
// before its tick, and into the picture's description.
class FrameShownOnPage : public RollObserver {
public:
    FrameShownOnPage(WebPanel &panel, int depth) : panel_(panel), depth_(depth) {}
    void FrameShown(int frame, int frames) override;

private:
    WebPanel &panel_;
    int depth_;
};

class WebPanel : public PageEventHandler {
public:
    WebPanel()
        : presenter_(draw_.Picture(), trace_), recording_(draw_.Picture(), trace_),
          pacing_(alarm_, PacingClock::now(), trackBarPosition_), ticks_(pacing_)
    {
        Scene.Inside = kInsideAtStartup;
        draw_.SetChangeListener([this](const PixelRect &area) { NoteChangedArea(area); });
        draw_.Picture().SetSize(kImageWidth, kImageHeight);
        presenter_.PresentAll();
        said_ = BlankPictureDescription();
        TellState();
    }

    TSceneState Scene;

    void Dispatch(const PageEvent &event) override
    {
        const std::string &control = event.control;
        if (control == "Timer1")
            Timer1Timer();
        else if (control == "ErrorBoxOK")
            CloseErrorBox();
        else if (ErrorBoxOpen())
            return;  // while the box is open the windows take no input
        else if (control == "Button2")
            CircleDraw();
        else if (control == "Start_Button")
            Roll();
        else if (control == "ClosingRollItem")
            RollUntilClosed();
        else if (control == "Button1")
            Exit();
        else if (control == "EditX1" || control == "EditX2" || control == "EditY1")
            SetY2();
        else if (control == "StaticText3")
            SetUvnitr();
        else if (control == "TrackBar1")
            TrackBarMoved(event.value);
        else if (control == "TraceItem")
            SetTraceShown(!trace_.Shown());
        else if (control == "SaveSvgItem")
            SaveSvg();
        else if (control == "RecordItem")
            SetRecordingAsked(recording_.Now() == WebRollRecording::State::Off);
        else if (control == "TracedPointItem")
            SetTracedPointDistance(event.value / kTracedPointHundredths);
    }

    void BeforeSleep() override { presenter_.Present(); }

    void FrameShown(int frame, int frames, int depth)
    {
        RunHandler([&] { recording_.AddFrame(TickIntervalMs(trackBarPosition_)); });
        presenter_.Present();
        TellFrame(frame, frames, depth);
        framesOfRoll_ = frames;
        if (const auto text = narration_.Frame(frame, frames, Scene.Inside,
                                               RollNarration::Clock::now()))
            Say(*text);
    }

private:
    PanelTexts Texts() const
    {
        return {ControlText("EditX1"), ControlText("EditX2"), ControlText("EditY1"),
                ControlText("EditY2"), ControlText("EditR0"), ControlText("EditR")};
    }

    void NoteChangedArea(const PixelRect &area)
    {
        presenter_.NoteChangedArea(area);
        recording_.NoteChangedArea(area);
    }

    void CircleDraw()
    {
        NoteChangedArea(trace_.Clear());
        if (RunHandler([this] { ::CircleDraw(Scene, draw_, Texts()); })) {
            stillPicture_ = SettingDescription(Scene, draw_);
            Say(stillPicture_);
        }
    }

    void Roll()
    {
        RollObserved([this](RollObserver &observer) {
            ::Roll(Scene, draw_, Texts(), ticks_, &observer);
            return std::string();
        });
    }

    void RollUntilClosed()
    {
        RollObserved([this](RollObserver &observer) {
            return ClosingNote(::RollUntilClosed(Scene, draw_, Texts(), ticks_, &observer));
        });
    }

    // A roll with its frames shown, traced and recorded; roll returns the
    // note the description ends with.
    void RollObserved(const std::function<std::string(RollObserver &observer)> &roll)
    {
        // The first Start after a recording was asked for is recorded, with
        // every frame shown until it ends, nested ones included.
        const bool recorded = recording_.BeginRoll();
        TellState();
        const int depth = ++startsRunning_;
        int frames = 0;
        std::string note;
        RunHandler([&] {
            FrameShownOnPage shown(*this, depth);
            RimTracing tracing(trace_, draw_, [this](const PixelRect &area) { NoteChangedArea(area); },
                               &shown);
            tracing.TracePointAt(Scene.WheelCenter, traceAndRecording_.tracedPointDistance);
            note = roll(tracing);
            frames = framesOfRoll_;
        });
        if (recorded) {
            RunHandler([this] { recording_.EndRoll(); });
            TellState();
        }
        if (framesOfRoll_ > 0)
            Say(RolledDescription(framesOfRoll_, stillPicture_, note));
        framesOfRoll_ = 0;
        --startsRunning_;
        TellRollEnded(frames, depth);
    }

    void Exit()
    {
        HideDrawingWindow();
        RequestExit();
    }

    void SetY2()
    {
        RunHandler([this] {
            const std::string text = ::SetY2(draw_, Texts(), kImageWidth, kImageHeight);
            SetControlText("EditY2", text);
        });
    }

    void SetUvnitr()
    {
        RunHandler([this] {
            Scene.Inside = !Scene.Inside;
            SetControlText("StaticText3", Scene.Inside ? "Circle in" : "Circle out");
        });
    }

    void TrackBarMoved(int position)
    {
        pacing_.TrackBarMoved(PacingClock::now(), position);
        trackBarPosition_ = position;
    }

    void Timer1Timer()
    {
        RunHandler([this] { RingTick(Scene, pacing_, trackBarPosition_, PacingClock::now()); });
    }

    void SetTracedPointDistance(double distance)
    {
        traceAndRecording_.tracedPointDistance = std::clamp(distance, 0.0, kTracedPointDistanceMax);
        TellState();
    }

    void SetTraceShown(bool shown)
    {
        NoteChangedArea(trace_.SetShown(shown));
        TellState();
    }

    // The picture as the program's own SVG drawing, offered as a download.
    void SaveSvg()
    {
        RunHandler([this] {
            const std::string svg = SvgDrawing(draw_, trace_);
            OfferDownload("rollwheel.svg", "image/svg+xml",
                          reinterpret_cast<const std::uint8_t *>(svg.data()), svg.size());
        });
    }

    void SetRecordingAsked(bool asked)
    {
        recording_.SetAsked(asked);
        TellState();
    }

    // The functions' state for the page's menu, and the description that
    // says it.
    void TellState()
    {
        const auto state = recording_.Now();
        traceAndRecording_.traceShown = trace_.Shown();
        traceAndRecording_.recordingAsked = state != WebRollRecording::State::Off;
        traceAndRecording_.recording = state == WebRollRecording::State::Running;
        TellFunctionState(traceAndRecording_.traceShown, traceAndRecording_.recordingAsked,
                          traceAndRecording_.recording, traceAndRecording_.tracedPointDistance);
        Say(said_);
    }

    void Say(const std::string &text)
    {
        said_ = text;
        Describe(text + TraceAndRecordingDescription(traceAndRecording_));
    }

    TDraw2DSurface draw_;
    RimTrace trace_{kImageWidth, kImageHeight};
    PicturePresenter presenter_;
    WebRollRecording recording_;
    int trackBarPosition_ = 1;
    PageAlarm alarm_;
    TickSchedule pacing_;
    PageTicks ticks_;
    RollNarration narration_;
    TraceAndRecording traceAndRecording_;
    std::string stillPicture_ = BlankPictureDescription();
    std::string said_;
    int framesOfRoll_ = 0;
    int startsRunning_ = 0;  // told with each frame, for the page's tests
};

void FrameShownOnPage::FrameShown(int frame, int frames)
{
    panel_.FrameShown(frame, frames, depth_);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void RunProgram()
{
    BoundHandlerNesting(kHandlersNestedAtMost);
    auto panel = std::make_unique<WebPanel>();
    SetPageEventHandler(*panel);
    RunMessageLoop();
}
