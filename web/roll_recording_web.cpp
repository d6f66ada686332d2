/*
 * Collects one roll's GIF in memory, going from Off through Asked to Running and back to Off. The
 * encoder's callback appends to a byte buffer, each frame takes the area gathered since the one
 * before, and ending the roll offers the buffer to the page.
 */
#include "roll_recording_web.h"

#include "freed_memory.h"
#include "page_bridge.h"

WebRollRecording::WebRollRecording(const RasterCanvas &picture, const RimTrace &trace)
    : picture_(picture), trace_(trace)
{
}

WebRollRecording::~WebRollRecording() = default;

void WebRollRecording::SetAsked(bool asked)
{
    if (!asked)
        Stop();
    else if (state_ == State::Off)
        state_ = State::Asked;
}

bool WebRollRecording::BeginRoll()
{
    // A Start nested in the recorded roll finds Running and gets false, so the file is not begun
    // again.
    if (state_ != State::Asked)
        return false;
    bytes_.clear();
    gif_ = std::make_unique<GifStream>(picture_.Width(), picture_.Height(),
                                       [this](const std::uint8_t *bytes, std::size_t size) {
                                           bytes_.insert(bytes_.end(), bytes, bytes + size);
                                           return true;
                                       });
    changedSinceFrame_ = {};
    state_ = State::Running;
    return true;
}

void WebRollRecording::NoteChangedArea(const PixelRect &area)
{
    if (state_ == State::Running)
        changedSinceFrame_ = changedSinceFrame_.Union(area);
}

void WebRollRecording::AddFrame(int frameMs)
{
    if (state_ != State::Running)
        return;
    gif_->AddFrame(picture_, trace_, changedSinceFrame_, frameMs);
    changedSinceFrame_ = {};
}

void WebRollRecording::EndRoll()
{
    if (state_ != State::Running)
        return;
    std::unique_ptr<GifStream> gif = std::move(gif_);
    state_ = State::Off;
    try {
        gif->AddFrame(picture_, trace_, changedSinceFrame_, kFinishedPictureMs);
        gif->Finish();
    } catch (const GifError &) {
        Stop();
        throw;
    }
    // Must come before Stop, which empties the buffer passed here.
    OfferDownload("rollwheel.gif", "image/gif", bytes_.data(), bytes_.size());
    Stop();
}

void WebRollRecording::Stop()
{
    gif_.reset();
    // Swapping with an empty vector releases the storage; clear would keep its capacity.
    std::vector<std::uint8_t>().swap(bytes_);
    state_ = State::Off;
    ReturnFreedMemory();
}
