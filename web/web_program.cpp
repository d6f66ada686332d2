// The program in the browser: the panel's session (panel_session.h) over the
// page's controls, canvas and loop, as the desktop's TControl_Panel has it
// over the toolkit's.  RunProgram is the module's entry; it returns when
// Exit ends the program.  Each of the page's events is an exported function
// of its own, with typed arguments, which hands its handler over to the
// module's loop (page_bridge.h).
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include <emscripten.h>

#include "download_sink.h"
#include "explanations_json.h"
#include "draw2d_surface.h"
#include "frame_explanations.h"
#include "handler_nesting.h"
#include "message_loop.h"
#include "nesting_bound.h"
#include "page_bridge.h"
#include "print_caption.h"
#include "page_language.h"
#include "pacing.h"
#include "panel_session.h"
#include "panel_view.h"
#include "picture_presenter.h"
#include "rim_trace.h"
#include "roll_recorder.h"
#include "scene_design.h"
#include "scene_state.h"
#include "svg_drawing.h"
#include "user_texts.h"

namespace {

// The page's one-shot timer as the pacing alarm.
class PageAlarm : public Alarm {
public:
    bool Arm(PacingClock::time_point when) override
    {
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(when - PacingClock::now());
        return ArmPageAlarm(std::max<int>(0, static_cast<int>(wait.count())));
    }
};

// The page's ids of the controls the session reads and writes.
const char *IdOf(PanelControl control)
{
    switch (control) {
    case PanelControl::EditX1: return "EditX1";
    case PanelControl::EditX2: return "EditX2";
    case PanelControl::EditY1: return "EditY1";
    case PanelControl::EditY2: return "EditY2";
    case PanelControl::EditR0: return "EditR0";
    case PanelControl::EditR: return "EditR";
    case PanelControl::StaticText3: return "StaticText3";
    }
    return "";
}

class WebPanel : private PanelView, private MessagePump {
public:
    WebPanel()
        : presenter_(draw_.Picture(), trace_, draw_.Vectors()),
          recording_(draw_.Picture(), trace_, [this](RollRecorder::State) {
              if (session_)
                  session_->RecordingChanged();
          })
    {
        Scene.Inside = kInsideAtStartup;
        draw_.Picture().SetSize(kImageWidth, kImageHeight);
        presenter_.PresentAll();
        PanelView &view = *this;
        MessagePump &pump = *this;
        session_.emplace(view, pump, alarm_, Scene, draw_, trace_, recording_, kSpeedFirstPosition);
        frameExplanations_.emplace(session_->Angles(), trace_);
        recording_.SetFrameOverlay(&*frameExplanations_);
        SetBeforeSleep([this] { Present(); });
    }

    TSceneState Scene;

    PanelSession &Session() { return *session_; }

    void Exit()
    {
        session_->Exit();
        HideDrawingWindow();
        RequestExit();
    }

    // The picture as the program's own SVG drawing, offered as a download.
    void SaveSvg()
    {
        ::RunHandler([this] {
            const std::string svg = SvgDrawing(draw_, trace_, &session_->Angles());
            OfferDownload(DesignedText(UserTextFor("dialog.svg.file")).c_str(), "image/svg+xml",
                          reinterpret_cast<const std::uint8_t *>(svg.data()), svg.size());
        });
    }

    void SetSmoothSide(int side) { presenter_.SetSmoothSide(side); }

private:
    // The changed area on the canvas, and what explains the motion over it
    // when that changed.
    void Present()
    {
        presenter_.Present();
        if (!session_)
            return;
        // Nothing to explain, as already told: no text made a frame.
        const bool nothing = !session_->Angles().Drawn()
                             && !(trace_.Coloured() && trace_.DrawnCurveCount() > 0);
        if (nothing && toldNothing_)
            return;
        toldNothing_ = nothing;
        std::string explanations = ExplanationsJson(session_->Angles(), trace_);
        if (explanations != explanationsTold_) {
            TellExplanations(explanations);
            explanationsTold_ = std::move(explanations);
        }
    }

