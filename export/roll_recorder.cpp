#include "roll_recorder.h"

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
        Stop(state_ == State::Running);
        return;
    }
    if (state_ != State::Off)
        return;
    std::unique_ptr<RecordingSink> sink;
    try {
        sink = choose();
    } catch (...) {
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
        gif_->AddFrame(picture_, trace_, changedSinceFrame_, frameMs);
    } catch (const GifError &error) {
        FailWith(error);
    }
    changedSinceFrame_ = {};
}

void RollRecorder::EndRoll()
{
    if (state_ != State::Running)
        return;
    AddFrame(kFinishedPictureMs);
    Stop(true);
}

void RollRecorder::FailWith(const GifError &error)
{
    const std::string message = sink_->FailureMessage(error.what());
    Stop(false);
    throw std::runtime_error(message);
}

void RollRecorder::Stop(bool complete)
{
    // The stream's buffers and what the sink held go back to the system once
    // they are freed, so that a recording leaves no memory behind.
    const FreedMemoryReturned returned;
    std::unique_ptr<GifStream> gif = std::move(gif_);
    std::unique_ptr<RecordingSink> sink = std::move(sink_);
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
