// The picture saved as an SVG drawing, rendered back by another program
// (rsvg-convert), against the picture as shown (what the PNG holds): the same
// figures in the same colours, within a pixel, and the world window in the
// drawing's description.  And the formats a name's ending chooses.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include "Graph2d_2005.h"
#include "instant_ticks.h"
#include "panel_commands.h"
#include "picture_commands.h"
#include "picture_file.h"
#include "picture_formats.h"
#include "picture_view.h"
#include "rim_tracing.h"
#include "scene_design.h"
#include "svg_drawing.h"

namespace {

// The start-up scene with the trace switched on, driven by the panel's
// commands.
struct TracedScene {
    TracedScene()
    {
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        scene.Inside = kInsideAtStartup;
        trace.SetShown(true);
    }
    // Draws the scene anew and then empties the trace, so a roll that follows starts with no path
    // from an earlier one.
    void Setting(const PanelTexts &texts = StartupTexts())
    {
        CircleDraw(scene, draw, texts);
        trace.Clear();
    }
    void TracedRoll(const PanelTexts &texts = StartupTexts())
    {
        // The tracing lives just for this roll, while the strokes stay in trace, where the cases
        // compare them after the roll.
        RimTracing tracing(trace, draw, {}, nullptr);
        Roll(scene, draw, texts, ticks, &tracing);
    }

    TSceneState scene;
    TDraw2DSurface draw;
    // Built from scene, so scene has to stay declared above it: members are initialised in the
    // order of their declaration.
    InstantTicks ticks{scene};
    RimTrace trace{kImageWidth, kImageHeight};
};

QRgb RgbOf(DesignColor color)
{
    return qRgb(color.red, color.green, color.blue);
}

const std::array<QRgb, 4> kFigureColors{RgbOf(kFixedCircleColor), RgbOf(kStartWheelColor),
                                        RgbOf(kRollingWheelColor), RgbOf(kTraceColor)};

// Rendered this many times larger, each picture pixel holds
// kFine x kFine samples, and the inside of every 1-unit stroke is its own
// colour whatever the antialiasing does at its edges.
constexpr int kFine = 4;

QByteArray PictureSvg(const TDraw2DSurface &surface, const RimTrace &trace)
{
    return QByteArray::fromStdString(SvgDrawing(surface, trace));
}

// Rendered by rsvg-convert (librsvg2-bin) over white; null when it could not be.
QImage Rendered(const QByteArray &svg, int scale = 1)
{
    QProcess renderer;
    renderer.start(QStringLiteral("rsvg-convert"),
                   {QStringLiteral("--width"), QString::number(kImageWidth * scale),
                    QStringLiteral("--height"), QString::number(kImageHeight * scale)});
    if (!renderer.waitForStarted(30000))
        return {};
    renderer.write(svg);
    renderer.closeWriteChannel();
    if (!renderer.waitForFinished(60000) || renderer.exitCode() != 0)
        return {};
    const QImage drawn = QImage::fromData(renderer.readAllStandardOutput(), "PNG");
    if (drawn.size() != QSize(kImageWidth * scale, kImageHeight * scale))
        return {};
    QImage image(drawn.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter(&image).drawImage(0, 0, drawn);
    return image;
}

// Compares by the sum of the three channel differences, ignoring alpha, so that a sample slightly
// tinted by antialiasing still counts. For example, (0, 200, 0) and (20, 210, 15) differ by 45 and
// are near; red and white differ by 510 and are not.
bool Near(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b))
               + std::abs(qBlue(a) - qBlue(b))
           <= 48;
}

// The share of a picture pixel's samples in the fine rendering that are of
// the colour.
double ShareOf(const QImage &fine, int x, int y, QRgb color)
{
    // Picture pixel (10, 20) owns the fine samples 40 to 43 across and 80 to 83 down; if 8 of
    // these 16 are near the colour, the share is 0.5.
    int count = 0;
    for (int dy = 0; dy < kFine; ++dy)
        for (int dx = 0; dx < kFine; ++dx)
            count += Near(fine.pixel(kFine * x + dx, kFine * y + dy), color) ? 1 : 0;
    return count / double(kFine * kFine);
}

// The figure drawn alone on white, in black.
RasterCanvas Alone(const VectorItem &item)
{
    RasterCanvas alone;
    alone.SetSize(kImageWidth, kImageHeight);
    alone.SetPenColor(0);
    const auto &[x1, y1, x2, y2] = item.drawn;
    if (item.shape == VectorItem::Shape::Line) {
        alone.MoveTo(x1, y1);
        alone.LineTo(x2, y2);
    } else {
        alone.Ellipse(x1, y1, x2, y2);
    }
    return alone;
}