    std::string ControlText(PanelControl control) const override
    {
        return ::ControlText(IdOf(control));
    }
    void SetControlText(PanelControl control, const std::string &text) override
    {
        ::SetControlText(IdOf(control), text);
    }
    void ShowChangedArea(const PixelRect &area) override
    {
        presenter_.NoteChangedArea(area);
        recording_.NoteChangedArea(area);
    }
    void DescribePicture(const std::string &text) override
    {
        Describe(text);
        ShowPrintCaption();
    }
    // The printed page's caption, kept as the picture changes.
    void ShowPrintCaption() { ::SetControlText("PrintCaption", PrintCaption(Scene, tracedPointDistance_)); }
    std::unique_ptr<RecordingSink> ChooseRecordingFile() override
    {
        return std::make_unique<DownloadSink>();
    }
    void ShowFunctions(const TraceAndRecording &state) override
    {
        TellFunctionState(state.traceShown, state.recordingAsked, state.recording,
                          state.tracedPointDistance);
        tracedPointDistance_ = state.tracedPointDistance;
        ShowPrintCaption();
        TellExplainingState(state.anglesShown, state.curvesColoured);
    }
    // On the canvas before its tick.
    void FrameShown(int frame, int frames, int depth) override
    {
        Present();
        TellFrame(frame, frames, depth);
    }
    void RollEnded(int frames, int depth) override { TellRollEnded(frames, depth); }
    void ShowRollControl(bool rolling, bool paused) override { TellRollControl(rolling, paused); }

    bool RunHandler(const std::function<void()> &handler) override
    {
        return ::RunHandler(handler);
    }
    void HandleMessagesInHandler() override { ::HandleMessagesInHandler(); }

    TDraw2DSurface draw_;
    RimTrace trace_{kImageWidth, kImageHeight};
    PicturePresenter presenter_;
    RollRecorder recording_;
    PageAlarm alarm_;
    std::optional<PanelSession> session_;
    std::optional<FrameExplanations> frameExplanations_;  // painted into each recorded frame
    double tracedPointDistance_ = kRimPointDistance;
    std::string explanationsTold_;
    bool toldNothing_ = false;
};

WebPanel *program = nullptr;

// An event of the user's: while the error box is open the windows take no
// input, as on the desktop.
template <class Handler>
void UserInput(Handler handler)
{
    HandOverPageEvent([handler] {
        if (!ErrorBoxOpen())
            handler(program->Session());
    });
}

}  // namespace

