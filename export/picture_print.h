// Printing the picture: drawn smooth from its figures, as the projector view
// draws it, as large as the page allows, with a caption below it.
#pragma once

#include <QPrinter>
#include <QString>

#include "Graph2d_2005.h"

// Paints the page on printer: the picture the largest square the printable
// area holds above the caption, centred across it.
void PrintPictureOn(QPrinter &printer, const TDraw2D &window, const QString &caption);

// Asks the system's print dialog for a printer and prints the page on it;
// nothing when the dialog is cancelled.  Throws std::runtime_error when the
// page cannot be printed, or when no printer is set up and the dialog offers
// no file either (print_dialog_file.h).
void PrintPicture(TDraw2D &window, const QString &caption);
