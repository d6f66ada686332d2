// Recording a roll in the browser: asked for from the picture's menu, the
// first Start after the request is recorded, nested Starts included, and the
// GIF is offered as a download once it ends.  As on the desktop, each frame
// after the first holds only the area changed since the one before.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "gif_stream.h"
#include "raster_canvas.h"
#include "rim_trace.h"

class WebRollRecording {
public:
    enum class State { Off, Asked, Running };

    WebRollRecording(const RasterCanvas &picture, const RimTrace &trace);
    ~WebRollRecording();

    State Now() const { return state_; }
    // Asks for the next roll to be recorded, or takes the request back (a
    // running recording is then cut off and nothing is offered).
    void SetAsked(bool asked);
    // A Start begins: true when this roll is the one recorded.
    bool BeginRoll();
    void NoteChangedArea(const PixelRect &area);
    void AddFrame(int frameMs);
    // The recorded roll ended: the picture as shown now, held for
    // kFinishedPictureMs, ends the file, which is offered whole.  Throws
    // GifError.
    void EndRoll();

private:
    void Stop();

    const RasterCanvas &picture_;
    const RimTrace &trace_;
    State state_ = State::Off;
    std::vector<std::uint8_t> bytes_;
    std::unique_ptr<GifStream> gif_;
    PixelRect changedSinceFrame_;
};
