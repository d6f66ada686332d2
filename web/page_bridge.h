// The calls between the module and the page (page/*.js): the one file that
// knows how the page is reached.  The page queues what the user does as
// events named by the control's id; the module takes them one at a time and
// sleeps (suspends, with Asyncify) only when none is waiting.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "raster_canvas.h"

struct PageEvent {
    std::string control;  // the DOM id of the control, or "Timer1" for the alarm's ring
    int value = 0;        // the trackbar's position for "TrackBar1"
};

// The next event the page queued, or nothing when none waits.
std::optional<PageEvent> TakePageEvent();
// Suspends the module until the page has queued an event.
void AwaitPageEvent();

// A field's text or a label's caption as it stands now.
std::string ControlText(const char *id);
void SetControlText(const char *id, const std::string &text);

// Shows the area of the picture, given as rows of red, green, blue, alpha.
void ShowPixels(const PixelRect &area, const std::uint8_t *rgba);

// Arms the page's one-shot alarm to ring (queue "Timer1") after delayMs,
// replacing any earlier arming; false when the page has no timer left.
bool ArmPageAlarm(int delayMs);

// The modal error box; its OK queues "ErrorBoxOK".
void OpenErrorBox(const std::string &title, const std::string &message);

// The picture's description, for the live region.
void Describe(const std::string &text);

// Tells a test or a function of the page (page/hooks.js) that something
// happened: a frame is on the canvas, a roll ended.
void TellFrame(int frame, int frames, int depth);
void TellRollEnded(int frames, int depth);

// Exit: the drawing window is hidden at once; the program's end is told
// when the module has returned.
void HideDrawingWindow();

// The state of the drawing window's functions changed (the trace, the
// recording, the traced point), so the page's menu and its box show it.
void TellFunctionState(bool traceShown, bool recordingAsked, bool recording,
                       double tracedPointDistance);

// Hands a finished file to the page, which offers it as a download.
void OfferDownload(const char *name, const char *type, const std::uint8_t *bytes,
                   std::size_t size);
