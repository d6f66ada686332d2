/*
 * Joins the toolkit-free recorder to the desktop window. Area changes from the window flow into
 * the recorder, its state changes leave as a signal, and each frame gets the explanations painted
 * over it by an overlay that reads the window's current angles and trace. ChooseFile supplies the
 * sink: an already opened QSaveFile together with the block scale read from the chosen file type.
 */
#include "roll_recording.h"

#include <optional>

#include <QFileDialog>
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QSaveFile>

#include "explanation_painting.h"
#include "file_name_rule.h"
#include "picture_file.h"
#include "picture_formats.h"
#include "picture_folder.h"
#include "picture_sizes.h"
#include "save_dialog.h"
#include "ui_text.h"

namespace {

// The chosen file, written unbuffered as the frames come (picture_file.h).
class SaveFileSink : public RecordingSink {
public:
    SaveFileSink(std::unique_ptr<QSaveFile> file, int scale) : file_(std::move(file)), scale_(scale) {}

    int Scale() const override { return scale_; }
    bool Write(const std::uint8_t *bytes, std::size_t size) override
    {
        return WriteAll(*file_, reinterpret_cast<const char *>(bytes), static_cast<qint64>(size));
    }
    void Commit() override
    {
        // QSaveFile reports earlier write errors here too, so a false result covers more than the
        // final rename.
        if (!file_->commit())
            FailToWrite(file_->fileName(), file_->errorString());
    }
    // cancelWriting sets an error on the file, so FailureMessage must be asked before this to give
    // the original reason.
    void Cancel() override { file_->cancelWriting(); }
    std::string FailureMessage(const std::string &why) const override
    {
        // The file's own reason when a write failed.
        const QString reason = file_->error() != QFileDevice::NoError ? file_->errorString()
                                                                      : QString::fromStdString(why);
        return CannotWriteMessage(file_->fileName(), reason).toStdString();
    }

private:
    std::unique_ptr<QSaveFile> file_;
    int scale_;
};

// What explains the motion over the window's picture, painted into a frame
// as the window paints it, but in its pure colours.
class ExplanationsOverFrames : public FrameOverlay {
public:
    explicit ExplanationsOverFrames(const TDraw2D &window) : window_(window) {}

    std::vector<PixelRect> Areas() const override
    {
        const RasterCanvas &picture = window_.Picture();
        return ExplanationBoxes(window_.Angles, window_.Trace, picture.Width(), picture.Height());
    }
    void PaintOver(FramePixels &frame, const std::vector<PixelRect> &within) const override
    {
        // The image wraps the frame's own memory without a copy, so painting changes the frame
        // directly. Rows are unpadded: 400 pixels take 1600 bytes.
        QImage image(frame.rgbx, frame.width, frame.height, frame.width * 4, QImage::Format_RGBX8888);
        // Right and bottom are exclusive: a box from 10 to 30 covers columns 10 to 29, hence a
        // width of 20.
        QRegion region;
        for (const PixelRect &box : within)
            region += QRect(box.left, box.top, box.right - box.left, box.bottom - box.top);
        QPainter painter(&image);
        // Pixels outside the boxes keep what was composed there, although the explanations are
        // painted whole.
        painter.setClipRegion(region);
        PaintExplanations(painter, window_.Angles, window_.Trace, image.size(),
                          ExplanationLineWidth(frame.width, 1), ReadoutText::Figure,
                          ExplanationStrokes::PureColours);
    }

private:
    const TDraw2D &window_;
};

}  // namespace

TRollRecording::TRollRecording(TDraw2D &window)
    : QObject(&window), window_(window),
      recorder_(window.Picture(), window.Trace, [this](State state) { emit StateChanged(state); }),
      explanations_(std::make_unique<ExplanationsOverFrames>(window))
{
    // Handed over only now because explanations_ is declared, and so built, after recorder_.
    recorder_.SetFrameOverlay(explanations_.get());
    connect(&window, &TDraw2D::AreaChanged, this,
            [this](const PixelRect &area) { recorder_.NoteChangedArea(area); });
}

TRollRecording::~TRollRecording() = default;

// Cancelling returns null, while a refused name or a file that cannot be opened goes to
// FailToWrite, which must not return: the lines after it use the name and the file.
std::unique_ptr<RecordingSink> TRollRecording::ChooseFile()
{
    // The animation larger, each pixel a whole block, as a file type.
    const QString kind = UiText(UserTextFor("file_type.gif")), suffix = QStringLiteral("gif");
    QFileDialog dialog(&window_, UiText(UserTextFor("dialog.record.title")),
                       InLastFolder(UiText(UserTextFor("dialog.record.file"))));
    MakeSaveDialog(dialog);
    dialog.setNameFilters(QStringList{FileType(UserTextFor("file_type.gif"), suffix)}
                          << WholeBlocksFilters(kind, suffix));
    // Qt adds this to a name typed without an ending: "roll" becomes "roll.gif".
    dialog.setDefaultSuffix(suffix);
    const QString typed = AskedSavePath(dialog);
    if (typed.isEmpty())
        return nullptr;
    // Done before the name is checked, so the folder is remembered even if the name is then
    // refused.
    RememberFolderOf(typed);
    const std::optional<NamedFile> named = FileToWrite(typed.toStdString(), suffix.toStdString(),
                                                       {suffix.toStdString()});
    if (!named)
        FailToWrite(typed, UiText(UserTextFor("fault.write.recording_not_gif"), {QLatin1Char('.') + suffix}));
    const QString path = QString::fromStdString(named->path);
    auto file = std::make_unique<QSaveFile>(path);
    if (!OpenToWrite(*file))
        FailToWrite(path, file->errorString());
    return std::make_unique<SaveFileSink>(std::move(file),
                                          WholeBlocksFactor(dialog.selectedNameFilter(), kind, suffix));
}
