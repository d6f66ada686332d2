// What explains the motion, over the real windows: the angles and the
// curves' legend drawn over the picture as shown, never into its bitmap, in
// the saved PNG and SVG and the recorded GIF, and said in the picture's
// description.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QAccessible>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "shown_panel.h"
#include "ControlPanel.h"
#include "explanation_painting.h"
#include "gif_decoding.h"
#include "memory_sink.h"
#include "picture_commands.h"
#include "picture_menu.h"
#include "scene_design.h"
#include "svg_drawing.h"
#include "timer_alarm.h"

namespace {

int CountOf(const QImage &image, DesignColor color)
{
    const QRgb wanted = qRgb(color.red, color.green, color.blue);
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == wanted;
    return count;
}

// The PNG the save command writes of the window as it shows the picture.
QByteArray SavedPng(const TDraw2D &draw, const QTemporaryDir &folder, const QString &name)
{
    const QString path = folder.filePath(name);
    ChosenPictureFormat(path, QString()).write(PictureShownBy(draw), path);
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the window shows of the view, as its last paints left it.
QImage OnScreen(const QWidget &view)
{
    const QPoint at = view.mapTo(view.window(), QPoint(0, 0));
    return view.screen()
        ->grabWindow(view.window()->winId(), at.x(), at.y(), view.width(), view.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

constexpr int kSide = 500;

// The program's pacing alarm, which shows the test each frame before its
// wait ends: every wait of a roll ends with a ring, on which the schedule
// arms the alarm again while the frame still stands.
class FrameWatchingAlarm : public TimerAlarm {
public:
    FrameWatchingAlarm(QTimer &timer, std::function<void()> watch)
        : TimerAlarm(timer), watch_(std::move(watch))
    {
    }
    bool Arm(PacingClock::time_point when) override
    {
        watch_();
        return TimerAlarm::Arm(when);
    }

private:
    std::function<void()> watch_;
};

// The next roll recorded into file.
void RecordNextRoll(TControl_Panel &panel, std::vector<std::uint8_t> &file)
{
    panel.Recording->Recorder().SetAsked(true, [&file] { return std::make_unique<MemorySink>(file); });
}

std::uint32_t ColorOf(QRgb pixel)
{
    return RasterCanvas::Rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

// The columns of the readout's band that hold the text's pixels: black in a
// GIF's frame, dark on the screen, where the text is smoothed.
std::pair<int, int> TextColumns(const std::function<bool(int x, int y)> &isText)
{
    int left = kSide, right = -1;
    for (int y = 0; y < ReadoutArea(kSide).bottom; ++y)
        for (int x = 0; x < kSide; ++x)
            if (isText(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

bool Within(const std::vector<PixelRect> &boxes, int x, int y)
{
    return std::any_of(boxes.begin(), boxes.end(), [x, y](const PixelRect &box) {
        return x >= box.left && x < box.right && y >= box.top && y < box.bottom;
    });
}

}  // namespace

class ExplanationsTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        panel = std::make_unique<TControl_Panel>();
        panel->show();
        QVERIFY(folder.isValid());
    }
    void cleanup() { panel.reset(); }

    void theAnglesLieOverThePictureAndEndAtTheRollsWholeTurns()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureMenu *menu = panel->PictureMenu;
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        menu->TraceAction->trigger();
        const QByteArray plainPng = SavedPng(*draw, folder, "plain.png");
        const QImage plain = draw->Image1->ShownImage();
        const QImage bitmap = PictureOf(*draw);
        QVERIFY(!plainPng.isEmpty());

        menu->AnglesAction->trigger();
        QVERIFY(menu->AnglesAction->isChecked());
        const QImage shown = draw->Image1->ShownImage();
        QCOMPARE(PictureOf(*draw), bitmap);  // never drawn into the picture
        QVERIFY(shown != plain);
        // The contact point's dot, at (R, 0) before the roll: pixel (375, 250).
        QCOMPARE(shown.pixel(375, 250), qRgb(kAnglesColor.red, kAnglesColor.green, kAnglesColor.blue));
        QVERIFY(CountOf(shown, kAnglesColor) > 50);
        QCOMPARE(QImage::fromData(SavedPng(*draw, folder, "angles.png")).convertToFormat(shown.format()),
                 shown);
        QVERIFY(Description(draw->Image1)
                    .contains(QStringLiteral("Angles: centre 0°, wheel 0°: not yet a whole turn")));
        const std::string svg = SvgDrawing(*draw, draw->Trace, draw->Angles);
        QVERIFY(svg.find("<g class=\"angles\">") != std::string::npos);
        QVERIFY(svg.find(">centre 0°, wheel 0°") != std::string::npos);

        // R = 3, r = 1 inside: 300 frames, the centre 1.2° a frame, the wheel -2.4°.
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        const QString end = QStringLiteral("centre 360°, wheel \u2212720°: it turned twice (ratio \u22122)");
        QVERIFY2(Description(draw->Image1).contains(QStringLiteral("Angles: ") + end),
                 qPrintable(Description(draw->Image1)));
        QCOMPARE(QString::fromStdString(draw->Angles->Drawn()->readout), end);

        menu->AnglesAction->trigger();
        QVERIFY(!Description(draw->Image1).contains(QStringLiteral("Angles:")));
        QCOMPARE(CountOf(draw->Image1->ShownImage(), kAnglesColor), 0);
        QVERIFY(SvgDrawing(*draw, draw->Trace, draw->Angles).find("class=\"angles\"")
                == std::string::npos);
        // Switched on again, the angles stand where the roll left them.
        menu->AnglesAction->trigger();
        QCOMPARE(QString::fromStdString(draw->Angles->Drawn()->readout), end);
    }

    // Frame by frame the angles repaint only the boxes along their lines and
    // the readout as far as its text reaches: after a roll the window shows
    // the picture with the angles where they stand, nothing left of where
    // they stood, the same pixels as the picture shown whole.
    void theAnglesRepaintedFrameByFrameLeaveNothingBehind()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureView *view = draw->Image1;
        panel->EditR->setText(QStringLiteral("0.5"));  // a long line to the wheel's centre
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        panel->PictureMenu->AnglesAction->trigger();
        view->repaint();
        QCOMPARE(OnScreen(*view), view->ShownImage());
        const QImage before = OnScreen(*view);
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        view->Present();
        const QImage after = OnScreen(*view);
        QVERIFY(after != before);
        QCOMPARE(after, view->ShownImage());
    }

    // While a roll runs the window writes the readout anew only now and
    // then; paused, and stopped, it shows the angles as they stand: the
    // same pixels as the picture shown whole, as it is saved.
    void aHeldRollShowsTheReadoutAsItStands()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureView *view = draw->Image1;
        TPictureMenu *menu = panel->PictureMenu;
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        menu->AnglesAction->trigger();
        const std::string atSetting = draw->Angles->Drawn()->readout;
        int samples = 0, behind = 0;
        QImage paused, pausedWhole;
        QTimer sampler;
        sampler.setInterval(7);
        connect(&sampler, &QTimer::timeout, this, [&] {
            const AngleFigure *figure = draw->Angles->Drawn();
            // From the roll's second frame on, until the paused one is taken.
            if (figure->readout == atSetting || !paused.isNull())
                return;
            if (++samples < 40) {
                behind += draw->Angles->ScreenReadout() != figure->readout;
            } else if (samples == 40) {
                menu->PauseAction->trigger();
            } else {
                view->Present();  // painted already as the loop went to sleep
                paused = OnScreen(*view);
                pausedWhole = view->ShownImage();
                menu->StopAction->trigger();
            }
        });
        sampler.start();
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        sampler.stop();
        QVERIFY2(behind > 0, "the readout written anew at every frame");
        QVERIFY(!paused.isNull());
        QCOMPARE(paused, pausedWhole);
        view->Present();
        QCOMPARE(OnScreen(*view), view->ShownImage());
    }

    // The readout's reach holds every pixel its text paints, at any scale
    // of the view, whatever the text.
    void theReadoutPaintsWithinItsReach()
    {
        RimTrace trace(kSide, kSide);
        for (const std::string &text :
             {std::string("centre 0°, wheel 0°: not yet a whole turn"),
              std::string("centre 360°, wheel \u2212720°: it turned twice (ratio \u22122)"),
              std::string("WWWWWWWW ffff jjjj"), std::string("l")}) {
            AngleOverlay angles(kSide, kSide);
            angles.SetShown(true);
            AngleFigure figure;
            figure.fixedCentre = figure.wheelCentre = figure.tracedPoint = {250, 400};
            figure.readout = text;
            angles.Show(figure);
            const int reach = ReadoutReach(text);
            QVERIFY(reach < kSide);
            for (const int zoom : {1, 2, 3, 4}) {
                QImage image(kSide * zoom, kSide * zoom, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                painter.scale(zoom, zoom);
                PaintExplanations(painter, &angles, trace, QSize(kSide, kSide),
                                  ExplanationLineWidth(kSide, zoom));
                painter.end();
                int right = 0;
                for (int y = 0; y < ReadoutArea(kSide).bottom * zoom; ++y)
                    for (int x = 0; x < image.width(); ++x)
                        if (qAlpha(image.pixel(x, y)) != 0)
                            right = std::max(right, x + 1);
                QVERIFY2(right > 0 && right <= reach * zoom,
                         qPrintable(QStringLiteral("%1 at %2: %3 past %4")
                                        .arg(QString::fromStdString(text))
                                        .arg(zoom)
                                        .arg(right)
                                        .arg(reach * zoom)));
            }
        }
    }

    void savingWithTheExplanationsOffWritesThePictureAsBefore()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureMenu *menu = panel->PictureMenu;
        panel->EditR->setText(QStringLiteral("10"));  // 30 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        menu->TraceAction->trigger();
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        const QByteArray before = SavedPng(*draw, folder, "before.png");
        const std::string svgBefore = SvgDrawing(*draw, draw->Trace, draw->Angles);
        for (QAction *function : {menu->AnglesAction, menu->CurvesAction}) {
            function->trigger();
            QVERIFY(SavedPng(*draw, folder, "on.png") != before);
            function->trigger();
            QCOMPARE(SavedPng(*draw, folder, "off.png"), before);
            QCOMPARE(SvgDrawing(*draw, draw->Trace, draw->Angles), svgBefore);
        }
    }

    void eachRollsCurveShowsItsColourWithALegendLine()
    {
        TDraw2D *draw = panel->Draw2D;
        TPictureMenu *menu = panel->PictureMenu;
        menu->TraceAction->trigger();
        menu->CurvesAction->trigger();
        QVERIFY(menu->CurvesAction->isChecked());
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        const QImage bitmap = PictureOf(*draw);
        for (const char *r : {"10", "5", "2"}) {
            panel->EditR->setText(QString::fromLatin1(r));
            QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        }
        QCOMPARE(PictureOf(*draw), bitmap);
        const QImage shown = draw->Image1->ShownImage();
        for (int i = 1; i < 3; ++i)
            QVERIFY2(CountOf(shown, kCurveColors[i]) > 20, qPrintable(QString::number(i)));
        // The legend's swatches, one a line from the bottom up, the last curve lowest.
        for (int line = 0; line < 3; ++line) {
            const int y = LegendLineTop(line, 3, kImageHeight) + kLegendLineHeight / 2;
            const DesignColor c = kCurveColors[line];
            QCOMPARE(shown.pixel(kExplanationMargin + 2 + kLegendSwatch / 2, y), qRgb(c.red, c.green, c.blue));
        }
        const QString description = Description(draw->Image1);
        QVERIFY2(description.contains(QStringLiteral(
                     "black, R 3, r 10, inside, point 1; blue, R 3, r 5, inside, point 1; "
                     "green, R 3, r 2, inside, point 1.")),
                 qPrintable(description));
        const std::string svg = SvgDrawing(*draw, draw->Trace, draw->Angles);
        QVERIFY(svg.find(">R 3, r 5, inside, point 1</text>") != std::string::npos);

        QTest::mouseClick(panel->Button2, Qt::LeftButton);  // Setting forgets the curves
        QCOMPARE(CountOf(draw->Image1->ShownImage(), kCurveColors[1]), 0);
        QVERIFY(!Description(draw->Image1).contains(QStringLiteral("own colour")));
    }

    // Each frame of a recorded roll holds the angles as the screen showed
    // them on that frame: the lines at that frame's wheel centre and nowhere
    // else, the readout's text where the screen's is, and few colours.
    void aRecordingHoldsTheAnglesOfEachFrame()
    {
        struct Seen {
            AngleFigure figure;
            std::pair<int, int> screenText;
        };
        std::vector<Seen> seen;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        TControl_Panel *watched = nullptr;
        panel = std::make_unique<TControl_Panel>(std::make_unique<FrameWatchingAlarm>(timer, [&] {
            const AngleFigure *figure = watched ? watched->Draw2D->Angles->Drawn() : nullptr;
            if (!figure || (!seen.empty() && seen.back().figure.wheelCentre == figure->wheelCentre))
                return;
            const QImage shown = watched->Draw2D->Image1->ShownImage();
            seen.push_back({*figure, TextColumns([&shown](int x, int y) {
                                return qGray(shown.pixel(x, y)) < 100;
                            })});
        }));
        connect(&timer, &QTimer::timeout, panel.get(), &TControl_Panel::Timer1Timer);
        panel->show();
        watched = panel.get();
        panel->EditR->setText(QStringLiteral("1.5"));  // 200 frames
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        panel->PictureMenu->AnglesAction->trigger();
        std::vector<std::uint8_t> file;
        RecordNextRoll(*panel, file);
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);

        const DecodedGif gif = Decode(file);
        QCOMPARE(seen.size(), std::size_t{200});
        QCOMPARE(gif.frames.size(), seen.size() + 1);  // and the finished picture
        const std::uint32_t black = 0, angles = Rgb(kAnglesColor);
        for (std::size_t i = 0; i < seen.size(); ++i) {
            const std::vector<std::uint32_t> &frame = gif.frames[i];
            const auto at = [&frame](int x, int y) { return frame[static_cast<std::size_t>(y) * kSide + x]; };
            const AngleFigure &figure = seen[i].figure;
            const QString which = QStringLiteral("frame %1").arg(i + 1);
            QVERIFY2(at(std::lround(figure.wheelCentre.x), std::lround(figure.wheelCentre.y)) == angles,
                     qPrintable(which));
            const std::vector<PixelRect> lines = AngleOverlay::BoxesOf(figure, kSide, kSide);
            std::set<std::uint32_t> colours;
            for (int y = ReadoutArea(kSide).bottom; y < kSide; ++y)
                for (int x = 0; x < kSide; ++x) {
                    colours.insert(at(x, y));
                    if (at(x, y) == angles)
                        QVERIFY2(Within(lines, x, y), qPrintable(which + QStringLiteral(": at %1, %2").arg(x).arg(y)));
                }
            const auto [left, right] = TextColumns([&at, black](int x, int y) { return at(x, y) == black; });
            const auto [screenLeft, screenRight] = seen[i].screenText;
            QVERIFY2(std::abs(left - screenLeft) <= 2 && std::abs(right - screenRight) <= 2,
                     qPrintable(which + QStringLiteral(": the readout at %1 to %2, on the screen %3 to %4")
                                            .arg(left).arg(right).arg(screenLeft).arg(screenRight)));
            QVERIFY2(colours.size() <= 12, qPrintable(which + QStringLiteral(": %1 colours").arg(colours.size())));
        }
    }

    // The curves' legend in a recorded roll, as the screen shows it: a line
    // for the curve before and one for the roll recorded.
    void aRecordingHoldsTheCurvesLegend()
    {
        TPictureMenu *menu = panel->PictureMenu;
        menu->TraceAction->trigger();
        menu->CurvesAction->trigger();
        QTest::mouseClick(panel->Button2, Qt::LeftButton);
        panel->EditR->setText(QStringLiteral("10"));
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);
        panel->EditR->setText(QStringLiteral("5"));
        std::vector<std::uint8_t> file;
        RecordNextRoll(*panel, file);
        QTest::mouseClick(panel->Start_Button, Qt::LeftButton);

        const DecodedGif gif = Decode(file);
        QVERIFY(gif.frames.size() > 2);
        const QImage shown = panel->Draw2D->Image1->ShownImage();
        for (const std::vector<std::uint32_t> *frame : {&gif.frames[gif.frames.size() / 2], &gif.frames.back()})
            for (int line = 0; line < 2; ++line) {
                const int x = kExplanationMargin + 2 + kLegendSwatch / 2;
                const int y = LegendLineTop(line, 2, kImageHeight) + kLegendLineHeight / 2;
                QCOMPARE((*frame)[static_cast<std::size_t>(y) * kSide + x], Rgb(kCurveColors[line]));
                QCOMPARE(ColorOf(shown.pixel(x, y)), Rgb(kCurveColors[line]));
            }
    }

private:
    std::unique_ptr<TControl_Panel> panel;
    QTemporaryDir folder;
};

QTEST_MAIN(ExplanationsTest)
#include "explanations_test.moc"
