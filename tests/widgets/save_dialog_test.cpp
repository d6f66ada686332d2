// The save and record dialogs driven as a user does: the name selected when
// they open, a type chosen, a name typed over it and Return.  The typed name
// and the type against the file written or the error box.
#include <memory>
#include <stdexcept>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "shown_panel.h"
#include "ControlPanel.h"
#include "box_watcher.h"
#include "picture_file.h"
#include "picture_folder.h"
#include "roll_recording.h"

namespace {

// The timer in AnswerByTyping writes here by reference, so a Typed must stay alive until its
// dialog has been answered.
struct Typed {
    QString selectedAtOpening;  // the name field's selected text as it opened
    bool answered = false;
};

// Answers the next file dialog: the type typeSteps down from the first,
// then the name typed over what is selected, then Return.
void AnswerByTyping(QObject *context, int typeSteps, const QString &name, Typed &typed)
{
    // A polling timer is needed because the modal dialog runs its own event loop inside the call
    // that opened it. The test cannot go on to type after that call, so the timer types from
    // within the loop.
    auto *answer = new QTimer(context);
    QObject::connect(answer, &QTimer::timeout, context, [=, &typed] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        // The cast gives null for a modal widget that is not a file dialog, such as an error box,
        // so typing never goes there.
        if (!dialog || typed.answered)
            return;
        auto *field = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        if (!field || !field->hasSelectedText())
            return;  // not yet selected: the next poll looks again
        // Marked and stopped before any key is sent, because QTRY_VERIFY below runs the event loop
        // and another tick could otherwise type the answer twice.
        typed.answered = true;
        answer->stop();
        // The timer is still emitting the signal that runs this code, so its deletion is deferred.
        answer->deleteLater();
        typed.selectedAtOpening = field->selectedText();
        auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
        for (int step = 0; step < typeSteps; ++step)
            QTest::keyClick(types, Qt::Key_Down);
        // The type's ending put into the name, selected again.
        QTRY_VERIFY(field->hasSelectedText() && field->selectedText() == field->text());
        // The whole text is selected here, so the first key replaces it and the field ends up
        // holding just the name.
        QTest::keyClicks(field, name);
        QTest::keyClick(field, Qt::Key_Return);
    });
    answer->start(20);
}

// A file that cannot be opened gives an empty array, which fails the comparison with any non-empty
// signature.
QByteArray OpeningOf(const QString &path, int size)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.read(size) : QByteArray();
}

}  // namespace

class SaveDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and cleanup after it, so every function starts
    // with a new panel.
    void init()
    {
        QVERIFY(ShowPanel(panel));
        panel->CircleDraw();
    }
    void cleanup() { panel.reset(); }

    void theTypedEndingElseTheTypeNamesThePictureFile()
    {
        const QByteArray png("\x89PNG"), svg("<?xml"), bmp("BM"), jpg("\xff\xd8\xff");
        // An ending in the typed name wins over the chosen type: deltoid.svg with type 0 is
        // written as SVG. Without an ending the type supplies it, so deltoid with type 1 becomes
        // deltoid.svg. An ending that is not supported is refused under either type.
        const struct {
            const char *typed;
            int type;             // 0 PNG, 1 SVG
            const char *written;  // nullptr: refused with the box
            QByteArray opening;
        } cases[] = {
            {"deltoid.svg", 0, "deltoid.svg", svg}, {"deltoid", 1, "deltoid.svg", svg},
            {"deltoid", 0, "deltoid.png", png},     {"deltoid.png", 1, "deltoid.png", png},
            {"pic.bmp", 0, "pic.bmp", bmp},         {"pic.jpg", 1, "pic.jpg", jpg},
            {"worksheet.docx", 0, nullptr, {}},     {"worksheet.docx", 1, nullptr, {}},
        };
        for (const auto &c : cases) {
            const QString label = QStringLiteral("%1 as type %2").arg(QLatin1String(c.typed)).arg(c.type);
            // A new folder for each case, removed at the end of the pass, so the listing below
            // holds only what this case wrote.
            QTemporaryDir folder;
            RememberFolderOf(folder.filePath(QStringLiteral("last")));
            Typed typed;
            AnswerByTyping(this, c.type, QString::fromLatin1(c.typed), typed);
            BoxWatcher boxes;
            panel->Draw2D->activateWindow();
            // Key events and the field's selection depend on focus, so the drawing window has to
            // be active before the dialog opens over it.
            QVERIFY(QTest::qWaitForWindowActive(panel->Draw2D));
            // The answer is typed while this call runs, which is why typed.answered can be checked
            // straight after it.
            panel->PictureMenu->SaveAction->trigger();
            QVERIFY2(typed.answered, qPrintable(label));
            QCOMPARE(typed.selectedAtOpening, QStringLiteral("rollwheel.png"));
            const QStringList files = QDir(folder.path()).entryList(QDir::Files);
            if (!c.written) {
                // The box may appear a little later than the call returns, so the count is retried
                // until it is one or the wait times out.
                QTRY_COMPARE(boxes.texts.size(), 1);
                QVERIFY2(boxes.texts.front().contains(QStringLiteral(".png, .svg, ")), qPrintable(boxes.texts.front()));
                QVERIFY2(boxes.texts.front().contains(QLatin1String(c.typed)), qPrintable(label));
                QVERIFY2(files.isEmpty(), qPrintable(label + files.join(QLatin1Char(' '))));
                continue;
            }
            QVERIFY2(boxes.texts.isEmpty(), qPrintable(boxes.texts.join(QLatin1Char('\n'))));
            QCOMPARE(files, QStringList{QString::fromLatin1(c.written)});
            // Only as many bytes are read as the signature has, two for BM, so the content is
            // checked against the format and not just the name.
            QVERIFY2(OpeningOf(folder.filePath(files.front()), c.opening.size()) == c.opening,
                     qPrintable(label));
        }
    }

    void aRecordingIsAGifAndNothingElse()
    {
        // An ending is matched without regard to case and kept as typed, so roll.GIF stays
        // roll.GIF. Even .png, which the picture dialog accepts, is refused here.
        const struct {
            const char *typed;
            const char *written;  // nullptr: refused
        } cases[] = {
            {"roll", "roll.gif"}, {"roll.GIF", "roll.GIF"}, {"roll.mp4", nullptr}, {"roll.png", nullptr},
        };
        for (const auto &c : cases) {
            QTemporaryDir folder;
            RememberFolderOf(folder.filePath(QStringLiteral("last")));
            Typed typed;
            AnswerByTyping(this, 0, QString::fromLatin1(c.typed), typed);
            try {
                // A refused name arrives as a std::runtime_error instead of a box. A sink returned
                // for a refused name fails the next check, and a throw for an accepted name fails
                // the first check in the handler.
                std::unique_ptr<RecordingSink> sink = panel->Recording->ChooseFile();
                QVERIFY2(c.written && sink, c.typed);
                sink->Commit();
            } catch (const std::runtime_error &refusal) {
                QVERIFY2(!c.written, refusal.what());
                QVERIFY2(QString::fromUtf8(refusal.what()).endsWith(QStringLiteral("give its name the ending .gif or none")),
                         refusal.what());
            }
            QVERIFY(typed.answered);
            QCOMPARE(typed.selectedAtOpening, QStringLiteral("rollwheel.gif"));
            const QStringList files = QDir(folder.path()).entryList(QDir::Files);
            // Compared after the sink has been committed and destroyed, so a leftover working file
            // would show up; a refusal must leave the folder empty.
            QCOMPARE(files, c.written ? QStringList{QString::fromLatin1(c.written)} : QStringList());
        }
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

// Written out instead of QTEST_MAIN so that the application can be set up first. cleanup destroys
// the panel between test functions, and by default closing the last window would ask the
// application to quit.
int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    SaveDialogTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "save_dialog_test.moc"
