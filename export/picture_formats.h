// The formats the picture is saved in, as the save dialog offers them.
#pragma once

#include <vector>

#include <QImage>
#include <QString>

#include "draw2d_surface.h"
#include "rim_trace.h"

// The picture as it leaves the program: what the formats read.
struct ShownPicture {
    QImage image;                   // at 1:1, the trace over the picture's pixels
    const TDraw2DSurface &surface;  // the figures drawn and the world window
    const RimTrace &trace;
};

struct PictureFormat {
    QString filter;  // the save dialog's filter, e.g. "PNG image (*.png)"
    QString suffix;  // the file name's, without the dot
    QString inWords;  // e.g. "a PNG image", for the save command's tip
    // Writes the picture as shown to the file, whole or not at all; throws
    // std::runtime_error naming the path and the reason.
    void (*write)(const ShownPicture &picture, const QString &path);
};

// PNG first, then SVG where the program is built with Qt SVG.
const std::vector<PictureFormat> &SavedPictureFormats();

// The formats in words, e.g. "a PNG image or a scalable SVG drawing".
QString SavedPictureFormatsInWords();

// The format of a file chosen in the save dialog: the one its name's suffix
// names, whatever the filter, else the chosen filter's.
const PictureFormat &ChosenPictureFormat(const QString &path, const QString &filter);
