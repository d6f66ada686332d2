#include "roll_recording.h"

#include <QFileDialog>
#include <QScopeGuard>

#include "freed_memory.h"
#include "picture_file.h"
#include "picture_folder.h"
#include "picture_sizes.h"

namespace {

// Why a GIF could not be written: the file's own reason when a write failed.
QString GifFailure(const QSaveFile &file, const GifError &error)
{
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QString::fromStdString(error.what());
}

}  // namespace

TRollRecording::TRollRecording(TDraw2D &window, HandlerRunner runHandler)
    : QObject(&window), window_(window), runHandler_(std::move(runHandler))
{
    connect(&window, &TDraw2D::AreaChanged, this, [this](const PixelRect &area) {
        if (state_ == State::Running)
            changedSinceFrame_ = changedSinceFrame_.Union(area);
    });
}

TRollRecording::~TRollRecording() = default;

void TRollRecording::Enter(State state)
{
    state_ = state;
    emit StateChanged(state);
}

void TRollRecording::SetAsked(bool asked)
{
    runHandler_([this, asked] {
        if (!asked) {
            Stop(state_ == State::Running);
            return;
        }
        if (state_ != State::Off)
            return;
        // The animation larger, each pixel a whole block, as a file type.
        const QString kind = QStringLiteral("GIF animation"), suffix = QStringLiteral("gif");
        QString filter;
        const QString path = QFileDialog::getSaveFileName(
            &window_, QStringLiteral("Record the next roll"),
            InLastFolder(QStringLiteral("rollwheel.gif")),
            (QStringList{QStringLiteral("GIF animation (*.gif)")} << WholeBlocksFilters(kind, suffix))
                .join(QStringLiteral(";;")),
            &filter);
        if (path.isEmpty()) {
            Stop(false);
            return;
        }
        RememberFolderOf(path);
        auto file = std::make_unique<QSaveFile>(path);
        if (!OpenToWrite(*file)) {
            Stop(false);
            FailToWrite(path, file->errorString());
        }
        file_ = std::move(file);
        scale_ = WholeBlocksFactor(filter, kind, suffix);
        Enter(State::Asked);
    });
}

bool TRollRecording::BeginRoll()
{
    if (state_ != State::Asked)
        return false;
    bool begun = false;
    runHandler_([this, &begun] {
        QSaveFile &file = *file_;
        try {
            gif_ = std::make_unique<GifStream>(
                window_.Picture().Width(), window_.Picture().Height(),
                [&file](const std::uint8_t *bytes, std::size_t size) {
                    return WriteAll(file, reinterpret_cast<const char *>(bytes),
                                    static_cast<qint64>(size));
                },
                scale_);
        } catch (const GifError &) {
            const QString path = file.fileName(), reason = file.errorString();
            Stop(false);
            FailToWrite(path, reason);
        }
        changedSinceFrame_ = {};
        begun = true;
        Enter(State::Running);
    });
    return begun;
}

void TRollRecording::AddFrame(int frameMs)
{
    if (state_ != State::Running)
        return;
    runHandler_([this, frameMs] {
        try {
            gif_->AddFrame(window_.Picture(), window_.Trace, changedSinceFrame_, frameMs);
        } catch (const GifError &error) {
            FailWith(error);
        }
        changedSinceFrame_ = {};
    });
}

void TRollRecording::EndRoll()
{
    AddFrame(kFinishedPictureMs);
    runHandler_([this] { Stop(true); });
}

void TRollRecording::FailWith(const GifError &error)
{
    const QString path = file_->fileName(), reason = GifFailure(*file_, error);
    Stop(false);
    FailToWrite(path, reason);
}

void TRollRecording::Stop(bool complete)
{
    // The stream's buffers and what the dialog left go back to the system
    // once they are freed, so that a recording leaves no memory behind.
    const auto returnMemory = qScopeGuard(ReturnFreedMemory);
    std::unique_ptr<GifStream> gif = std::move(gif_);
    std::unique_ptr<QSaveFile> file = std::move(file_);
    Enter(State::Off);
    if (!file)
        return;
    if (!complete || !gif) {
        file->cancelWriting();
        return;
    }
    const QString path = file->fileName();
    try {
        gif->Finish();
    } catch (const GifError &error) {
        const QString reason = GifFailure(*file, error);
        file->cancelWriting();
        FailToWrite(path, reason);
    }
    if (!file->commit())
        FailToWrite(path, file->errorString());
}
