// Recording a roll as an animated GIF, free of any toolkit: off, asked for
// with a file, or running.  The first Start after the request is recorded,
// frame by frame as shown, nested Starts included, until it ends; the
// finished picture is then held for kFinishedPictureMs and the file is made
// whole.  Where the bytes go is the front-end's (RecordingSink): a file the
// user chose, or a download.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "frame_overlay.h"
#include "gif_stream.h"
#include "raster_canvas.h"
#include "rim_trace.h"

// Where a recorded roll's bytes go: written as the frames come, then made
// whole (Commit) or dropped (Cancel).
class RecordingSink {
public:
    virtual ~RecordingSink() = default;
    // Each picture pixel a block of Scale() x Scale() in the GIF.
    virtual int Scale() const { return 1; }
    // False when not all the bytes could be written.
    virtual bool Write(const std::uint8_t *bytes, std::size_t size) = 0;
    // Makes the file whole where it goes; throws std::runtime_error, with the
    // error box's message, when it cannot.
    virtual void Commit() = 0;
    // Drops what was written.
    virtual void Cancel() = 0;
    // The error box's message for a recording that failed: the sink's own
    // reason when a write failed, else `why`.
    virtual std::string FailureMessage(const std::string &why) const = 0;
};

class RollRecorder {
public:
    enum class State {
        Off,
        Asked,    // a sink chosen, waiting for the next Start
        Running,  // the roll is being recorded
    };
    using StateListener = std::function<void(State state)>;
    // Asks the user where the file goes; null when the user cancelled.
    using SinkChooser = std::function<std::unique_ptr<RecordingSink>()>;

    // Records the picture with its trace as shown; told of every change of
    // state, also to the state it had.
    RollRecorder(const RasterCanvas &picture, const RimTrace &trace, StateListener changed);
    ~RollRecorder();
    RollRecorder(const RollRecorder &) = delete;
    RollRecorder &operator=(const RollRecorder &) = delete;

    State Now() const { return state_; }
    // Paints what lies over the picture into each frame from now on; none:
    // the picture and its trace alone.
    void SetFrameOverlay(const FrameOverlay *overlay) { overlay_ = overlay; }

    // On: asks for a sink for the next roll (off again when none is chosen,
    // or when choosing throws, which goes on to the caller).  Off: forgets
    // the request, or ends a running recording, its file made whole with the
    // frames recorded so far.
    void SetAsked(bool asked, const SinkChooser &choose);
    // A roll begins: true when it is the one recorded, which then runs until
    // EndRoll.
    bool BeginRoll();
    // A part of the picture or its trace changed: the next frame holds it.
    void NoteChangedArea(const PixelRect &area);
    // Adds the picture as shown now, held for frameMs, to a running
    // recording.
    void AddFrame(int frameMs);
    // The recorded roll has ended: the picture as shown now, held for
    // kFinishedPictureMs, ends the file, which is made whole.
    void EndRoll();
    // Every write that fails ends the recording, its file dropped, and
    // throws std::runtime_error with the sink's message.

private:
    void Enter(State state);
    // Ends the recording: the file made whole (complete) or dropped.
    void Stop(bool complete);
    [[noreturn]] void FailWith(const GifError &error);
    // Adds the frame composed with what lies over it in the boxes `over`,
    // or without it where it lay on the frame before.
    void AddOverlaidFrame(const std::vector<PixelRect> &over, int frameMs);
    // The picture with its trace into the composed frame, within the area.
    void Compose(const PixelRect &area);

    const RasterCanvas &picture_;
    const RimTrace &trace_;
    StateListener changed_;
    State state_ = State::Off;
    // The sink from the request until it is made whole or dropped; the
    // stream while the roll is recorded.
    std::unique_ptr<RecordingSink> sink_;
    std::unique_ptr<GifStream> gif_;
    PixelRect changedSinceFrame_;  // what may differ from the last recorded frame
    const FrameOverlay *overlay_ = nullptr;
    // While something lies over the picture, or did on the frame before:
    // the frame as last recorded, and where the overlay lay on it.
    std::vector<std::uint8_t> composed_;
    std::vector<PixelRect> overlaid_;
};
