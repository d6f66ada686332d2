#include <memory>

#include <QFocusEvent>
#include <QSignalSpy>
#include <QtTest>

#include "ControlPanel.h"
#include "box_watcher.h"
#include "error_box_text.h"

namespace {

// A pacing timer that refuses to restart, as when the system has no timer
// left.
class RefusingTimer : public PacingTimer {
public:
    int Interval() const override { return 1000; }
    bool Restart(int) override
    {
        running_ = false;
        return false;
    }
    bool Running() const override { return running_; }

private:
    bool running_ = true;
};

QImage PictureOf(TDraw2D &draw)
{
    const RasterCanvas &picture = draw.Picture();
    return QImage(picture.Row(0), picture.Width(), picture.Height(), picture.Stride(),
                  QImage::Format_BGR888)
        .copy();
}

void Type(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

}  // namespace

class ControlPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        panel = std::make_unique<TControl_Panel>();
        panel->show();
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
    }
    void cleanup() { panel.reset(); }

    void startsWithTheDesignedWindows()
    {
        TDraw2D *draw = panel->Draw2D;
        QCOMPARE(draw->windowTitle(), QStringLiteral("Vantrel"));
        QCOMPARE(draw->size(), QSize(500, 500));
        QCOMPARE(draw->Image1->size(), QSize(500, 500));
        QCOMPARE(draw->Picture().Stride(), 1500);
        QImage white(500, 500, QImage::Format_BGR888);
        white.fill(Qt::white);
        QCOMPARE(PictureOf(*draw), white);
        QCOMPARE(panel->windowTitle(), QStringLiteral("Control panel"));
        QVERIFY(panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle in"));
        QVERIFY(!panel->EditY2->isEnabled());
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));
        QCOMPARE(panel->Timer1->interval(), 1000);
        QVERIFY(panel->Timer1->isActive());
        QCOMPARE(panel->Timer1->timerType(), Qt::PreciseTimer);
        QCOMPARE(panel->Button2->geometry(), QRect(7, 13, 60, 27));
        QCOMPARE(panel->EditR0->geometry(), QRect(39, 156, 42, 21));
    }

    void everyControlHasANameForScreenReaders()
    {
        QCOMPARE(panel->EditX1->accessibleName(), QStringLiteral("x1, left edge"));
        QCOMPARE(panel->EditR0->accessibleName(), QStringLiteral("R, fixed circle radius"));
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            if (control->isWindow())
                continue;
            const auto *label = qobject_cast<QLabel *>(control);
            const auto *button = qobject_cast<QPushButton *>(control);
            const QString name = label    ? label->text()
                                 : button ? button->text()
                                          : control->accessibleName();
            QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        }
    }

    void tabFollowsTheDesignedOrder()
    {
        QCOMPARE(QApplication::focusWidget(), panel->Start_Button);
        const QWidget *expected[] = {panel->Button1, panel->EditX1, panel->EditX2,
                                     panel->EditY1, panel->EditR,  panel->Button2,
                                     panel->EditR0, panel->TrackBar1, panel->Start_Button};
        for (const QWidget *next : expected) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void trackBarRunsFromMaxAtTheTopToMinAtTheBottom()
    {
        QSlider *bar = panel->TrackBar1;
        QCOMPARE(bar->value(), 1);
        bar->setFocus(Qt::TabFocusReason);
        QTest::keyClick(bar, Qt::Key_Down);
        QCOMPARE(bar->value(), 2);
        QTest::keyClick(bar, Qt::Key_PageDown);
        QCOMPARE(bar->value(), 4);
        QTest::keyClick(bar, Qt::Key_End);
        QCOMPARE(bar->value(), 10);
        QTest::keyClick(bar, Qt::Key_Up);
        QCOMPARE(bar->value(), 9);
        QCOMPARE(bar->tickPosition(), QSlider::TicksRight);
        QVERIFY(panel->StaticText10->y() < panel->StaticText13->y());  // "max" above "min"
    }

    void leavingAViewportFieldWritesY2()
    {
        Type(panel->EditX2, QStringLiteral("10"));
        Type(panel->EditX1, QStringLiteral("0"));    // leaves x2: y2 = 16 - 6
        QCOMPARE(panel->EditY2->text(), QStringLiteral("10.00"));
        Type(panel->EditY1, QStringLiteral("-2.5"));  // leaves x1: y1 is still -6
        QCOMPARE(panel->EditY2->text(), QStringLiteral("4.00"));
        QTest::keyClick(panel->EditY1, Qt::Key_Tab);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("7.50"));
        QCOMPARE(QApplication::focusWidget(), panel->EditR);
        Type(panel->EditX2, QStringLiteral("0.125"));  // from r: no y2
        QCOMPARE(panel->EditY2->text(), QStringLiteral("7.50"));
        QTest::keyClick(panel->EditX2, Qt::Key_Backtab);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("-2.38"));
        QCOMPARE(panel->Draw2D->Y2, -2.375);
    }

    void aButtonPressRunsSetY2BeforeTheClick()
    {
        Type(panel->EditX1, QStringLiteral("0"));
        QString y2AtClick;
        connect(panel->Button2, &QPushButton::clicked, this,
                [&] { y2AtClick = panel->EditY2->text(); });
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(y2AtClick, QStringLiteral("0.00"));
    }

    void switchingWindowsOrClickingTheLabelLeavesY2()
    {
        Type(panel->EditX1, QStringLiteral("0"));
        QTest::mouseClick(panel->StaticText3, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));

        panel->Draw2D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel->Draw2D));
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));
    }

    void theDirectionLabelToggles()
    {
        const int narrow = panel->StaticText3->width();
        QTest::mouseClick(panel->StaticText3, Qt::LeftButton);
        QVERIFY(!panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle out"));
        QVERIFY(panel->StaticText3->width() > narrow);
        QTest::mouseClick(panel->StaticText3, Qt::LeftButton);
        QVERIFY(panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle in"));
    }

    void aFaultShowsTheErrorBoxAndTheProgramGoesOn()
    {
        BoxWatcher boxes;
        for (const char *text : {"1e400", "2,5"}) {
            Type(panel->EditX1, QString::fromLatin1(text));
            QTest::keyClick(panel->EditX1, Qt::Key_Tab);
            // The box took the activation; give it back for the next keys.
            panel->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(panel.get()));
            panel->EditX1->setText(QStringLiteral("-6"));
        }
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[0], QStringLiteral("Floating point overflow."));
        QCOMPARE(boxes.texts[1], QStringLiteral("'2,5' is not a valid floating point value."));
        const QString title = QString::fromStdString(
            ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
        QCOMPARE(boxes.titles[0], title);
        QCOMPARE(boxes.icons[0], QMessageBox::Critical);

        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(panel->Draw2D->Picture().Pixel(300, 250), RasterCanvas::Rgb(0, 200, 0));
        QVERIFY(!panel->Button2->isDown());
    }

    void aPressWhoseFocusChangeFaultsNeitherClicksNorSticks()
    {
        BoxWatcher boxes;
        Type(panel->EditX1, QStringLiteral("1e400"));
        QSignalSpy clicks(panel->Button2, &QPushButton::clicked);
        QTest::mousePress(panel->Button2, Qt::LeftButton);
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!panel->Button2->isDown());
        QTest::mouseRelease(panel->Button2, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0);
        QTest::qWait(10);  // the next press is an ordinary one
        panel->EditX1->setText(QStringLiteral("-6"));
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    void aDrawingWindowWithNoClientHeightMakesY2EqualY1()
    {
        panel->Draw2D->resize(500, 0);
        QCOMPARE(panel->Draw2D->height(), 0);
        BoxWatcher boxes;
        Type(panel->EditX1, QStringLiteral("-6"));
        QTest::keyClick(panel->EditX1, Qt::Key_Tab);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("-6.00"));
        QVERIFY(boxes.texts.isEmpty());
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Floating point division by zero.")});
    }

    void theTimerKeepsRunningUndisturbedForTheSameInterval()
    {
        QTimer *timer = panel->Timer1;
        timer->start(500);
        QTest::qWait(200);
        panel->TrackBar1->setValue(10);
        panel->Timer1Timer();  // 10 * 20 = 200 ms: a change restarts the timer
        QCOMPARE(timer->interval(), 200);
        QVERIFY(timer->remainingTime() > 150);
        QTest::qWait(100);
        const int before = timer->remainingTime();
        panel->Timer1Timer();  // the same interval: not restarted
        QVERIFY(panel->Scene.TickFlag);
        QVERIFY2(timer->remainingTime() <= before,
                 qPrintable(QString::number(timer->remainingTime())));
    }

    void startLeavesThePictureAsItFoundIt()
    {
        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QImage before = PictureOf(*panel->Draw2D);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        QVERIFY(clock.elapsed() >= 29 * 20);
        QCOMPARE(PictureOf(*panel->Draw2D), before);
    }

    void thePictureIsShownPixelForPixelAtAnyWholeScale()
    {
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QImage shown = panel->Draw2D->Image1->grab().toImage();
        const int scale = qRound(panel->Draw2D->devicePixelRatioF());
        if (qEnvironmentVariableIntValue("QT_SCALE_FACTOR") == 2)
            QCOMPARE(scale, 2);
        QCOMPARE(shown.size(), QSize(500, 500) * scale);
        const RasterCanvas &picture = panel->Draw2D->Picture();
        // Around the wheel: every screen pixel repeats its picture pixel,
        // with no smoothing across the edges of the strokes.
        for (int y = 200; y < 300; ++y)
            for (int x = 280; x < 380; ++x) {
                const std::uint32_t expected = picture.Pixel(x, y);
                const QRgb rgb = shown.pixel(x * scale + scale - 1, y * scale + scale - 1);
                QCOMPARE(RasterCanvas::Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb)), expected);
            }
    }

    void minimisingTheDrawingWindowMinimisesBoth()
    {
        panel->Draw2D->showMinimized();
        QTRY_VERIFY(panel->isMinimized());
        panel->Draw2D->showNormal();
        QTRY_VERIFY(!panel->isMinimized());
        QVERIFY(panel->isVisible());
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

class PacingFailureTest : public QObject {
    Q_OBJECT

private slots:
    void aTimerThatCannotRestartEndsTheAnimation()
    {
        TControl_Panel panel(std::make_unique<RefusingTimer>());
        panel.show();
        BoxWatcher boxes;
        panel.Button2->click();
        const QImage before = PictureOf(*panel.Draw2D);
        panel.Start_Button->click();  // returns once the first tick has failed
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Not enough timers available.")});
        QCOMPARE(PictureOf(*panel.Draw2D), before);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    ControlPanelTest panelTest;
    int status = QTest::qExec(&panelTest, argc, argv);
    if (argc == 1) {  // test functions named on the command line belong to the first class
        PacingFailureTest pacingTest;
        status |= QTest::qExec(&pacingTest, argc, argv);
    }
    return status;
}

#include "control_panel_test.moc"
