/*
 * Drives the control panel and its drawing window with simulated keys, clicks and accessibility
 * actions, then checks fields, pictures, error boxes and what a screen reader is told.
 * ControlPanelTest gets a new panel before each test and drops it afterwards, so changed fields do
 * not carry over. Error boxes are modal, so a BoxWatcher has to exist before the step that faults;
 * its timer answers the box from within the box's own event loop. PacingFailureTest builds a panel
 * of its own around an alarm that can be armed once, and main runs it after the first class.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <QAccessible>
#include <QDoubleSpinBox>
#include <QInputDialog>
#include <QFocusEvent>
#include <QSignalSpy>
#include <QtTest>

#include "shown_panel.h"
#include "ControlPanel.h"
#include "accessibility.h"
#include "box_watcher.h"
#include "contrast.h"
#include "error_box_text.h"
#include "picture_menu.h"
#include "scene_design.h"
#include "timer_alarm.h"

namespace {

// The program's pacing alarm, which can be armed once, after which the
// system has no timer left.
class OnceOnlyAlarm : public TimerAlarm {
public:
    using TimerAlarm::TimerAlarm;
    // The first call goes through to the real alarm and passes on its result; later calls return
    // false and leave the timer alone. The flag is set before the attempt, so a first call that
    // fails uses up the one chance too.
    bool Arm(PacingClock::time_point when) override
    {
        if (armed_)
            return false;
        armed_ = true;
        return TimerAlarm::Arm(when);
    }

private:
    bool armed_ = false;
};

// Drops the alpha channel and gives the type that ContrastRatio takes.
Rgb8 Rgb(QRgb color)
{
    return {qRed(color), qGreen(color), qBlue(color)};
}

// Moving the focus first makes the field left behind run its focus handling before the new text is
// typed. The typed field keeps the focus, so its own value takes effect on y2 at the next focus
// change and not here. Selecting all lets the keys replace the old text.
void Type(QLineEdit *field, const QString &text)
{
    field->setFocus(Qt::MouseFocusReason);
    field->selectAll();
    QTest::keyClicks(field, text);
}

// The areas of the paint events a widget receives.
class PaintRecorder : public QObject {
public:
    // Keeps a reference and removes its filter on destruction, so the widget must outlive the
    // recorder.
    explicit PaintRecorder(QWidget &widget) : widget_(widget) { widget_.installEventFilter(this); }
    ~PaintRecorder() override { widget_.removeEventFilter(this); }
    QList<QRect> areas;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            areas.append(static_cast<QPaintEvent *>(event)->rect());
        // Returning false passes the event on, so the widget still paints and the recorder changes
        // nothing it observes.
        return false;
    }

private:
    QWidget &widget_;
};

// Lets the program wait for events, as it does between frames.
void WaitForEvents(int ms)
{
    // A nested event loop in which pending paint events and timers are delivered. The single shot
    // ends it after the given time, whether or not anything arrived.
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace

// Each test starts from the designed state, with x1 = -6, y1 = -6, x2 = 6, y2 = 6 and the track
// bar at 1; the numbers expected below build on these.
class ControlPanelTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and again before each data row. If the panel
    // cannot be shown, the test function itself is skipped.
    void init()
    {
        QVERIFY(ShowPanel(panel));
    }
    // Runs after failed tests too, so the next init begins without a panel.
    void cleanup() { panel.reset(); }

    void startsWithTheDesignedWindows()
    {
        TDraw2D *draw = panel->Draw2D;
        QCOMPARE(draw->windowTitle(), QString::fromLatin1(kDrawingCaption));
        QCOMPARE(draw->size(), QSize(500, 500));
        QCOMPARE(draw->Image1->size(), QSize(500, 500));
        // 500 pixels of three bytes each, with no padding at the end of a row.
        QCOMPARE(draw->Picture().Stride(), 1500);
        QImage white(500, 500, QImage::Format_BGR888);
        white.fill(Qt::white);
        QCOMPARE(PictureOf(*draw), white);
        QCOMPARE(panel->windowTitle(), QString::fromLatin1(kPanelCaption));
        QVERIFY(panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle in"));
        QVERIFY(!panel->EditY2->isEnabled());
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));
        QCOMPARE(panel->Timer1->timerType(), Qt::PreciseTimer);
        // The first interval lasts a second; theTimerWakesTheProgramOnlyForAnimations waits 1100
        // ms to get past it.
        QCOMPARE(panel->Pacing().Interval(), 1000);
        QCOMPARE(panel->Button2->geometry(), QRect(7, 13, 60, 27));
        QCOMPARE(panel->EditR0->geometry(), QRect(39, 156, 42, 21));
    }

    void everyControlHasANameForScreenReaders()
    {
        QCOMPARE(panel->EditX1->accessibleName(), QStringLiteral("x1, left edge"));
        QCOMPARE(panel->EditR0->accessibleName(), QStringLiteral("R, fixed circle radius"));
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            // Windows are left out here, as they are announced by their captions;
            // theWindowsAreAnnouncedByTheirCaptions checks those. Their child widgets are still
            // visited.
            if (control->isWindow())
                continue;
            const auto *label = qobject_cast<QLabel *>(control);
            const auto *button = qobject_cast<QPushButton *>(control);
            // Labels and buttons are announced by their own text. Other controls have none to
            // offer, so they need an accessible name set on them.
            const QString name = label    ? label->text()
                                 : button ? button->text()
                                          : control->accessibleName();
            QVERIFY2(!name.isEmpty(), control->metaObject()->className());
        }
    }

    void tabFollowsTheDesignedOrder()
    {
        QCOMPARE(QApplication::focusWidget(), panel->Start_Button);
        // The list begins after Start_Button, which has the focus at first, and ends with it, so
        // the nine steps prove that the ring closes. EditY2 is disabled and has no place in it.
        const QWidget *expected[] = {panel->Button1, panel->EditX1, panel->EditX2,
                                     panel->EditY1, panel->EditR,  panel->Button2,
                                     panel->EditR0, panel->TrackBar1, panel->Start_Button};
        for (const QWidget *next : expected) {
            // The key goes to whichever widget has the focus now, so the walk follows the real
            // order and fails at the first wrong stop.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }

    void trackBarRunsFromMaxAtTheTopToMinAtTheBottom()
    {
        QSlider *bar = panel->TrackBar1;
        QCOMPARE(bar->value(), 1);
        bar->setFocus(Qt::TabFocusReason);
        // Down raises the value here, the reverse of a plain vertical slider: 1 is at the top and
        // 10 at the bottom. A page is two steps, hence 2 to 4.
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
        // The drawing window is square, so y2 = y1 + (x2 - x1). The typed values are traced
        // through that sum below.
        Type(panel->EditX2, QStringLiteral("10"));
        Type(panel->EditX1, QStringLiteral("0"));    // leaves x2: y2 = 16 - 6
        QCOMPARE(panel->EditY2->text(), QStringLiteral("10.00"));
        Type(panel->EditY1, QStringLiteral("-2.5"));  // leaves x1: y1 is still -6
        // Leaving x1 gives -6 + (10 - 0) = 4; the -2.5 just typed does not count until y1 itself
        // is left.
        QCOMPARE(panel->EditY2->text(), QStringLiteral("4.00"));
        QTest::keyClick(panel->EditY1, Qt::Key_Tab);
        // Now y1 has been left: -2.5 + (10 - 0) = 7.5.
        QCOMPARE(panel->EditY2->text(), QStringLiteral("7.50"));
        QCOMPARE(QApplication::focusWidget(), panel->EditR);
        Type(panel->EditX2, QStringLiteral("0.125"));  // from r: no y2
        QCOMPARE(panel->EditY2->text(), QStringLiteral("7.50"));
        QTest::keyClick(panel->EditX2, Qt::Key_Backtab);
        // Leaving x2 gives -2.5 + (0.125 - 0) = -2.375. The field shows two decimals, while the
        // drawing window keeps the unrounded value, as the next line checks. The number has an
        // exact binary form, so it can be compared directly.
        QCOMPARE(panel->EditY2->text(), QStringLiteral("-2.38"));
        QCOMPARE(panel->Draw2D->Y2, -2.375);
    }

    void aButtonPressRunsSetY2BeforeTheClick()
    {
        // The focus stays in x1, so y2 is still the old 6 when the mouse goes down.
        Type(panel->EditX1, QStringLiteral("0"));
        // Recorded inside the click signal, because reading the field after mouseClick would not
        // tell whether y2 came before or after the click. The expected value is -6 + (6 - 0) = 0.
        QString y2AtClick;
        connect(panel->Button2, &QPushButton::clicked, this,
                [&] { y2AtClick = panel->EditY2->text(); });
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(y2AtClick, QStringLiteral("0.00"));
    }

    void switchingWindowsOrClickingTheLabelLeavesY2()
    {
        // An x1 of 0 makes a wrong derivation visible: y2 would turn from 6 into 0.00 if either
        // step below counted as leaving the field.
        Type(panel->EditX1, QStringLiteral("0"));
        QTest::mouseClick(panel->StaticText3, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));

        // Deactivating a window takes the focus from its field and activating gives it back.
        // Neither may be treated as the user moving on to another control.
        panel->Draw2D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel->Draw2D));
        panel->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel.get()));
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));
    }

    void theDirectionLabelToggles()
    {
        // Taken before the switch, to show that the label grows with its longer text and does not
        // cut it off.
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
        // Must be in place before the first fault: the box is modal, and without an answer the
        // keyClick below would not return.
        BoxWatcher boxes;
        // The first text is well formed but beyond the range of a double, which ends near 1.8e308.
        // The second is no number, as the comma is not taken for a decimal point. The two give
        // different messages.
        for (const char *text : {"1e400", "2,5"}) {
            Type(panel->EditX1, QString::fromLatin1(text));
            QTest::keyClick(panel->EditX1, Qt::Key_Tab);
            // The box took the activation; give it back for the next keys.
            panel->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(panel.get()));
            // Puts a valid value back, so that the next focus change out of x1 does not raise a
            // further fault.
            panel->EditX1->setText(QStringLiteral("-6"));
        }
        QTRY_COMPARE(boxes.texts.size(), 2);
        QCOMPARE(boxes.texts[0], QStringLiteral("Floating point overflow."));
        QCOMPARE(boxes.texts[1], QStringLiteral("'2,5' is not a valid floating point value."));
        const QString title = QString::fromStdString(
            ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
        QCOMPARE(boxes.titles[0], title);
        QCOMPARE(boxes.icons[0], QMessageBox::Critical);

        // After both faults a normal command must still work: the picture was blank, so the green
        // pixel shows that the setting has been drawn.
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(panel->Draw2D->Picture().Pixel(300, 250), RasterCanvas::Rgb(0, 200, 0));
        QVERIFY(!panel->Button2->isDown());
    }

    void aPressWhoseFocusChangeFaultsNeitherClicksNorSticks()
    {
        BoxWatcher boxes;
        Type(panel->EditX1, QStringLiteral("1e400"));
        // Counts clicks from before the faulty press, so a click let through during the press or
        // at the release would be seen.
        QSignalSpy clicks(panel->Button2, &QPushButton::clicked);
        QTest::mousePress(panel->Button2, Qt::LeftButton);
        // Compared without waiting: the press moves the focus, x1 faults, and the box opens and is
        // answered before mousePress returns.
        QCOMPARE(boxes.texts.size(), 1);
        QVERIFY(!panel->Button2->isDown());
        // The release is still sent, as a real mouse would send it, and must not complete a click
        // that the fault broke off.
        QTest::mouseRelease(panel->Button2, Qt::LeftButton);
        QCOMPARE(clicks.size(), 0);
        QTest::qWait(10);  // the next press is an ordinary one
        // The field has to be valid again first, or the next press would fault in the same way and
        // give no click.
        panel->EditX1->setText(QStringLiteral("-6"));
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(clicks.size(), 1);
    }

    void aDrawingWindowWithNoClientHeightMakesY2EqualY1()
    {
        // A window 500 wide and 0 high: the view's height shrinks to nothing whatever x1 and x2
        // are, so y2 must equal y1.
        panel->Draw2D->resize(500, 0);
        QCOMPARE(panel->Draw2D->height(), 0);
        BoxWatcher boxes;
        Type(panel->EditX1, QStringLiteral("-6"));
        QTest::keyClick(panel->EditX1, Qt::Key_Tab);
        QCOMPARE(panel->EditY2->text(), QStringLiteral("-6.00"));
        // Deriving y2 is harmless at this size. The fault comes with the drawing command below,
        // which has to work with y1 = y2 and reports a division by zero.
        QVERIFY(boxes.texts.isEmpty());
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Floating point division by zero.")});
    }

    void theTimerWakesTheProgramOnlyForAnimations()
    {
        QVERIFY(!panel->Timer1->isActive());
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        QTest::qWait(1100);  // past the first tick
        QVERIFY(!panel->Timer1->isActive());
        // The timer is at rest, yet the pacing still tells when ticks fall: the tick after the
        // next one is 20 ms later, so the interval has changed from the initial second.
        const auto next = panel->Pacing().NextTickAfter(PacingClock::now());
        QVERIFY(panel->Pacing().NextTickAfter(next) - next == std::chrono::milliseconds(20));
        // The frame counts given in these tests fit 100 * R / r; here that is 100 * 3 / 30 = 10.
        panel->EditR->setText(QStringLiteral("30"));  // 10 frames
        int rings = 0;
        connect(panel->Timer1, &QTimer::timeout, [&rings] { ++rings; });
        // Returns when the animation is over, so the rings can be counted on the next line.
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        QVERIFY2(rings >= 10, qPrintable(QString::number(rings)));
        // At most one more ring after the animation, then the timer rests.
        QTRY_VERIFY(!panel->Timer1->isActive());
        const int after = rings;
        // Ten intervals of 20 ms, long enough for a timer that was still running to ring again.
        QTest::qWait(200);
        QVERIFY(!panel->Timer1->isActive());
        // Ten frames and at most one ring beyond them. Checked on the count taken when the timer
        // came to rest, and the last line proves that it stayed there.
        QVERIFY2(after <= 11, qPrintable(QString::number(after)));
        QCOMPARE(rings, after);
    }

    void startLeavesThePictureAsItFoundIt()
    {
        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        // Taken after Button2 has drawn, since that is the state Start has to come back to.
        const QImage before = PictureOf(*panel->Draw2D);
        QElapsedTimer clock;
        clock.start();
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        // Thirty frames have 29 whole intervals between them, so 580 ms at least. The wait before
        // the first tick is left out, because it may be of any length up to 20 ms.
        QVERIFY(clock.elapsed() >= 29 * 20);
        QCOMPARE(PictureOf(*panel->Draw2D), before);
    }

    void changesAreShownInOnePaintWhenTheProgramWaits()
    {
        TDraw2D *draw = panel->Draw2D;
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        // Lets the paint caused by Button2 go by before the recorder is installed; otherwise it
        // would be counted with the changes below.
        WaitForEvents(50);
        const QImage before = PictureOf(*draw);
        PaintRecorder paints(*draw->Image1);
        // Drawn straight on the window, without a command of the panel. The two shapes lie in
        // opposite corners, so painting them separately would give two areas.
        draw->Circle({2, 2, 0}, 1, 0, 128, 0);
        draw->Line({-3, -1, 0}, {-2, -3, 0}, 255, 0, 0);
        QVERIFY(paints.areas.isEmpty());  // not while the command draws
        WaitForEvents(50);
        // One rectangle around both changes.
        QCOMPARE(paints.areas.size(), 1);
        const QImage after = PictureOf(*draw);
        // Grows to the smallest rectangle around the pixels that differ between the two pictures,
        // which is the least a correct paint must cover.
        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y))
                    changed |= QRect(x, y, 1, 1);
        // The line starts at x = -3, pixel 125, and the circle ends at x = 3, pixel 375, so about
        // 250 pixels are expected. A small width would mean that one of the shapes is missing.
        QVERIFY(changed.width() > 100);  // the circle and the line, far apart
        const QRect &painted = paints.areas.front();
        QVERIFY(painted.contains(changed));
        // Two pixels of slack in each direction. Repainting the whole picture would pass the
        // containment check above but fail here.
        QVERIFY(painted.width() <= changed.width() + 2 && painted.height() <= changed.height() + 2);
        WaitForEvents(50);
        QCOMPARE(paints.areas.size(), 1);  // and nothing more once shown
    }

    void thePictureShowsEachPixelAsAWholeBlockAtAnyScale()
    {
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QImage shown = panel->Draw2D->Image1->grab().toImage();
        const qreal ratio = panel->Draw2D->devicePixelRatioF();
        // The test can be run at several scales by setting this variable; the comparison makes
        // sure that the scale asked for is really in effect.
        const qreal asked = qEnvironmentVariable("QT_SCALE_FACTOR", QStringLiteral("1")).toDouble();
        QCOMPARE(ratio, asked);
        // The largest whole number of device pixels per picture pixel that
        // the window's size allows.
        const int block = panel->Draw2D->Image1->BlockSize();
        // At a ratio of 1.5 a block is 1 device pixel, at 2 it is 2 and at 2.75 it is still 2. The
        // lower bound keeps the picture visible at ratios under 1.
        QCOMPARE(block, std::max(1, static_cast<int>(std::floor(ratio))));
        QCOMPARE(shown.size(), QSize(qRound(500 * ratio), qRound(500 * ratio)));
        const RasterCanvas &picture = panel->Draw2D->Picture();
        // Around the wheel: every picture pixel is a block of equal screen
        // pixels, with no smoothing across the edges of the strokes.
        for (int y = 200; y < 300; ++y)
            for (int x = 280; x < 380; ++x)
                for (int dy = 0; dy < block; ++dy)
                    for (int dx = 0; dx < block; ++dx) {
                        // Picture pixel (x, y) fills the block that starts at (x * block, y *
                        // block). With a block of 2, pixel (280, 200) is looked up at 560 and 561
                        // across, 400 and 401 down.
                        const QRgb rgb = shown.pixel(x * block + dx, y * block + dy);
                        QCOMPARE(RasterCanvas::Rgb(qRed(rgb), qGreen(rgb), qBlue(rgb)),
                                 picture.Pixel(x, y));
                    }
        // What the picture does not cover is white.
        for (int at = 500 * block; at < shown.width(); at += 7) {
            QCOMPARE(shown.pixel(at, at), qRgb(255, 255, 255));
            QCOMPARE(shown.pixel(at, 250), qRgb(255, 255, 255));
        }
    }

    void minimisingTheDrawingWindowMinimisesBoth()
    {
        panel->Draw2D->showMinimized();
        // Waited for, since the window system may report the new state some time after the call.
        QTRY_VERIFY(panel->isMinimized());
        panel->Draw2D->showNormal();
        QTRY_VERIFY(!panel->isMinimized());
        QVERIFY(panel->isVisible());
    }

    void theSideSwitchHasAPressActionAndAShortcut()
    {
        QAccessibleInterface *label = QAccessible::queryAccessibleInterface(panel->StaticText3);
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Circle in"));
        QAccessibleActionInterface *actions = label->actionInterface();
        QVERIFY(actions);
        const QString press = QAccessibleActionInterface::pressAction();
        // The press action is the one way offered to assistive tools; a second entry would fail
        // here.
        QCOMPARE(actions->actionNames(), QStringList{press});
        // Compared with the native spelling of the keys, which differs between platforms.
        const QString keys = SideSwitchShortcut().toString(QKeySequence::NativeText);
        QCOMPARE(actions->keyBindingsForAction(press), QStringList{keys});
        QVERIFY2(label->text(QAccessible::Description).contains(keys),
                 qPrintable(label->text(QAccessible::Description)));
        QVERIFY(panel->StaticText3->toolTip().contains(keys));

        // Puts the focus in a field, so that the check after the action can tell whether pressing
        // the label moved it.
        panel->EditX1->setFocus(Qt::TabFocusReason);
        actions->doAction(press);
        QVERIFY(!panel->Scene.Inside);
        QCOMPARE(label->text(QAccessible::Name), QStringLiteral("Circle out"));
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);

        // The shortcut from a field: the side switches, the field keeps the
        // focus and its text, and y2 is not derived (the focus never left).
        QTest::keyClick(panel->EditX1, Qt::Key_C, Qt::AltModifier);
        QVERIFY(panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle in"));
        QCOMPARE(QApplication::focusWidget(), panel->EditX1);
        QCOMPARE(panel->EditX1->text(), QStringLiteral("-6"));
        QCOMPARE(panel->EditY2->text(), QStringLiteral("6"));
        QTest::keyClick(panel->TrackBar1, Qt::Key_C, Qt::AltModifier);
        QVERIFY(!panel->Scene.Inside);
        // The slider has to leave the key alone; its value is still the initial one.
        QCOMPARE(panel->TrackBar1->value(), 1);

        // The other static texts only show their captions.
        QAccessibleInterface *other = QAccessible::queryAccessibleInterface(panel->StaticText1);
        QCOMPARE(other->text(QAccessible::Name), QStringLiteral("Course"));
        // The interface is there but has an empty list, so a screen reader offers no press on a
        // label that does nothing.
        QVERIFY(other->actionInterface()->actionNames().isEmpty());
    }

    void returnEnterAndSpacePressTheFocusedButtonOnly_data()
    {
        // One row for each key. Return is on the main block and Enter on the number pad, and Qt
        // reports them as different keys.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Space") << int(Qt::Key_Space);
    }

    void returnEnterAndSpacePressTheFocusedButtonOnly()
    {
        QFETCH(int, key);
        QSignalSpy settings(panel->Button2, &QPushButton::clicked);
        QSignalSpy starts(panel->Start_Button, &QPushButton::clicked);
        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        // Space is left out because it is an ordinary character to a text field, not a way to
        // confirm.
        if (key != Qt::Key_Space) {
            // In a field the key presses no button: there is no default one.
            panel->EditR->setFocus(Qt::TabFocusReason);
            QTest::keyClick(panel->EditR, Qt::Key(key));
            QCOMPARE(settings.size() + starts.size(), 0);
        }

        panel->Button2->setFocus(Qt::TabFocusReason);
        QTest::keyClick(panel->Button2, Qt::Key(key));
        QCOMPARE(settings.size(), 1);
        QCOMPARE(panel->Draw2D->Picture().Pixel(300, 250), RasterCanvas::Rgb(0, 200, 0));
        panel->Start_Button->setFocus(Qt::TabFocusReason);
        // Runs the whole animation before it returns, so the signal count and the focus below are
        // those after the roll.
        QTest::keyClick(panel->Start_Button, Qt::Key(key));
        QCOMPARE(starts.size(), 1);
        // Still the one press from before: Start's key must not reach Button2 as well.
        QCOMPARE(settings.size(), 1);
        QCOMPARE(QApplication::focusWidget(), panel->Start_Button);
    }

    void theWindowsAreAnnouncedByTheirCaptions()
    {
        // The casts give both pointers one type, which the braced list needs.
        for (QWidget *window : {static_cast<QWidget *>(panel.get()),
                                static_cast<QWidget *>(panel->Draw2D)}) {
            QAccessibleInterface *announced = QAccessible::queryAccessibleInterface(window);
            QCOMPARE(announced->role(), QAccessible::Window);
            QCOMPARE(announced->text(QAccessible::Name), window->windowTitle());
        }
        QCOMPARE(panel->Draw2D->windowTitle(), QString::fromLatin1(kDrawingCaption));
    }

    void everyControlHasATooltip()
    {
        for (QWidget *control : panel->findChildren<QWidget *>()) {
            // Covers what can take the focus. EditY2 is named as well, because it needs its
            // tooltip even though it is disabled.
            if (control->focusPolicy() != Qt::NoFocus || control == panel->EditY2)
                QVERIFY2(!control->toolTip().isEmpty(), qPrintable(control->accessibleName()));
        }
        // These two tooltips must give the unit, which cannot be seen from the number in the
        // control.
        QVERIFY(panel->EditR->toolTip().contains(QStringLiteral("world units")));
        QVERIFY(panel->TrackBar1->toolTip().contains(QStringLiteral("20 ms")));
    }

    void thePictureIsAnImageThatSaysWhatIsDrawn()
    {
        QWidget *image = panel->Draw2D->Image1;
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(image);
        QCOMPARE(picture->role(), QAccessible::Graphic);
        QVERIFY(!picture->text(QAccessible::Name).isEmpty());
        QCOMPARE(Description(image), QString::fromStdString(BlankPictureDescription()));

        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QString setting = Description(image);
        // Both sides come from the same function, so this line proves that the picture uses it
        // with the current values. The phrases below check the wording itself.
        QCOMPARE(setting, QString::fromStdString(SettingDescription(panel->Scene, *panel->Draw2D)));
        for (const char *part : {"radius 3 in red", "radius 10 in green, inside",
                                 "x from -6 to 6, y from -6 to 6"})
            QVERIFY2(setting.contains(QLatin1String(part)), qPrintable(setting));

        // Seen from inside the first frame's wait for a tick.
        QString during;
        // Start does not return until the roll is over, so the text shown during it can be read
        // only from an event. The zero timer is set beforehand and fires as soon as the animation
        // first waits.
        QTimer::singleShot(0, this, [&] { during = Description(image); });
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        QCOMPARE(during, QStringLiteral("Wheel rolling inside the fixed circle: frame 1 of 30."));
        // After the roll the setting is described again, word for word, behind the sentence on the
        // frames, in keeping with the restored picture.
        QCOMPARE(Description(image), QStringLiteral("Rolled 30 frames and back where it was. ") + setting);
    }

    void thePictureOffersTheDrawingWindowsFunctionsAsActions()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureMenu *menu = panel->PictureMenu;
        QAccessibleInterface *picture = QAccessible::queryAccessibleInterface(draw->Image1);
        QAccessibleActionInterface *actions = picture->actionInterface();
        QVERIFY(actions);
        const QString showMenu = QAccessibleActionInterface::showMenuAction();
        // The order matters: the accessible names are compared as a list. A function added to the
        // menu needs its entry here at the same place.
        const QList<QAction *> functions{menu->TraceAction,   menu->SaveAction,
                                         menu->CopyAction,    menu->RecordAction,
                                         menu->LargerAction,  menu->SmallerAction,
                                         menu->DesignedSizeAction, menu->FullScreenAction,
                                         menu->ProjectorAction, menu->LanguageAction,
                                         menu->SettingAction, menu->StartAction,
                                         menu->ClosingRollAction, menu->StopAction,
                                         menu->PauseAction, menu->StepForwardAction,
                                         menu->StepBackAction,
                                         menu->AnglesAction, menu->CurvesAction,
                                         menu->TracedPointAction,
                                         menu->PrintAction, menu->HelpAction};
        QStringList expected;
        for (const QAction *function : functions)
            expected << function->text();
        // Opening the menu is offered last, after the functions themselves.
        QCOMPARE(actions->actionNames(), expected << showMenu);

        const QString trace = menu->TraceAction->text();
        QCOMPARE(actions->keyBindingsForAction(trace), QStringList{QStringLiteral("T")});
        // Built from the platform's standard key, as the spelling and even the chord may differ
        // from system to system.
        QCOMPARE(actions->keyBindingsForAction(menu->SaveAction->text()),
                 QStringList{QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText)});
        QVERIFY(actions->keyBindingsForAction(menu->LargerAction->text()).size() >= 2);
        // A switch tells its state after the tooltip; an action that cannot be checked, such as
        // saving, shows the tooltip alone.
        QCOMPARE(actions->localizedActionDescription(trace),
                 menu->TraceAction->toolTip() + QStringLiteral(". Now off."));
        QCOMPARE(actions->localizedActionDescription(menu->SaveAction->text()),
                 menu->SaveAction->toolTip());
        // The state is added to the localized name alone. The name that doAction takes stays the
        // same, so the same string switches the trace on and later off.
        QCOMPARE(actions->localizedActionName(trace), trace + QStringLiteral(", off"));
        QCOMPARE(actions->localizedActionName(menu->CopyAction->text()), menu->CopyAction->text());

        actions->doAction(trace);
        // The test waits for the effect here and after the other actions, and does not count on it
        // being complete when doAction returns.
        QTRY_VERIFY(draw->Trace.Shown());
        QVERIFY(menu->TraceAction->isChecked());
        QCOMPARE(actions->localizedActionName(trace), trace + QStringLiteral(", on"));
        QVERIFY(actions->localizedActionDescription(trace).endsWith(QStringLiteral("Now on.")));
        QVERIFY2(Description(draw->Image1).contains(QLatin1String("traced")),
                 qPrintable(Description(draw->Image1)));
        // Switched off again, because the last check of this test expects the trace to be off.
        actions->doAction(trace);
        QTRY_VERIFY(!draw->Trace.Shown());

        // The projector view: a switch the description tells of.
        const QString projector = menu->ProjectorAction->text();
        QCOMPARE(actions->keyBindingsForAction(projector), QStringList{QStringLiteral("P")});
        actions->doAction(projector);
        // The window's state and the picture's are looked at separately, since the setting has to
        // reach the widget that paints.
        QTRY_VERIFY(draw->SmoothView());
        QVERIFY(draw->Image1->Smooth());
        QVERIFY(menu->ProjectorAction->isChecked());
        QVERIFY2(Description(draw->Image1).contains(QLatin1String("Projector view")),
                 qPrintable(Description(draw->Image1)));
        actions->doAction(projector);
        QTRY_VERIFY(!draw->Image1->Smooth());
        QVERIFY(!Description(draw->Image1).contains(QLatin1String("Projector view")));

        QVERIFY(!menu->Menu->isVisible());
        actions->doAction(showMenu);
        QTRY_VERIFY(menu->Menu->isVisible());
        // An action has no mouse position to go by, so the menu opens at the picture's top left
        // corner.
        QCOMPARE(menu->Menu->pos(), draw->Image1->mapToGlobal(QPoint(0, 0)));
        menu->Menu->close();

        // A name that is no action does nothing.
        actions->doAction(QStringLiteral("Erase the disk"));
        // Gives a late effect time to show; checking at once could miss one.
        WaitForEvents(50);
        QVERIFY(!draw->Trace.Shown() && !menu->Menu->isVisible());
    }

    // Presenting from the drawing window: its keys run the panel's commands,
    // whose faults reach the error box as the buttons' do.
    void theDrawingWindowsKeysRunThePanelsCommands()
    {
        TDraw2D *draw = panel->Draw2D;
        // Activates the drawing window before each key, because the clicks on the panel and the
        // error boxes take the activation away.
        const auto keyInDrawing = [draw](Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
            draw->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(draw));
            QTest::keyClick(draw, key, modifiers);
        };
        // N does here what Button2 does on the panel: it draws the setting, with the same green
        // pixel as proof.
        keyInDrawing(Qt::Key_N);
        QCOMPARE(draw->Picture().Pixel(300, 250), RasterCanvas::Rgb(0, 200, 0));
        QVERIFY(Description(draw->Image1).startsWith(QLatin1String("Fixed circle of radius 3")));

        BoxWatcher boxes;
        // A wheel of radius 0 is a fault for each of the rolls. The button's message comes first
        // and serves as the standard for the two keys.
        panel->EditR->setText(QStringLiteral("0"));
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        QTRY_COMPARE(boxes.texts.size(), 1);
        keyInDrawing(Qt::Key_Space);
        QTRY_COMPARE(boxes.texts.size(), 2);
        keyInDrawing(Qt::Key_Space, Qt::ShiftModifier);
        QTRY_COMPARE(boxes.texts.size(), 3);
        QCOMPARE(boxes.texts[1], boxes.texts[0]);
        QCOMPARE(boxes.texts[2], boxes.texts[0]);

        // R = 0.3, r = 0.2: Start rolls 150 frames, the closing roll 60.
        panel->EditR0->setText(QStringLiteral("0.3"));
        panel->EditR->setText(QStringLiteral("0.2"));
        keyInDrawing(Qt::Key_N);
        keyInDrawing(Qt::Key_Space, Qt::ShiftModifier);
        // The frame count tells the two rolls apart: 60 belongs to the closing roll, while Start
        // would have reported 150.
        QTRY_VERIFY2(Description(draw->Image1).startsWith(QLatin1String("Rolled 60 frames")),
                     qPrintable(Description(draw->Image1)));
        // The valid radii raised no further box, so the count is that of the three faults above.
        QCOMPARE(boxes.texts.size(), 3);
    }

    void theTracedPointIsSetInItsDialog()
    {
        TDraw2D *draw = panel->Draw2D;
        // The initial distance is one wheel radius, a point on the rim.
        QCOMPARE(draw->TracedPointDistance(), 1.0);
        QStringList labels;
        // Has to be called before the dialog is opened, as opening it blocks. The zero timer then
        // fires inside the dialog's own event loop and finds it as the active modal widget. The
        // value is copied into the timer's function, which runs after this one has returned.
        const auto answer = [&labels](const QString &value) {
            QTimer::singleShot(0, [&labels, value] {
                auto *dialog = qobject_cast<QInputDialog *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                labels << dialog->windowTitle();
                auto *box = dialog->findChild<QDoubleSpinBox *>();
                QVERIFY(box);
                // Without this the typed digits would be added to the number already in the box.
                box->selectAll();
                QTest::keyClicks(box, value);
                dialog->accept();
            });
        };
        answer(QStringLiteral("0.5"));
        panel->PictureMenu->TracedPointAction->trigger();
        QCOMPARE(labels, QStringList{QStringLiteral("Traced point")});
        QCOMPARE(draw->TracedPointDistance(), 0.5);
        // The description names the traced point while the trace is shown, so it is switched on
        // before the text is compared.
        panel->PictureMenu->TraceAction->trigger();
        QVERIFY2(Description(draw->Image1).endsWith(
                     QLatin1String("The path of the point 0.5 wheel radii from the wheel's centre "
                                   "is traced in black, with a dot on it.")),
                 qPrintable(Description(draw->Image1)));
        // Beyond two radii the dialog keeps to two.
        answer(QStringLiteral("7"));
        panel->PictureMenu->TracedPointAction->trigger();
        // Only the upper bound is checked, so it does not matter whether the box refuses the 7 or
        // lowers it.
        QVERIFY(draw->TracedPointDistance() <= kTracedPointDistanceMax);
    }

    void y2IsReadableWhileItLooksAndActsDisabled()
    {
        QLineEdit *y2 = panel->EditY2;
        QVERIFY(!y2->isEnabled());
        const QPalette palette = y2->palette();
        // The Disabled group is asked for by name, since that is the one used to paint this field.
        const Rgb8 text = Rgb(palette.color(QPalette::Disabled, QPalette::Text).rgb());
        const Rgb8 background = Rgb(palette.color(QPalette::Disabled, QPalette::Base).rgb());
        // 4.5 to 1 is the usual accessibility minimum for text of normal size.
        QVERIFY(ContrastRatio(text, background) >= 4.5);
        // Greyer than the enabled fields' text, on the greyed background.
        QVERIFY(ContrastRatio(text, background)
                < ContrastRatio(Rgb(palette.color(QPalette::Active, QPalette::Text).rgb()),
                                Rgb(palette.color(QPalette::Active, QPalette::Base).rgb())));
        // The background stays that of any disabled field, so y2 still looks disabled; the
        // readable contrast must come from the text colour.
        QCOMPARE(palette.color(QPalette::Disabled, QPalette::Base),
                 panel->EditX1->palette().color(QPalette::Disabled, QPalette::Base));

        // On the screen: the darkest pixel of the drawn text against the
        // field's background.
        const QImage shown = y2->grab().toImage();
        // Sampled near the upper edge, half way along the field, as the colour to measure the text
        // against.
        const Rgb8 field = Rgb(shown.pixel(shown.width() / 2, 3));
        // Starts at the background colour, so a field drawn without text would end with a ratio of
        // 1 and fail. Two columns on each side are skipped to keep the side borders out of the
        // search.
        Rgb8 darkest = field;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 2; x < shown.width() - 2; ++x)
                if (qGray(shown.pixel(x, y)) < qGray(darkest.red, darkest.green, darkest.blue))
                    darkest = Rgb(shown.pixel(x, y));
        QVERIFY2(ContrastRatio(darkest, field) >= 4.5,
                 qPrintable(QString::number(ContrastRatio(darkest, field))));
        // A disabled field must not take the focus, even from a direct click.
        QTest::mouseClick(y2, Qt::LeftButton);
        QVERIFY(QApplication::focusWidget() != y2);
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

// Kept apart from ControlPanelTest because its panel needs the failing alarm from the moment it is
// built, which the shared init does not provide.
class PacingFailureTest : public QObject {
    Q_OBJECT

private slots:
    void aTimerThatCannotRestartEndsTheAnimation()
    {
        // Declared before the panel, and so destroyed after it, because the panel's alarm works on
        // this timer.
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        TControl_Panel panel(std::make_unique<OnceOnlyAlarm>(timer));
        // Connects the timer by hand, since the panel is built here directly and not through
        // ShowPanel.
        connect(&timer, &QTimer::timeout, &panel, &TControl_Panel::Timer1Timer);
        panel.show();
        BoxWatcher boxes;
        panel.Button2->click();
        const QImage before = PictureOf(*panel.Draw2D);
        // The first wait can be armed and the second cannot, so the roll breaks off in the middle.
        panel.Start_Button->click();  // returns once the alarm could not be armed again
        QCOMPARE(boxes.texts, QStringList{QStringLiteral("Not enough timers available.")});
        // The picture has to be put back even though the animation did not reach its end.
        QCOMPARE(PictureOf(*panel.Draw2D), before);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Each test destroys its windows. With the default setting, the last one closing would ask the
    // application to quit, while later tests still need their event loops.
    application.setQuitOnLastWindowClosed(false);
    ControlPanelTest panelTest;
    int status = QTest::qExec(&panelTest, argc, argv);
    if (argc == 1) {  // test functions named on the command line belong to the first class
        PacingFailureTest pacingTest;
        // qExec returns the number of failures, 0 when there are none. Joining the results bit by
        // bit keeps the exit status nonzero if either class failed, though it is not a sum.
        status |= QTest::qExec(&pacingTest, argc, argv);
    }
    return status;
}

#include "control_panel_test.moc"
