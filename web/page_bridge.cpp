/*
 * Carries every call between the C++ program and the page's JavaScript. Each C++ function is a
 * thin wrapper that turns strings, flags and rectangles into the pointers and numbers an EM_JS
 * body can take. Events come the other way: TakePageEvent asks the page, the page calls an
 * exported event function, that function leaves a callable in handedOver, and TakePageEvent
 * returns it to the message loop. Text from the page is allocated on the module's heap and freed
 * here.
 */
#include "page_bridge.h"

#include <cstdlib>
#include <memory>
#include <utility>

#include <emscripten.h>

#include "scene_design.h"

// Module.page is the page's side, handed over when the module is created
// (page/program.js).
// The page's next event, if any, as a call of its event function: page/
// event_queue.js holds each as the function's name and its arguments.
EM_JS(int, TakeEventInPage, (), {
    const event = Module.page.takeEvent();
    if (event === null)
        return 0;
    Module["_" + event.name](...event.args);
    return 1;
});

// The C++ caller sees an ordinary blocking call: it returns once the page's promise has resolved.
EM_ASYNC_JS(void, AwaitEventInPage, (), { await Module.page.awaitEvent(); });

// lengthBytesUTF8 leaves out the terminating zero, hence the extra byte. The caller owns the
// returned memory and must free it, which TakeText does.
EM_JS(char *, ControlTextInPage, (const char *id), {
    const text = Module.page.controlText(UTF8ToString(id));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

EM_JS(char *, ChosenCatalogueInPage, (), {
    const text = Module.page.chosenCatalogue();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});

// The page reads its texts back through the exported PageText.
EM_JS(void, TellLanguageShownInPage, (const char *tag, int rightToLeft, int pluralForms), {
    Module.page.languageShown(UTF8ToString(tag), !!rightToLeft, pluralForms,
                              (id) => Module.ccall("PageText", "string", ["string"], [id]));
});

EM_JS(void, SetControlTextInPage, (const char *id, const char *text),
      { Module.page.setControlText(UTF8ToString(id), UTF8ToString(text)); });

// The image over the module's memory is made again only when the area's
// place in that memory or its size changed (or the memory grew): most
// frames change an area as large as the last one's.
EM_JS(void, ShowPixelsInPage, (int left, int top, int width, int height, const std::uint8_t *rgba), {
    const shown = Module.shownImage;
    if (!shown || shown.data.buffer !== HEAPU8.buffer || shown.data.byteOffset !== rgba
        || shown.width !== width || shown.height !== height)
        Module.shownImage =
            new ImageData(new Uint8ClampedArray(HEAPU8.buffer, rgba, width * height * 4), width, height);
    Module.page.showPixels(left, top, Module.shownImage);
});

// The array is a view of the module's own memory, not a copy, and count is in doubles, not bytes.
// The page must finish with it, or copy it, before the call returns.
EM_JS(void, ShowFiguresInPage,
      (const double *figures, int count, int pictureWidth, int pictureHeight, double lineWidth), {
    Module.page.showFigures(new Float64Array(HEAPF64.buffer, figures, count), pictureWidth,
                            pictureHeight, lineWidth);
});

EM_JS(int, ArmAlarmInPage, (int delayMs), { return Module.page.armAlarm(delayMs) ? 1 : 0; });

EM_JS(void, OpenErrorBoxInPage, (const char *title, const char *message),
      { Module.page.openErrorBox(UTF8ToString(title), UTF8ToString(message)); });

EM_JS(void, DescribeInPage, (const char *text), { Module.page.describe(UTF8ToString(text)); });

EM_JS(void, TellFrameInPage, (int frame, int frames, int depth),
      { Module.page.tell('rollwheel-frame', {frame: frame, frames: frames, depth: depth}); });

EM_JS(void, TellRollEndedInPage, (int frames, int depth),
      { Module.page.tell('rollwheel-roll-ended', {frames: frames, depth: depth}); });

EM_JS(void, HideDrawingWindowInPage, (), { Module.page.hideDrawingWindow(); });

// Flags cross as 0 or 1, and the double negation makes them real JavaScript booleans again.
EM_JS(void, TellFunctionStateInPage,
      (int traceShown, int recordingAsked, int recording, double tracedPointDistance,
       double tracedPointDistanceMax), {
    Module.page.functionState({traceShown: !!traceShown, recordingAsked: !!recordingAsked,
                               recording: !!recording, tracedPointDistance,
                               tracedPointDistanceMax});
});

EM_JS(void, TellRollControlInPage, (int rolling, int paused),
      { Module.page.rollControl({rolling: !!rolling, paused: !!paused}); });

EM_JS(void, TellExplainingStateInPage, (int anglesShown, int curvesColoured), {
    Module.page.explainingState({anglesShown: !!anglesShown, curvesColoured: !!curvesColoured});
});

EM_JS(void, TellExplanationsInPage, (const char *json), {
    Module.page.showExplanations(JSON.parse(UTF8ToString(json)));
});

// The pixel array is a view, so what the page paints lands directly in the frame, whose rows must
// follow each other without padding. HEAP32 is indexed in four-byte integers, hence the shift:
// address 4096 is index 1024, and two boxes take the eight integers from there. The boxes
// themselves are copied.
EM_JS(void, PaintExplanationsOverInPage,
      (const char *json, std::uint8_t *rgbx, int width, int height, const int *boxes, int count), {
    Module.page.paintExplanationsOver(JSON.parse(UTF8ToString(json)),
                                      new Uint8ClampedArray(HEAPU8.buffer, rgbx, width * height * 4),
                                      width, height, Array.from(HEAP32.subarray(boxes >> 2, (boxes >> 2) + 4 * count)));
});

// slice copies the bytes, so the page keeps its own file even though DownloadSink::Commit frees
// its buffer right after the call.
EM_JS(void, OfferDownloadInPage, (const char *name, const char *type, const std::uint8_t *bytes, int size), {
    Module.page.offerDownload(UTF8ToString(name), UTF8ToString(type), HEAPU8.slice(bytes, bytes + size));
});

namespace {

// A text the page allocated with malloc.
std::string TakeText(char *text)
{
    // Owned before the string is built, so the memory is freed even if that construction throws. A
    // null pointer gives an empty text.
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return text ? std::string(text) : std::string();
}

// The event its function handed over while the page took it.
std::optional<PageEvent> handedOver;

}  // namespace

std::optional<PageEvent> TakePageEvent()
{
    // Emptied first, so an event function that hands nothing over gives no event instead of an
    // earlier one.
    handedOver.reset();
    if (!TakeEventInPage())
        return std::nullopt;
    // A plain move would leave the slot engaged with a moved-from function; exchange empties it
    // and so keeps nothing the event captured.
    return std::exchange(handedOver, std::nullopt);
}

// Only stores the event. There is a single slot, so a second hand-over before TakePageEvent reads
// the first would replace it.
void HandOverPageEvent(PageEvent event)
{
    handedOver = std::move(event);
}

// Returns no event itself; the caller fetches it with TakePageEvent afterwards.
void AwaitPageEvent()
{
    AwaitEventInPage();
}

std::string ControlText(const char *id)
{
    return TakeText(ControlTextInPage(id));
}

std::string ChosenCatalogue()
{
    return TakeText(ChosenCatalogueInPage());
}

void TellLanguageShown(const std::string &tag, bool rightToLeft, int pluralForms)
{
    TellLanguageShownInPage(tag.c_str(), rightToLeft ? 1 : 0, pluralForms);
}

void SetControlText(const char *id, const std::string &text)
{
    SetControlTextInPage(id, text.c_str());
}

// Right and bottom lie one past the area: left 10 and right 14 give a width of 4. The buffer must
// hold four bytes for each pixel of the area, row after row without gaps.
void ShowPixels(const PixelRect &area, const std::uint8_t *rgba)
{
    ShowPixelsInPage(area.left, area.top, area.right - area.left, area.bottom - area.top, rgba);
}

void ShowFigures(const std::vector<double> &figures, int pictureWidth, int pictureHeight,
                 double lineWidth)
{
    ShowFiguresInPage(figures.data(), static_cast<int>(figures.size()), pictureWidth,
                      pictureHeight, lineWidth);
}

bool ArmPageAlarm(int delayMs)
{
    return ArmAlarmInPage(delayMs) != 0;
}

void OpenErrorBox(const std::string &title, const std::string &message)
{
    OpenErrorBoxInPage(title.c_str(), message.c_str());
}

void Describe(const std::string &text)
{
    DescribeInPage(text.c_str());
}

void TellFrame(int frame, int frames, int depth)
{
    TellFrameInPage(frame, frames, depth);
}

void TellRollEnded(int frames, int depth)
{
    TellRollEndedInPage(frames, depth);
}

void HideDrawingWindow()
{
    HideDrawingWindowInPage();
}

// The greatest distance goes along with each call, so the page takes the limit from the program's
// own constant.
void TellFunctionState(bool traceShown, bool recordingAsked, bool recording,
                       double tracedPointDistance)
{
    TellFunctionStateInPage(traceShown, recordingAsked, recording, tracedPointDistance,
                            kTracedPointDistanceMax);
}

void TellRollControl(bool rolling, bool paused)
{
    TellRollControlInPage(rolling, paused);
}

void TellExplainingState(bool anglesShown, bool curvesColoured)
{
    TellExplainingStateInPage(anglesShown, curvesColoured);
}

void PaintExplanationsOver(const std::string &json, FramePixels &frame,
                           const std::vector<PixelRect> &within)
{
    // Flattened to four integers a box, in the order left, top, right, bottom: edges, not sizes.
    std::vector<int> boxes;
    boxes.reserve(within.size() * 4);
    for (const PixelRect &box : within)
        boxes.insert(boxes.end(), {box.left, box.top, box.right, box.bottom});
    // The count is of boxes, not integers, because the page's side multiplies it by four.
    PaintExplanationsOverInPage(json.c_str(), frame.rgbx, frame.width, frame.height, boxes.data(),
                                static_cast<int>(within.size()));
}

void TellExplanations(const std::string &json)
{
    TellExplanationsInPage(json.c_str());
}

// The name, type and bytes need to live only until this returns.
void OfferDownload(const char *name, const char *type, const std::uint8_t *bytes, std::size_t size)
{
    OfferDownloadInPage(name, type, bytes, static_cast<int>(size));
}
