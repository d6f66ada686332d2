// The calls between the module and the page (page/*.js): the one file that
// knows how the page is reached.  The page queues what the user does as
// calls of the module's exported event functions, each with its typed
// arguments (web_program.cpp); the module takes them one at a time from its
// own loop, and sleeps (suspends, with Asyncify) only when none is waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "frame_overlay.h"
#include "raster_canvas.h"

// What an event the page queued does in the program.
using PageEvent = std::function<void()>;

// The next event the page queued, or nothing when none waits: the page calls
// its event function, which hands the event over (HandOverPageEvent) and
// returns, so that the event runs in the module's loop and not below the
// page's call.
std::optional<PageEvent> TakePageEvent();
// Called by the event functions only.
void HandOverPageEvent(PageEvent event);
// Suspends the module until the page has queued an event.
void AwaitPageEvent();

// A field's text or a label's caption as it stands now.
std::string ControlText(const char *id);
void SetControlText(const char *id, const std::string &text);

// Shows the area of the picture, given as rows of red, green, blue, alpha.
void ShowPixels(const PixelRect &area, const std::uint8_t *rgba);

// The picture's figures for the page's smooth view, as numbers: the count
// of figures, then each as its shape (0 a line, 1 a circle), its from and
// to (x, y before rounding), its colour (red + 256 green + 65536 blue) and
// its mode (0 copy, 1 not-xor); the count of the trace's strokes and the
// trace's colour, then each stroke as its count of points and their x, y;
// then 1 and the traced point's dot (x, y, radius), or 0, 0, 0, 0.  Also the
// picture's size and the line width, in CSS pixels, at the side the page
// asked for.
void ShowFigures(const std::vector<double> &figures, int pictureWidth, int pictureHeight,
                 double lineWidth);

// Arms the page's one-shot alarm to ring (queue Timer1Timer) after delayMs,
// replacing any earlier arming; false when the page has no timer left.
bool ArmPageAlarm(int delayMs);

// The modal error box; its OK queues ErrorBoxOK.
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

// The roll's control as it stands: whether a roll runs and is paused.
void TellRollControl(bool rolling, bool paused);

// The explanations' items switched on or off, so the page's menu shows it.
void TellExplainingState(bool anglesShown, bool curvesColoured);

// What explains the motion changed (explanations_json.h): the page draws it
// over the picture.
void TellExplanations(const std::string &json);

// Paints what explains the motion (explanations_json.h) over a recorded
// frame, within the boxes only, as the page draws it over the picture but
// in the colours a GIF's frame can hold.
void PaintExplanationsOver(const std::string &json, FramePixels &frame,
                           const std::vector<PixelRect> &within);

// The catalogue of the language the page chose, as JSON; empty for English.
std::string ChosenCatalogue();
// The module's texts are in the language now: the page shows its own in it
// too (PageText), and the direction, and checks the plural forms.
void TellLanguageShown(const std::string &tag, bool rightToLeft, int pluralForms);

// Hands a finished file to the page, which offers it as a download.
void OfferDownload(const char *name, const char *type, const std::uint8_t *bytes,
                   std::size_t size);
