/*
 * Lays out one page with the picture above its caption and sends it to a printer. PrintPicture
 * checks that there is somewhere to print, lets the user choose in the dialog, then hands the
 * chosen printer to PrintPictureOn, which measures the caption first and gives the picture the
 * room left over. Failures to begin or end the page come out as std::runtime_error.
 */
#include "picture_print.h"

#include <algorithm>
#include <stdexcept>

#include <QPainter>
#include <QPrintDialog>
#include <QPrinterInfo>

#include "print_dialog_file.h"
#include "smooth_picture.h"
#include "ui_text.h"

namespace {

// The caption's font: a tenth of an inch high whatever the printer's
// resolution, in the program's face.
QFont CaptionFont(const QPrinter &printer, const QFont &face)
{
    QFont font(face);
    // At 1200 dots per inch this gives 120 pixels; the floor of 1 keeps the size valid, as Qt
    // refuses zero.
    font.setPixelSize(std::max(1, printer.resolution() / 10));
    return font;
}

}  // namespace

void PrintPictureOn(QPrinter &printer, const TDraw2D &window, const QString &caption)
{
    QPainter painter;
    if (!painter.begin(&printer))
        throw std::runtime_error(UiText(UserTextFor("print.failed")).toStdString());
    const QRect page(QPoint(0, 0), printer.pageRect(QPrinter::DevicePixel).size().toSize());
    painter.setFont(CaptionFont(printer, window.font()));
    // The caption's lines across the page, then the picture above them.
    const QRect captionArea = painter.boundingRect(page, Qt::AlignHCenter | Qt::TextWordWrap, caption);
    const int gap = painter.fontMetrics().height();
    // On a page 4800 by 6800 with a caption 240 high and a gap of 120, the side is min(4800, 6440)
    // = 4800.
    const int side = std::max(1, std::min(page.width(), page.height() - captionArea.height() - gap));
    painter.save();
    painter.translate((page.width() - side) / 2, 0);
    painter.setClipRect(QRect(0, 0, side, side));
    PaintSmoothPicture(painter, window.Vectors(), window.Trace,
                       QSize(window.Picture().Width(), window.Picture().Height()), side);
    painter.restore();
    painter.drawText(QRect(0, side + gap, page.width(), captionArea.height()),
                     Qt::AlignHCenter | Qt::TextWordWrap, caption);
    if (!painter.end())
        throw std::runtime_error(UiText(UserTextFor("print.failed")).toStdString());
}

void PrintPicture(TDraw2D &window, const QString &caption)
{
    if (!PrintDialogOffersAFile() && QPrinterInfo::availablePrinters().isEmpty())
        throw std::runtime_error(UiText(UserTextFor("print.no_printer")).toStdString());
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(UiText(UserTextFor("print.document")));
    QPrintDialog dialog(&printer, &window);
    if (dialog.exec() != QDialog::Accepted)
        return;
    PrintPictureOn(printer, window, caption);
}