// The same in the figure's colour.
QImage AloneInColor(const VectorItem &item)
{
    const RasterCanvas alone = Alone(item);
    QImage image(kImageWidth, kImageHeight, QImage::Format_RGB32);
    const QRgb color = qRgb(item.color & 0xFF, item.color >> 8 & 0xFF, item.color >> 16 & 0xFF);
    for (int y = 0; y < kImageHeight; ++y)
        for (int x = 0; x < kImageWidth; ++x)
            image.setPixel(x, y, alone.Pixel(x, y) == 0 ? color : qRgb(255, 255, 255));
    return image;
}

// The document with only the figure of that index (each figure is one line
// of it) and no trace, on its white ground.
QByteArray OnlyFigure(const QByteArray &svg, int index)
{
    QByteArray only;
    int figure = 0;
    for (const QByteArray &line : svg.split('\n')) {
        const bool isFigure = line.startsWith("<line") || line.startsWith("<ellipse");
        if (line.startsWith("<path") || (isFigure && figure++ != index))
            continue;
        only += line + '\n';
    }
    return only;
}

// Asks about the pixel itself and its eight neighbours. Neighbours beyond the edge are skipped
// before holds is called, so the callers' predicates may index images and vectors without checking
// the range themselves.
bool WithinAPixel(int x, int y, const std::function<bool(int x, int y)> &holds)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (x + dx >= 0 && x + dx < kImageWidth && y + dy >= 0 && y + dy < kImageHeight
                && holds(x + dx, y + dy))
                return true;
    return false;
}

// Pixels of a figure colour in one picture with none of it in the other
// within a pixel: the pixels that the drawing covers mostly in the colour
// against the shown picture, and the shown picture's against any sample of
// the colour in the drawing; where not-xor strokes meet aside.
QStringList Strays(const QImage &shown, const QImage &fine, const std::vector<bool> &overlaps)
{
    QStringList strays;
    for (const QRgb color : kFigureColors) {
        int count = 0;
        for (int y = 0; y < kImageHeight; ++y)
            for (int x = 0; x < kImageWidth; ++x) {
                // The margin of one pixel matches the tolerance of the comparison below: a pixel
                // beside an overlap could otherwise be reported because its only counterpart lies
                // in the mixed colours.
                if (WithinAPixel(x, y, [&](int u, int v) { return overlaps[v * kImageWidth + u]; }))
                    continue;
                // The two directions are strict about the pixel that makes the claim and lenient
                // about the one that answers it. Here the drawing must cover at least half of the
                // pixel, so a thin antialiased edge claims nothing, while one shown pixel of the
                // exact colour nearby is enough to answer. In the other direction a single near
                // sample answers.
                const bool drawn = ShareOf(fine, x, y, color) >= 0.5
                                   && !WithinAPixel(x, y, [&](int u, int v) {
                                          return shown.pixel(u, v) == color;
                                      });
                const bool shownOnly = shown.pixel(x, y) == color
                                       && !WithinAPixel(x, y, [&](int u, int v) {
                                              return ShareOf(fine, u, v, color) > 0;
                                          });
                // Both flags can't be set at once, since drawn needs a neighbourhood without the
                // colour in the shown picture and shownOnly needs the colour at its centre; the
                // wording can therefore rest on drawn alone. The count goes on after the third
                // report: five strays of a colour give three entries and then "... 5 in all".
                if ((drawn || shownOnly) && ++count <= 3)
                    strays << QStringLiteral("%1 at (%2, %3) only in the %4")
                                  .arg(QString::number(color, 16))
                                  .arg(x)
                                  .arg(y)
                                  .arg(drawn ? QStringLiteral("drawing")
                                             : QStringLiteral("picture"));
            }
        if (count > 3)
            strays << QStringLiteral("... %1 in all").arg(count);
    }
    return strays;
}

// What the document says about itself.
struct SvgFacts {
    QString viewBox, title, description;
    int paths = 0;
    bool scalingStrokes = true;  // no stroke keeps its width on scaling
};

