// The control panel under hostile use: Starts piled on running animations,
// odd bytes and very long texts pasted into its fields.
#include <memory>

#include <QClipboard>
#include <QtTest>

#include "ControlPanel.h"
#include "box_watcher.h"
#include "scene_design.h"
#include "stack_room.h"
#include "start_piler.h"

namespace {

// The text goes in through the clipboard and QLineEdit::paste, the way a user's does, so whatever
// the field does to pasted text is under test. Selecting everything first makes the text replace
// the start-up value instead of joining it.
void Paste(QLineEdit *field, const QString &text)
{
    QApplication::clipboard()->setText(text);
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    field->paste();
}

}  // namespace

class HostileInputTest : public QObject {
    Q_OBJECT

private slots:
    void startsBeyondWhatTheStackHoldsAreRefusedWithTheBox()
    {
        // The test really fills the stack with nested waits, so it runs only where at most 64 MiB
        // (64 << 20 bytes) are left.
        if (StackRoom() > (std::size_t{64} << 20))
            QSKIP("the stack is too large to fill in a test");
        TControl_Panel panel(std::make_unique<SilentAlarm>());
        panel.show();
        BoxWatcher boxes;
        const int nested = PileStartsUntilRefused(panel, boxes);
        QCOMPARE(boxes.texts,
                 QStringList{QString::fromLatin1(kTooDeepMessage) + QLatin1Char('.')});
        qInfo("Starts running inside each other when the next was refused: %d", nested);
        QVERIFY2(nested > 200, qPrintable(QString::number(nested)));

        // The program goes on: the next command runs as usual.
        panel.EditR0->setText(QString::fromLatin1(kStartupTexts.fixedRadius));
        // PileStartsUntilRefused left 0.01 in EditR0, so the start-up radius goes back in before
        // the click that redraws the scene.
        panel.Button2->click();
        const DesignColor green = kStartWheelColor;
        QCOMPARE(panel.Draw2D->Picture().Pixel(300, 250),
                 RasterCanvas::Rgb(green.red, green.green, green.blue));
        QCOMPARE(boxes.texts.size(), 1);
    }

    void theErrorBoxShowsAFieldsTextWholeNulIncluded()
    {
        TControl_Panel panel;
        panel.show();
        BoxWatcher boxes;
        // The length 3 carries the text past its NUL, where a plain C string would end. The
        // literal is in two pieces because \02 in one would be read as a single octal escape.
        const QString text = QString::fromLatin1("1\0" "2", 3);
        Paste(panel.EditR, text);
        QCOMPARE(panel.EditR->text(), text);
        panel.Button2->click();
        QTRY_COMPARE(boxes.texts.size(), 1);
        QCOMPARE(boxes.texts[0], QLatin1Char('\'') + text
                                     + QStringLiteral("' is not a valid floating point value."));
    }

    void aLongPastedNumberIsKeptWhole()
    {
        TControl_Panel panel;
        panel.show();
        BoxWatcher boxes;
        // 40,000 leading blanks, then the number: cut at 32,767 characters
        // only the blanks would be left.
        const QString text = QString(40000, QLatin1Char(' ')) + QStringLiteral("2.5");
        Paste(panel.EditR0, text);
        // 32,767 is QLineEdit's default maxLength; all 40,003 characters have to be there for the
        // number at the end to survive.
        QCOMPARE(panel.EditR0->text(), text);
        panel.Button2->click();
        QVERIFY(boxes.texts.isEmpty());
        QCOMPARE(panel.Scene.FixedRadius, 2.5);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    HostileInputTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "hostile_input_test.moc"
