#include "Graph2d_2005.h"

#include <stdexcept>

#include <QClipboard>
#include <QEvent>
#include <QEventLoop>
#include <QFileDialog>
#include <QGuiApplication>
#include <QScopeGuard>
#include <QScreen>
#include <QStringList>
#include <QTimer>
#include <QWindow>

#include "design_font.h"
#include "freed_memory.h"
#include "gif_stream.h"
#include "picture_file.h"
#include "picture_formats.h"
#include "picture_menu.h"
#include "view_scale.h"
#include "window_placement.h"

namespace {

// Ends a wait once the watched widget is being painted.
class PaintWatcher : public QObject {
public:
    explicit PaintWatcher(QEventLoop &loop) : loop_(loop) {}

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            loop_.quit();
        return false;
    }

private:
    QEventLoop &loop_;
};

// Why a GIF could not be written: the file's own reason when a write failed.
QString GifFailure(const QSaveFile &file, const GifError &error)
{
    return file.error() != QFileDevice::NoError ? file.errorString()
                                                : QString::fromStdString(error.what());
}

// Offers the formats the picture is saved in, the first chosen; a name
// without a suffix gets the chosen filter's.
void OfferPictureFormats(QFileDialog &dialog)
{
    QStringList filters;
    for (const PictureFormat &format : SavedPictureFormats())
        filters << format.filter;
    dialog.setNameFilters(filters);
    const auto takeSuffixOf = [&dialog](const QString &filter) {
        dialog.setDefaultSuffix(ChosenPictureFormat(QString(), filter).suffix);
    };
    takeSuffixOf(filters.front());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, takeSuffixOf);
}

}  // namespace

TDraw2D::TDraw2D()
{
    // Designed caption and place, shown on creation; the panel's start-up renames and moves it.
    setWindowTitle(QStringLiteral("2D - Curves"));
    setFont(DesignFont(10));
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    setAutoFillBackground(true);

    Panel1 = new QWidget(this);
    Panel1->setGeometry(0, 0, kImageWidth, kImageHeight);
    Image1 = new TPictureView(Picture(), Trace, Panel1);
    Image1->setGeometry(0, 0, kImageWidth, kImageHeight);
    SetChangeListener([this](const PixelRect &area) { ShowChangedArea(area); });
    Image1->setAccessibleName(QStringLiteral("Picture of the rolling wheel"));
    PictureMenu = new TPictureMenu(*this);

    move(263, 107);  // the designed place (see the caption)
    resize(kImageWidth, kImageHeight);
    show();
}

TDraw2D::~TDraw2D() = default;

void TDraw2D::SetImageSize(int width, int height)
{
    Panel1->resize(width, height);
    Picture().SetSize(width, height);
    Image1->SizeToPicture();
    show();
}

void TDraw2D::AwaitFirstPaint(int timeoutMs)
{
    if (!isVisible() || isMinimized())
        return;
    QEventLoop loop;
    PaintWatcher watcher(loop);
    Image1->installEventFilter(&watcher);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
    Image1->removeEventFilter(&watcher);
}

QSize TDraw2D::DesignClientSize() const
{
    if (isFullScreen())
        return Image1->size() / Image1->ViewScale();
    return size() / Image1->ViewScale();
}

void TDraw2D::Run(const std::function<void()> &command)
{
    if (runHandler_)
        runHandler_(command);
    else
        command();
}

void TDraw2D::ShowChangedArea(const PixelRect &area)
{
    Image1->NoteChangedArea(area);
    if (gif_)
        changedSinceFrame_ = changedSinceFrame_.Union(area);
}

void TDraw2D::SetTraceShown(bool shown)
{
    ShowChangedArea(Trace.SetShown(shown));
    PictureMenu->TraceAction->setChecked(shown);
    emit TraceShownChanged(shown);
}

void TDraw2D::ClearTrace()
{
    ShowChangedArea(Trace.Clear());
}

