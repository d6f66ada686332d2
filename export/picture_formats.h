// The formats the picture is saved in: the two the save dialog offers and
// those the name's ending may choose besides.
#pragma once

#include <functional>
#include <vector>

#include <QImage>
#include <QString>

#include "draw2d_surface.h"
#include "explanation_layer.h"
#include "rim_trace.h"
#include "user_texts.h"

// The picture as it leaves the program: what the formats read.
struct ShownPicture {
    QImage image;                   // at 1:1, the trace over the picture's pixels
    const TDraw2DSurface &surface;  // the figures drawn and the world window
    const RimTrace &trace;
    const AngleOverlay *angles = nullptr;  // drawn over it while shown
};

struct PictureFormat {
    QString filter;  // the save dialog's filter, e.g. "PNG image (*.png)"; empty for the others
    QString suffix;  // the file name's, without the dot
    QString inWords;  // e.g. "a PNG image", for the save command's tip
    // Writes the picture as shown to the file, whole or not at all; throws
    // std::runtime_error naming the path and the reason.
    std::function<void(const ShownPicture &picture, const QString &path)> write;
};

// PNG, then SVG: the save dialog's filters.
const std::vector<PictureFormat> &SavedPictureFormats();

// The formats in words, e.g. "a PNG image or a scalable SVG drawing".
QString SavedPictureFormatsInWords();

// A file type of the save dialogs, e.g. "PNG image (*.png)": a kind of
// file from the table of user texts and the file name's ending.
QString FileType(const UserText &kind, const QString &suffix);

// Every ending a saved file's name may have, e.g. ".png, .svg, .bmp, .jpeg,
// .jpg": the saved formats', then those of the image formats the toolkit's
// writers offer besides (read when first asked for: the toolkit loads its
// image plugins for them).
QString WritableEndings();

// A file chosen in the save dialog and the format it is written in.
struct ChosenPictureFile {
    QString path;
    PictureFormat format;
};

// The file a name typed in the save dialog names (file_name_rule.h): the
// format its ending names, whatever the filter; a name without an ending
// gets the chosen filter's ending and format, else PNG's.  Throws
// std::runtime_error naming the endings the program writes when the ending
// names none of them.
ChosenPictureFile PictureFileNamed(const QString &typed, const QString &filter);

// The format of that file.
PictureFormat ChosenPictureFormat(const QString &path, const QString &filter);