SvgFacts FactsOf(const QByteArray &svg)
{
    SvgFacts facts;
    QXmlStreamReader reader(svg);
    // readNextStartElement also returns false at an end tag, so the loop goes on until atEnd,
    // which a parse error sets too, and the check below skips the stops that are not start tags.
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (!reader.isStartElement())
            continue;
        const auto name = reader.name();
        if (name == QLatin1String("svg"))
            facts.viewBox = reader.attributes().value(QLatin1String("viewBox")).toString();
        else if (name == QLatin1String("title"))
            facts.title = reader.readElementText();
        else if (name == QLatin1String("desc"))
            facts.description = reader.readElementText();
        else if (name == QLatin1String("path"))
            ++facts.paths;
        // Asked again because readElementText has moved the reader on to the end tag of title or
        // desc, which has no attributes to look at.
        if (reader.isStartElement()
            && reader.attributes().value(QLatin1String("vector-effect")) == QLatin1String("non-scaling-stroke"))
            facts.scalingStrokes = false;
    }
    return facts;
}

}  // namespace

class PictureSvgTest : public QObject {
    Q_OBJECT
private slots:
    void theDrawingShowsWhatThePictureShows()
    {
        struct Case {
            const char *name;
            std::function<void(TracedScene &, const std::function<void()> &look)> run;
        };
        PanelTexts unequal = StartupTexts();
        unequal.x1 = "-10", unequal.x2 = "10", unequal.y1 = "-5", unequal.y2 = "5";
        const Case cases[] = {
            {"the start-up scene after Setting", [](TracedScene &t, auto look) {
                 t.Setting();
                 look();
             }},
            {"a frame of a traced roll", [](TracedScene &t, auto look) {
                 t.Setting();
                 t.ticks.during = [&](int tick) {
                     if (tick == 120)
                         look();
                 };
                 t.TracedRoll();
             }},
            {"a traced hypocycloid", [](TracedScene &t, auto look) {
                 t.Setting();
                 t.TracedRoll();
                 look();
             }},
            {"a traced epicycloid", [](TracedScene &t, auto look) {
                 t.scene.Inside = false;
                 t.Setting();
                 t.TracedRoll();
                 look();
             }},
            {"Setting in not-xor after a roll", [](TracedScene &t, auto look) {
                 t.Setting();
                 t.TracedRoll();
                 t.Setting();
                 look();
             }},
            {"a world window of unequal scales", [&unequal](TracedScene &t, auto look) {
                 t.Setting(unequal);
                 t.TracedRoll(unequal);
                 look();
             }},
        };
        for (const Case &c : cases) {
            TracedScene t;
            int looks = 0;
            c.run(t, [&] {
                ++looks;
                // Each figure and the trace on its own, against the raster's.
                // The raster puts a circle's centre half a pixel up and left
                // of where its diameters cross; the drawing centres it where
                // they cross.  So where the trace runs along a circle's edge,
                // which of them shows on top may differ by that half pixel,
                // which the whole pictures would compare as a stray.
                const QByteArray svg = PictureSvg(t.draw, t.trace);
                const std::vector<bool> none(kImageWidth * kImageHeight, false);
                const std::vector<VectorItem> &items = t.draw.Vectors().Items();
                for (std::size_t i = 0; i < items.size(); ++i) {
                    const QImage fine = Rendered(OnlyFigure(svg, static_cast<int>(i)), kFine);
                    QVERIFY2(!fine.isNull(), c.name);
                    const QStringList strays = Strays(AloneInColor(items[i]), fine, none);
                    QVERIFY2(strays.isEmpty(),
                             qPrintable(c.name + QStringLiteral(", figure ") + QString::number(i)
                                        + QStringLiteral(": ") + strays.join(QStringLiteral("; "))));
                }
                TDraw2DSurface blank;
                blank.Picture().SetSize(kImageWidth, kImageHeight);
                blank.ClearImage(255, 255, 255);
                const QImage fine = Rendered(PictureSvg(blank, t.trace), kFine);
                QVERIFY2(!fine.isNull(), c.name);
                const QStringList strays =
                    Strays(TPictureView(blank.Picture(), t.trace, nullptr).ShownImage(), fine, none);
                QVERIFY2(strays.isEmpty(), qPrintable(c.name + QStringLiteral(", trace: ")
                                                      + strays.join(QStringLiteral("; "))));
                const SvgFacts facts = FactsOf(svg);
                QCOMPARE(facts.viewBox, QStringLiteral("0 0 500 500"));
                QCOMPARE(facts.title, QStringLiteral("Rolling wheel"));
                QCOMPARE(facts.description, QString::fromStdString(WorldWindowText(t.draw)));
                QCOMPARE(facts.paths, static_cast<int>(t.trace.Strokes().size()));
                QVERIFY(facts.scalingStrokes);
            });
            QVERIFY2(looks == 1, c.name);
        }
    }