void TDraw2D::SavePicture()
{
    Run([this] {
        QFileDialog dialog(this, QStringLiteral("Save the picture"), QStringLiteral("rollwheel.png"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        OfferPictureFormats(dialog);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return;
        const QString path = dialog.selectedFiles().front();
        ChosenPictureFormat(path, dialog.selectedNameFilter()).write(*this, path);
    });
}

void TDraw2D::CopyPicture()
{
    Run([this] { QGuiApplication::clipboard()->setImage(Image1->ShownImage()); });
}

int TDraw2D::LargestScaleOnScreen() const
{
    const QRect available = screen()->availableGeometry();
    const QRect frame = frameGeometry();
    return LargestFittingScale(Picture().Width(), Picture().Height(), available.width(),
                               available.height(), frame.width() - width(),
                               frame.height() - height());
}

void TDraw2D::StepViewScale(int step)
{
    if (!isFullScreen())
        SetViewScale(SteppedScale(Image1->ViewScale(), step, LargestScaleOnScreen()));
}

void TDraw2D::SetViewScale(int scale)
{
    if (isFullScreen() || scale == Image1->ViewScale())
        return;
    Image1->SetViewScale(scale);
    FitWindowToPicture();
}

void TDraw2D::FitWindowToPicture()
{
    Panel1->resize(Image1->size());
    resize(Image1->size());
    // Grown past the screen's edge: moved back onto it, size kept.
    const QRect available = screen()->availableGeometry();
    QRect frame = frameGeometry();
    frame.setSize(frame.size() + (Image1->size() - size()));
    const ScreenPoint place =
        PlaceWithin({frame.left(), frame.top(), frame.width(), frame.height()},
                    {available.left(), available.top(), available.width(), available.height()});
    if (QPoint(place.x, place.y) != frame.topLeft() && windowHandle())
        windowHandle()->setFramePosition(QPoint(place.x, place.y));
}

void TDraw2D::SetFullScreen(bool fullScreen)
{
    if (fullScreen == isFullScreen())
        return;
    if (fullScreen) {
        normalScale_ = Image1->ViewScale();
        const QRect whole = screen()->geometry();
        Image1->SetViewScale(LargestFittingScale(Picture().Width(), Picture().Height(),
                                                 whole.width(), whole.height()));
        Panel1->resize(Image1->size());
        showFullScreen();
    } else {
        showNormal();
        Image1->SetViewScale(normalScale_);
        Panel1->move(0, 0);
        FitWindowToPicture();
    }
    PictureMenu->FullScreenAction->setChecked(fullScreen);
    PlacePanel();
}

void TDraw2D::PlacePanel()
{
    // Centred on a full screen, at the top-left corner otherwise.
    if (isFullScreen())
        Panel1->move((width() - Panel1->width()) / 2, (height() - Panel1->height()) / 2);
    else
        Panel1->move(0, 0);
}

void TDraw2D::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (isFullScreen())
        PlacePanel();
}

void TDraw2D::SetRecordingAsked(bool asked)
{
    Run([this, asked] {
        if (!asked) {
            StopRecording(gif_ != nullptr);
            return;
        }
        if (gifFile_)
            return;
        const QString path = QFileDialog::getSaveFileName(
            this, QStringLiteral("Record the next roll"), QStringLiteral("rollwheel.gif"),
            QStringLiteral("GIF animation (*.gif)"));
        if (path.isEmpty()) {
            StopRecording(false);
            return;
        }
        auto file = std::make_unique<QSaveFile>(path);
        if (!OpenToWrite(*file)) {
            StopRecording(false);
            throw std::runtime_error(CannotWriteMessage(path, file->errorString()).toStdString());
        }
        gifFile_ = std::move(file);
        PictureMenu->RecordAction->setChecked(true);
        emit RecordingChanged();
    });
}

bool TDraw2D::BeginRecordedRoll()
{
    if (!gifFile_ || gif_)
        return false;
    bool begun = false;
    Run([this, &begun] {
        QSaveFile &file = *gifFile_;
        try {
            gif_ = std::make_unique<GifStream>(
                Picture().Width(), Picture().Height(),
                [&file](const std::uint8_t *bytes, std::size_t size) {
                    return WriteAll(file, reinterpret_cast<const char *>(bytes),
                                    static_cast<qint64>(size));
                });
        } catch (const GifError &) {
            const QString message = CannotWriteMessage(file.fileName(), file.errorString());
            StopRecording(false);
            throw std::runtime_error(message.toStdString());
        }
        changedSinceFrame_ = {};
        begun = true;
        emit RecordingChanged();
    });
    return begun;
}

void TDraw2D::RecordFrame(int frameMs)
{
    if (!gif_)
        return;
    Run([this, frameMs] {
        try {
            gif_->AddFrame(Picture(), Trace, changedSinceFrame_, frameMs);
        } catch (const GifError &error) {
            const QString message =
                CannotWriteMessage(gifFile_->fileName(), GifFailure(*gifFile_, error));
            StopRecording(false);
            throw std::runtime_error(message.toStdString());
        }
        changedSinceFrame_ = {};
    });
}

void TDraw2D::EndRecordedRoll()
{
    Run([this] { StopRecording(true); });
}

void TDraw2D::StopRecording(bool complete)
{
    // The stream's buffers and what the dialog left go back to the system
    // once they are freed, so that a recording leaves no memory behind.
    const auto returnMemory = qScopeGuard(ReturnFreedMemory);
    std::unique_ptr<GifStream> gif = std::move(gif_);
    std::unique_ptr<QSaveFile> file = std::move(gifFile_);
    PictureMenu->RecordAction->setChecked(false);
    emit RecordingChanged();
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
        const QString message = CannotWriteMessage(path, GifFailure(*file, error));
        file->cancelWriting();
        throw std::runtime_error(message.toStdString());
    }
    if (!file->commit())
        throw std::runtime_error(CannotWriteMessage(path, file->errorString()).toStdString());
}
