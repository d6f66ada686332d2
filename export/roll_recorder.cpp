/*
 * Records a roll as a GIF through a sink that the caller chooses. The state goes from Off to Asked
 * in SetAsked, to Running in BeginRoll and back to Off in Stop, which commits or cancels the sink.
 * While a roll runs, NoteChangedArea gathers the changed pixels and AddFrame writes them and
 * starts a new area; areas noted in other states are ignored. A GifError becomes a
 * std::runtime_error once the recorder is Off again.
 */
#include "roll_recorder.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "freed_memory.h"

namespace {

// Gives what was freed back to the system when it leaves its scope.
struct FreedMemoryReturned {
    ~FreedMemoryReturned() { ReturnFreedMemory(); }
};

}  // namespace

RollRecorder::RollRecorder(const RasterCanvas &picture, const RimTrace &trace,
                           StateListener changed)
    : picture_(picture), trace_(trace), changed_(std::move(changed))
{
}

RollRecorder::~RollRecorder() = default;

void RollRecorder::Enter(State state)
{
    state_ = state;
    if (changed_)
        changed_(state);
}

void RollRecorder::SetAsked(bool asked, const SinkChooser &choose)
{
    if (!asked) {
        // Taking the request back during a roll keeps what was recorded so far; before the roll it
        // cancels the sink.
        Stop(state_ == State::Running);
        return;
    }
    if (state_ != State::Off)
        return;
    std::unique_ptr<RecordingSink> sink;
    try {
        sink = choose();
    } catch (...) {
        // The state is Off already, but Stop tells the listener again, so that a switch ticked by
        // the request can be cleared.
        Stop(false);
        throw;
    }
    if (!sink) {
        Stop(false);
        return;
    }
    sink_ = std::move(sink);
    Enter(State::Asked);
}

bool RollRecorder::BeginRoll()
{
    if (state_ != State::Asked)
        return false;
    // The callback holds the sink itself, not sink_, so it still reaches it in Stop, where the
    // pointer has been moved before Finish runs.
    RecordingSink &sink = *sink_;
    try {
        gif_ = std::make_unique<GifStream>(
            picture_.Width(), picture_.Height(),
            [&sink](const std::uint8_t *bytes, std::size_t size) { return sink.Write(bytes, size); },
            sink.Scale(), trace_.Coloured());
    } catch (const GifError &error) {
        FailWith(error);
    }
    changedSinceFrame_ = {};
    Enter(State::Running);
    return true;
}

void RollRecorder::NoteChangedArea(const PixelRect &area)
{
    if (state_ == State::Running)
        changedSinceFrame_ = changedSinceFrame_.Union(area);
}

void RollRecorder::AddFrame(int frameMs)
{
    if (state_ != State::Running)
        return;
    try {
        const std::vector<PixelRect> over = overlay_ ? overlay_->Areas() : std::vector<PixelRect>();
        // overlaid_ counts too: in the first frame after the overlay disappears, its old boxes
        // must show the picture again.
        if (over.empty() && overlaid_.empty())
            gif_->AddFrame(picture_, trace_, changedSinceFrame_, frameMs);
        else
            AddOverlaidFrame(over, frameMs);
    } catch (const GifError &error) {
        FailWith(error);
    }
    changedSinceFrame_ = {};
}

void RollRecorder::AddOverlaidFrame(const std::vector<PixelRect> &over, int frameMs)
{
    const int width = picture_.Width(), height = picture_.Height();
    const std::size_t size = static_cast<std::size_t>(width) * height * 4;
    // Composed anew where the picture changed and where the overlay lay or
    // lies; elsewhere the frame before still holds what is shown.
    PixelRect changed = changedSinceFrame_;
    if (composed_.size() != size) {
        composed_.assign(size, 0xFF);
        changed = {0, 0, width, height};
    }
    Compose(changed);
    // The last frame's boxes are restored, or the old overlay would leave marks, and this frame's
    // are renewed before PaintOver draws on them. Both join changed so that the frame includes
    // them.
    for (const std::vector<PixelRect> *boxes : {&std::as_const(overlaid_), &over})
        for (const PixelRect &box : *boxes) {
            Compose(box);
            changed = changed.Union(box);
        }
    FramePixels frame{width, height, composed_.data()};
    if (!over.empty())
        overlay_->PaintOver(frame, over);
    gif_->AddFrame(frame, changed, frameMs);
    overlaid_ = over;
    // Nothing over the picture now: the next frames are the picture's own,
    // and this one goes stale.
    if (over.empty())
        std::vector<std::uint8_t>().swap(composed_);
}

void RollRecorder::Compose(const PixelRect &area)
{
    FramePixels frame{picture_.Width(), picture_.Height(), composed_.data()};
    // Clipped to the picture, so an area reaching past its edges writes nothing outside composed_;
    // right and bottom are exclusive.
    const int right = std::min(area.right, frame.width), bottom = std::min(area.bottom, frame.height);
    for (int y = std::max(area.top, 0); y < bottom; ++y)
        for (int x = std::max(area.left, 0); x < right; ++x)
            frame.SetColor(x, y, ShownColor(picture_, trace_, x, y));
}

void RollRecorder::EndRoll()
{
    if (state_ != State::Running)
        return;
    // If this last frame fails, FailWith has already cancelled the recording, and its exception
    // skips the commit below.
    AddFrame(kFinishedPictureMs);
    Stop(true);
}

void RollRecorder::FailWith(const GifError &error)
{
    // Asked for before Stop, which takes sink_ away.
    const std::string message = sink_->FailureMessage(error.what());
    Stop(false);
    throw std::runtime_error(message);
}

void RollRecorder::Stop(bool complete)
{
    // The stream's buffers and what the sink held go back to the system once
    // they are freed, so that a recording leaves no memory behind.
    const FreedMemoryReturned returned;
    // Moved into locals declared after returned, so both are freed before its destructor runs. The
    // members are empty before the listener is called or Finish can throw, which leaves the
    // recorder ready for another request.
    std::unique_ptr<GifStream> gif = std::move(gif_);
    std::unique_ptr<RecordingSink> sink = std::move(sink_);
    std::vector<std::uint8_t>().swap(composed_);
    overlaid_.clear();
    Enter(State::Off);
    if (!sink)
        return;
    if (!complete || !gif) {
        sink->Cancel();
        return;
    }
    try {
        gif->Finish();
    } catch (const GifError &error) {
        const std::string message = sink->FailureMessage(error.what());
        sink->Cancel();
        throw std::runtime_error(message);
    }
    sink->Commit();
}