// The page's events (page/*.js post them by these names).
extern "C" {

EMSCRIPTEN_KEEPALIVE void Timer1Timer()
{
    HandOverPageEvent([] { program->Session().Timer1Timer(); });
}

EMSCRIPTEN_KEEPALIVE void ErrorBoxOK()
{
    HandOverPageEvent(CloseErrorBox);
}

EMSCRIPTEN_KEEPALIVE void Button2Click()
{
    UserInput([](PanelSession &session) { session.CircleDraw(); });
}

EMSCRIPTEN_KEEPALIVE void Start_ButtonClick()
{
    UserInput([](PanelSession &session) { session.Roll(); });
}

EMSCRIPTEN_KEEPALIVE void ClosingRollItemClick()
{
    UserInput([](PanelSession &session) { session.RollUntilClosed(); });
}

EMSCRIPTEN_KEEPALIVE void Button1Click()
{
    UserInput([](PanelSession &) { program->Exit(); });
}

// Leaving x1, x2 or y1 for another control of the panel.
EMSCRIPTEN_KEEPALIVE void ViewportFieldExit()
{
    UserInput([](PanelSession &session) { session.SetY2(kImageWidth, kImageHeight); });
}

EMSCRIPTEN_KEEPALIVE void StaticText3Click()
{
    UserInput([](PanelSession &session) { session.SetUvnitr(); });
}

EMSCRIPTEN_KEEPALIVE void TrackBar1Change(int position)
{
    UserInput([position](PanelSession &session) { session.TrackBarMoved(position); });
}

EMSCRIPTEN_KEEPALIVE void TraceItemClick()
{
    UserInput([](PanelSession &session) { session.SetTraceShown(!session.Functions().traceShown); });
}

EMSCRIPTEN_KEEPALIVE void SaveSvgItemClick()
{
    UserInput([](PanelSession &) { program->SaveSvg(); });
}

EMSCRIPTEN_KEEPALIVE void RecordItemClick()
{
    UserInput([](PanelSession &session) {
        session.SetRecordingAsked(!session.Functions().recordingAsked);
    });
}

// The roll's control.
EMSCRIPTEN_KEEPALIVE void StopItemClick()
{
    UserInput([](PanelSession &session) { session.StopRolls(); });
}

EMSCRIPTEN_KEEPALIVE void PauseItemClick()
{
    UserInput([](PanelSession &session) { session.TogglePause(); });
}

EMSCRIPTEN_KEEPALIVE void StepForwardItemClick()
{
    UserInput([](PanelSession &session) { session.StepFrame(FrameStep::Forward); });
}

EMSCRIPTEN_KEEPALIVE void StepBackItemClick()
{
    UserInput([](PanelSession &session) { session.StepFrame(FrameStep::Back); });
}

// Space on the picture: pauses and resumes while a roll runs, else Start.
EMSCRIPTEN_KEEPALIVE void PictureSpaceKey()
{
    UserInput([](PanelSession &session) {
        if (session.Rolling())
            session.TogglePause();
        else
            session.Roll();
    });
}

// Explaining the motion.
EMSCRIPTEN_KEEPALIVE void AnglesItemClick()
{
    UserInput([](PanelSession &session) { session.SetAnglesShown(!session.Functions().anglesShown); });
}

EMSCRIPTEN_KEEPALIVE void CurvesItemClick()
{
    UserInput([](PanelSession &session) {
        session.SetCurvesColoured(!session.Functions().curvesColoured);
    });
}

// The page draws the picture smooth at that side in device pixels (the
// projector view, or a picture shown smaller than designed), or, at 0, shows
// the bitmap alone.
EMSCRIPTEN_KEEPALIVE void SmoothSideChanged(int side)
{
    HandOverPageEvent([side] { program->SetSmoothSide(side); });
}

// The projector view switched on or off: the picture's description says so.
EMSCRIPTEN_KEEPALIVE void ProjectorViewChanged(int on)
{
    UserInput([on](PanelSession &session) { session.SetSmoothView(on != 0); });
}

// The traced point's box: its OK with the distance, in wheel radii.
EMSCRIPTEN_KEEPALIVE void TracedPointBoxOK(double distance)
{
    UserInput([distance](PanelSession &session) { session.SetTracedPointDistance(distance); });
}

// A lesson opened from the page's address, its texts in the fields: y2
// derived as leaving x1, x2 or y1 derives it when the lesson gave any of
// them, then Setting.  A text the session cannot read shows its field's box,
// once.
EMSCRIPTEN_KEEPALIVE void LessonOpened(int worldWindowGiven)
{
    UserInput([worldWindowGiven](PanelSession &session) {
        if (!worldWindowGiven || session.SetY2(kImageWidth, kImageHeight))
            session.CircleDraw();
    });
}

// The page's language menu chose another language: every text again in it.
EMSCRIPTEN_KEEPALIVE void LanguageChosen()
{
    UserInput([](PanelSession &session) {
        ShowPageLanguage();
        session.LanguageChanged();
    });
}

// A text of the page in the current language (page/language.js reads its
// texts so); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char *PageText(const char *id)
{
    static std::string text;
    text = PageLanguageText(id);
    return text.c_str();
}

EMSCRIPTEN_KEEPALIVE void RunProgram()
{
    BoundHandlerNesting(kHandlersNestedAtMost);
    // The language the page chose at its start, before any text is made.
    ShowPageLanguage();
    auto panel = std::make_unique<WebPanel>();
    program = panel.get();
    RunMessageLoop();
    program = nullptr;
}

}  // extern "C"
