// What the panel's session (panel_session.h) asks of its front-end, the
// desktop's windows or the page: the controls' texts, the picture shown and
// described, the recording's file, and the news a front-end may show.
#pragma once

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "picture_description.h"
#include "raster_canvas.h"
#include "roll_recorder.h"

// The panel's controls whose texts the session reads or writes.
enum class PanelControl { EditX1, EditX2, EditY1, EditY2, EditR0, EditR, StaticText3 };

class PanelView {
public:
    virtual ~PanelView() = default;

    // A field's text or a label's caption as it stands now.
    virtual std::string ControlText(PanelControl control) const = 0;
    virtual void SetControlText(PanelControl control, const std::string &text) = 0;
    // A part of the picture or of its trace changed: shown when the front-end
    // next paints (and recorded, where the front-end tells its recording).
    virtual void ShowChangedArea(const PixelRect &area) = 0;
    // A part of what is drawn over the picture (the angles) changed, not
    // the picture: a front-end may show many such small parts apart rather
    // than in one box around them.  By default a changed area.
    virtual void ShowChangedOverlay(const PixelRect &area) { ShowChangedArea(area); }
    // How far the angles' readout of that text reaches from the picture's
    // left edge, in picture pixels, as the front-end paints it: by default
    // across the whole picture.
    virtual int AnglesReadoutReach(const std::string & /*readout*/) const
    {
        return std::numeric_limits<int>::max();
    }
    // While a roll runs, the angles' readout on the screen is shown anew at
    // most this often, in ms; by default every frame.
    virtual int AnglesReadoutPeriodMs() const { return 0; }
    // The picture's accessible description (the screen reader's text).
    virtual void DescribePicture(const std::string &text) = 0;
    // Asks where the next roll's recording goes; null when the user
    // cancelled.  May throw the error box's message.
    virtual std::unique_ptr<RecordingSink> ChooseRecordingFile() = 0;
    // The drawing window's functions changed state, or start-up tells them.
    virtual void ShowFunctions(const TraceAndRecording &) {}
    // A frame of a roll is drawn, before its wait; depth counts the rolls
    // running, this one included.  The desktop paints when its loop sleeps.
    virtual void FrameShown(int /*frame*/, int /*frames*/, int /*depth*/) {}
    // A roll ended after showing frames frames.
    virtual void RollEnded(int /*frames*/, int /*depth*/) {}
    // A roll began or ended, or the rolls were paused or resumed: the
    // roll's control (Pause or Resume) as it stands.
    virtual void ShowRollControl(bool /*rolling*/, bool /*paused*/) {}
};

// The front-end's message loop and handler guard, over which the session
// waits for its ticks and runs its handlers.
class MessagePump {
public:
    virtual ~MessagePump() = default;
    // Runs the handler in the front-end's guard: a fault stops it and shows
    // the error box (FaultOf's text); false when it stopped so.
    virtual bool RunHandler(const std::function<void()> &handler) = 0;
    // Handles every waiting message, sleeping until one comes; once Exit was
    // clicked it unwinds the command (ExitUnwind) instead of returning.
    virtual void HandleMessagesInHandler() = 0;
};
