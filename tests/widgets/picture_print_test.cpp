// The printed page, printed to a PDF file: the page's size, the caption's
// words in it, and the circles drawn as large as the page allows.
#include <memory>

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "ControlPanel.h"
#include "picture_print.h"
#include "print_caption.h"
#include "scene_design.h"

namespace {

// What a program of poppler's prints, or a failure.
QByteArray Run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0)
        return QByteArray();
    return process.readAllStandardOutput();
}

// The columns and rows a colour's pixels span (near it, as antialiasing
// and rendering leave them).
QRect SpanOf(const QImage &image, QColor colour)
{
    QRect span;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                span |= QRect(x, y, 1, 1);
        }
    return span;
}

QColor ColourOf(DesignColor colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

}  // namespace

class PicturePrintTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        panel = std::make_unique<TControl_Panel>();
        panel->show();
        panel->CircleDraw();
    }
    void cleanup() { panel.reset(); }

    // On each paper, portrait and landscape: the square picture as large as
    // the page holds above the caption, the fixed circle across half of it.
    void thePagesPictureFillsThePaperAboveTheCaption()
    {
        const struct {
            QPageSize::PageSizeId paper;
            QPageLayout::Orientation orientation;
            const char *size;  // as pdfinfo writes it, in points
        } cases[] = {
            {QPageSize::A4, QPageLayout::Portrait, "595 x 842 pts (A4)"},
            {QPageSize::Letter, QPageLayout::Portrait, "612 x 792 pts (letter)"},
            {QPageSize::A4, QPageLayout::Landscape, "842 x 595 pts (A4)"},
        };
        const QString caption = QString::fromStdString(PrintCaption(panel->Scene, 1));
        for (const auto &c : cases) {
            QTemporaryDir folder;
            const QString pdf = folder.filePath(QStringLiteral("page.pdf"));
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            printer.setPageSize(QPageSize(c.paper));
            printer.setPageOrientation(c.orientation);
            PrintPictureOn(printer, *panel->Draw2D, caption);

            const QString info = QString::fromLatin1(Run(QStringLiteral("pdfinfo"), {pdf}));
            QVERIFY2(info.contains(QStringLiteral("Pages:           1")), qPrintable(info));
            QVERIFY2(info.contains(QLatin1String(c.size)), qPrintable(info));
            const QString text = QString::fromUtf8(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")}))
                                     .simplified();
            QVERIFY2(text.contains(QStringLiteral("R = 3, r = 1, the wheel rolling inside")), qPrintable(text));

            QVERIFY(Run(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("40"),
                                                     QStringLiteral("-png"), QStringLiteral("-singlefile"),
                                                     pdf, folder.filePath(QStringLiteral("page"))})
                        .isEmpty());
            const QImage page(folder.filePath(QStringLiteral("page.png")));
            QVERIFY(!page.isNull());
            const QRectF printable = printer.pageLayout().paintRectPixels(40);
            // The picture's side: the page's shorter side, less the caption's
            // lines when the height is the shorter.
            const qreal side = std::min(printable.width(), printable.height());
            // The fixed circle, radius 3 in a world window of 12: half the side.
            const QRect red = SpanOf(page, ColourOf(kFixedCircleColor));
            QVERIFY2(red.width() > side * 0.45 && red.width() < side * 0.52,
                     qPrintable(QStringLiteral("%1 of %2 in %3 on %4").arg(red.width()).arg(side).arg(page.width()).arg(QLatin1String(c.size))));
            QVERIFY2(std::abs(red.center().x() - page.width() / 2.0) < side * 0.03, qPrintable(info));
            QVERIFY(red.top() > printable.top() + side * 0.2);
            // The wheel at its start, radius 1 inside it on the right.
            const QRect green = SpanOf(page, ColourOf(kStartWheelColor));
            QVERIFY2(std::abs(green.width() - side / 6) < side * 0.04, qPrintable(QString::number(green.width())));
            QVERIFY(green.right() <= red.right() + 2 && green.left() > red.center().x());
        }
    }

    // The key opens the system's print dialog; its file printer, chosen
    // there, gets the page with its caption.
    void printAsksTheSystemsPrintDialog()
    {
        QTemporaryDir folder;
        const QString pdf = folder.filePath(QStringLiteral("asked.pdf"));
        bool asked = false;
        QTimer answer;
        connect(&answer, &QTimer::timeout, this, [&] {
            auto *dialog = qobject_cast<QPrintDialog *>(QApplication::activeModalWidget());
            if (!dialog || asked)
                return;
            asked = true;
            auto *file = dialog->findChild<QLineEdit *>(QStringLiteral("filename"));
            QVERIFY(file);
            file->setText(pdf);
            dialog->accept();
        });
        answer.start(20);
        panel->Draw2D->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(panel->Draw2D));
        QTest::keyClick(panel->Draw2D, Qt::Key_P, Qt::ControlModifier);
        QTRY_VERIFY(asked);
        QTRY_VERIFY(QFile::exists(pdf));
        const QString text = QString::fromUtf8(Run(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})).simplified();
        QCOMPARE(text, QString::fromStdString(PrintCaption(panel->Scene, 1)));
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    PicturePrintTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "picture_print_test.moc"