    void theDescriptionGivesTheWorldWindowInWords()
    {
        TracedScene t;
        t.Setting();
        QCOMPARE(QString::fromStdString(WorldWindowText(t.draw)),
                 QStringLiteral("World window: x from -6 (left edge) to 6 (right edge), "
                                "y from -6 (bottom edge) to 6 (top edge)"));
        PanelTexts texts = StartupTexts();
        texts.x1 = "-2.5", texts.x2 = "10", texts.y1 = "0.1", texts.y2 = "1e3";
        ReadViewport(t.draw, texts);
        QCOMPARE(QString::fromStdString(WorldWindowText(t.draw)),
                 QStringLiteral("World window: x from -2.5 (left edge) to 10 (right edge), "
                                "y from 0.1 (bottom edge) to 1000 (top edge)"));
    }

    void theSuffixElseTheFilterDecidesTheFormat()
    {
        const QString png = QStringLiteral("PNG image (*.png)");
        const QString svg = QStringLiteral("SVG drawing (*.svg)");
        QCOMPARE(SavedPictureFormats().size(), 2u);
        QCOMPARE(SavedPictureFormats()[0].filter, png);
        QCOMPARE(SavedPictureFormats()[1].filter, svg);
        // The ending names the format when the program writes it; a name
        // without one takes the filter's; any other is refused (no suffix).
        const struct {
            const char *path;
            QString filter;
            const char *suffix;
        } cases[] = {
            {"/tmp/lesson.svg", png, "svg"},   {"/tmp/lesson.PNG", svg, "png"},
            {"/tmp/lesson.Svg", png, "svg"},   {"/tmp/lesson", svg, "svg"},
            {"/tmp/lesson.v2", png, nullptr},  {"/tmp/lesson", QString(), "png"},
            {"/tmp/lesson.jpg", png, "jpg"},   {"/tmp/lesson.JPEG", svg, "jpeg"},
            {"/tmp/lesson.bmp", svg, "bmp"},   {"/tmp/lesson.gif", png, nullptr},
            {"/tmp/lesson.png.txt", png, nullptr},
        };
        for (const auto &c : cases) {
            const QString path = QString::fromUtf8(c.path);
            try {
                const PictureFormat format = ChosenPictureFormat(path, c.filter);
                QVERIFY2(c.suffix && format.suffix == QLatin1String(c.suffix), c.path);
            } catch (const std::runtime_error &refusal) {
                QVERIFY2(!c.suffix, refusal.what());
                QCOMPARE(QString::fromUtf8(refusal.what()),
                         CannotWriteMessage(path, QStringLiteral("its ending names no format this "
                                                                 "program writes; it writes ")
                                                      + WritableEndings()));
            }
        }
        QVERIFY2(WritableEndings().startsWith(QStringLiteral(".png, .svg, ")), qPrintable(WritableEndings()));
        for (const char *ending : {".bmp", ".jpg", ".jpeg"})
            QVERIFY2(WritableEndings().split(QStringLiteral(", ")).contains(QLatin1String(ending)),
                     qPrintable(WritableEndings()));
        QCOMPARE(SavedPictureFormatsInWords(),
                 QStringLiteral("a PNG image or a scalable SVG drawing"));
    }

