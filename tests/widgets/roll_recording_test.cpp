// The recording of a roll on its own: asked for with a file, the first roll
// after the request recorded, the finished picture held at its end, the file
// there only once it is complete.
#include <functional>
#include <stdexcept>
#include <vector>

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <gif_lib.h>

#include "Graph2d_2005.h"
#include "roll_recording.h"
#include "scene_design.h"

namespace {

using State = TRollRecording::State;

// Answers the next file dialog with the path, or cancels it (empty path).
void AnswerFileDialog(QObject *context, const QString &path)
{
    // Call this before the step that opens the dialog: it returns at once, and the timer finds the
    // dialog from within the dialog's own event loop, looking every 10 ms. It answers once, then
    // stops and deletes itself; until a dialog appears it keeps looking.
    auto *answer = new QTimer(context);
    QObject::connect(answer, &QTimer::timeout, context, [answer, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        answer->stop();
        answer->deleteLater();
        if (path.isEmpty()) {
            dialog->reject();
            return;
        }
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        QVERIFY(name);
        name->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    answer->start(10);
}

struct GifFrames {
    std::vector<QRect> areas;   // the rectangle that each frame holds
    std::vector<int> delaysCs;  // how long each is shown
};

GifFrames FramesOf(const QString &path)
{
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    GifFrames frames;
    if (!gif)
        return frames;
    if (DGifSlurp(gif) == GIF_OK)
        for (int i = 0; i < gif->ImageCount; ++i) {
            const GifImageDesc &frame = gif->SavedImages[i].ImageDesc;
            frames.areas.emplace_back(frame.Left, frame.Top, frame.Width, frame.Height);
            GraphicsControlBlock control{};
            DGifSavedExtensionToGCB(gif, i, &control);
            frames.delaysCs.push_back(control.DelayTime);
        }
    DGifCloseFile(gif, &error);
    return frames;
}

}  // namespace

class RollRecordingTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        window = std::make_unique<TDraw2D>();
        window->SetImageSize(kImageWidth, kImageHeight);
        window->ClearImage(255, 255, 255);
        window->SetWindow(-6, 6, -6, 6);
        faults.clear();
        recording = new TRollRecording(*window);
        states.clear();
        connect(recording, &TRollRecording::StateChanged, this,
                [this](State state) { states.push_back(state); });
    }

    void cleanup() { window.reset(); }

    // The recorder's commands as the panel's session runs them: in a handler
    // guard (here, one that keeps the faults), the file from the dialog.
    bool Run(const std::function<void()> &command)
    {
        try {
            command();
            return true;
        } catch (const std::runtime_error &fault) {
            faults << QString::fromUtf8(fault.what());
            return false;
        }
    }
    void SetAsked(bool asked)
    {
        Run([&] { recording->Recorder().SetAsked(asked, [this] { return recording->ChooseFile(); }); });
    }
    bool BeginRoll()
    {
        bool begun = false;
        Run([&] { begun = recording->Recorder().BeginRoll(); });
        return begun;
    }
    void AddFrame(int frameMs)
    {
        Run([&] { recording->Recorder().AddFrame(frameMs); });
    }
    void EndRoll()
    {
        Run([&] { recording->Recorder().EndRoll(); });
    }

    void theFirstRollAfterTheRequestIsRecordedAndWrittenOnceComplete()
    {
        QVERIFY(!BeginRoll());  // nothing asked for
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("roll.gif"));
        AnswerFileDialog(this, path);
        SetAsked(true);
        QCOMPARE(recording->Now(), State::Asked);

        QVERIFY(BeginRoll());
        QCOMPARE(recording->Now(), State::Running);
        window->Circle({0, 0, 1}, 3, 255, 0, 0);
        AddFrame(20);
        window->Picture().SetPenMode(PenMode::NotXor);
        window->Circle({2, 0, 1}, 1, 0, 200, 0);
        AddFrame(20);
        QVERIFY2(!QFile::exists(path), "written before the roll ended");
        window->Circle({2, 0, 1}, 1, 0, 200, 0);  // erased, as a roll leaves it
        EndRoll();

        QCOMPARE(recording->Now(), State::Off);
        QVERIFY(!BeginRoll());  // one roll for each request
        QFile written(path);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(6), QByteArray("GIF89a"));
        // The second frame holds what the window said had changed: the wheel;
        // the last, the picture as the roll left it, held for a slide.
        const GifFrames frames = FramesOf(path);
        QCOMPARE(frames.areas, (std::vector<QRect>{QRect(0, 0, 500, 500), QRect(292, 208, 83, 84),
                                                   QRect(292, 208, 83, 84)}));
        QCOMPARE(frames.delaysCs, (std::vector<int>{2, 2, kFinishedPictureMs / 10}));
        QCOMPARE(states, (std::vector<State>{State::Asked, State::Running, State::Off}));
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    // Taken back during the roll (or by Exit), the recording is completed
    // with the frames it has, and no finished picture.
    void aRecordingEndedEarlyKeepsItsFrames()
    {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("roll.gif"));
        AnswerFileDialog(this, path);
        SetAsked(true);
        QVERIFY(BeginRoll());
        window->Circle({0, 0, 1}, 3, 255, 0, 0);
        AddFrame(20);
        window->Circle({2, 0, 1}, 1, 0, 200, 0);
        AddFrame(40);
        SetAsked(false);
        QCOMPARE(recording->Now(), State::Off);
        AddFrame(20);  // the roll goes on unrecorded
        EndRoll();
        const GifFrames frames = FramesOf(path);
        QCOMPARE(frames.delaysCs, (std::vector<int>{2, 4}));
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{QStringLiteral("roll.gif")});
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

    void aRequestCancelledOrTakenBackLeavesNoFile()
    {
        AnswerFileDialog(this, QString());
        SetAsked(true);
        QCOMPARE(recording->Now(), State::Off);
        QCOMPARE(states, std::vector<State>{State::Off});

        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("roll.gif"));
        AnswerFileDialog(this, path);
        SetAsked(true);
        QCOMPARE(recording->Now(), State::Asked);
        SetAsked(false);
        QCOMPARE(recording->Now(), State::Off);
        QVERIFY(!BeginRoll());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
    }

private:
    std::unique_ptr<TDraw2D> window;
    TRollRecording *recording = nullptr;  // the window's child
    std::vector<State> states;
    QStringList faults;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    RollRecordingTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "roll_recording_test.moc"