    // Through the real dialog: the filter chosen gives a name without a
    // suffix its suffix and its format.
    void theSaveDialogsFilterGivesTheFormat()
    {
        // The last row has the PNG filter and an .svg name: the suffix decides, and no second one
        // is added. The opening bytes prove the format inside the file, not just its name.
        const struct {
            const char *name;
            int filterSteps;  // Down keys on the file type box
            const char *written;
            QByteArray opening;
        } cases[] = {
            {"picture", 0, "picture.png", QByteArray("\x89PNG")},
            {"drawing", 1, "drawing.svg", QByteArray("<?xml")},
            {"named.svg", 0, "named.svg", QByteArray("<?xml")},
        };
        for (const auto &c : cases) {
            QTemporaryDir folder;
            TDraw2D window;
            window.SetImageSize(kImageWidth, kImageHeight);
            window.ClearImage(255, 255, 255);
            window.SetWindow(-6, 6, -6, 6);
            window.Circle({0, 0, 1}, 3, 255, 0, 0);
            // SavePicture doesn't return until its dialog is closed, so the answer has to come
            // from a timer that runs in the dialog's own event loop and looks every 10 ms until
            // the dialog is up.
            QTimer answer;
            connect(&answer, &QTimer::timeout, this, [&] {
                auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                // Stopped before the dialog is touched, so that events handled during the key
                // clicks or the accept can't start a second answer.
                answer.stop();
                auto *types = dialog->findChild<QComboBox *>(QStringLiteral("fileTypeCombo"));
                for (int step = 0; types && step < c.filterSteps; ++step)
                    QTest::keyClick(types, Qt::Key_Down);
                // Typed, as a user does: selectFile leaves a focused name field alone.
                dialog->setDirectory(folder.path());
                auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
                QVERIFY(name);
                name->setText(QString::fromUtf8(c.name));
                QMetaObject::invokeMethod(dialog, "accept");
            });
            answer.start(10);
            try {
                SavePicture(window);
            } catch (const std::runtime_error &fault) {
                QFAIL(fault.what());
            }
            QFile written(folder.filePath(QString::fromUtf8(c.written)));
            // On failure the message lists the files that are in the folder, which shows the name
            // the picture was saved under instead.
            QVERIFY2(written.open(QIODevice::ReadOnly),
                     qPrintable(QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(' '))));
            QVERIFY2(written.read(c.opening.size()) == c.opening, c.written);
            QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{c.written});
        }
    }

    // Each ending's file holds that format: the lossless ones the picture
    // as shown, pixel for pixel.
    void eachEndingWritesItsFormat()
    {
        TracedScene t;
        t.Setting();
        t.TracedRoll();
        const QImage shown = TPictureView(t.draw.Picture(), t.trace, nullptr).ShownImage();
        const ShownPicture picture{shown, t.draw, t.trace};
        QTemporaryDir folder;
        const struct {
            const char *name;
            QByteArray opening, format;
            bool exact;
        } cases[] = {
            {"lesson.png", QByteArray("\x89PNG"), "png", true},
            {"lesson.bmp", QByteArray("BM"), "bmp", true},
            {"lesson.jpg", QByteArray("\xff\xd8\xff"), "jpeg", false},
            {"lesson.svg", QByteArray("<?xml"), "", false},
        };
        for (const auto &c : cases) {
            const QString path = folder.filePath(QString::fromUtf8(c.name));
            ChosenPictureFormat(path, QString()).write(picture, path);
            QFile written(path);
            QVERIFY2(written.open(QIODevice::ReadOnly), c.name);
            QVERIFY2(written.read(c.opening.size()) == c.opening, c.name);
            if (c.format.isEmpty())
                continue;
            QImageReader reader(path);
            QCOMPARE(reader.format(), c.format);
            const QImage read = reader.read().convertToFormat(shown.format());
            QCOMPARE(read.size(), shown.size());
            if (c.exact)
                QVERIFY2(read == shown, c.name);
        }
    }

    void aDrawingThatCannotBeWrittenSaysWhereAndWhy()
    {
        TDraw2D window;
        window.SetImageSize(kImageWidth, kImageHeight);
        const QString path = QStringLiteral("/nonexistent-folder/lesson.svg");
        try {
            ChosenPictureFormat(path, QString()).write(PictureShownBy(window), path);
            QFAIL("no fault");
        } catch (const std::runtime_error &fault) {
            // Just the start is compared, as the reason after it is the system's own wording; an
            // empty reason gives the fixed part of the message.
            QVERIFY2(QString::fromUtf8(fault.what()).startsWith(CannotWriteMessage(path, QString())),
                     fault.what());
        }
        QVERIFY(!QFile::exists(path));
    }

    void aCopyModeCircleIsFilledWhiteAndANotXorOneIsNot()
    {
        TracedScene t;
        t.draw.ClearImage(255, 255, 255);
        t.draw.SetWindow(-6, 6, -6, 6);
        // The line goes in first so that the circles are drawn over it. With 500 pixels for 12
        // units, x = -3 falls on pixel 125, x = 3 on 375 and y = 0 on 250; pixel 250 across lies
        // between the circles, where the line must be untouched.
        t.draw.Line({-6, 0, 1}, {6, 0, 1}, 255, 0, 0);  // across both circles' centres
        t.draw.Circle({-3, 0, 1}, 1, 0, 200, 0);
        t.draw.Picture().SetPenMode(PenMode::NotXor);
        t.draw.Circle({3, 0, 1}, 1, 0, 200, 0);
        const QImage drawing = Rendered(PictureSvg(t.draw, t.trace));
        const QRgb red = RgbOf(kFixedCircleColor);
        QCOMPARE(drawing.pixel(125, 250), qRgb(255, 255, 255));  // covered by the copy fill
        QCOMPARE(drawing.pixel(375, 250), red);                   // seen through the not-xor one
        QCOMPARE(drawing.pixel(250, 250), red);
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    PictureSvgTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_svg_test.moc"
