/*
 * Keeps one table of formats that the save dialog, the command's tip and the choice of a writer
 * all read, so an entry added there reaches all three. The writers make the content and leave the
 * file handling to the picture_file functions.
 */
#include "picture_formats.h"

#include <QFileInfo>
#include <QStringList>

#include "picture_file.h"
#if ROLLWHEEL_SVG
#include "picture_svg.h"
#endif

namespace {

void WritePng(const ShownPicture &picture, const QString &path)
{
    WriteImageFile(picture.image, path, "png");
}

#if ROLLWHEEL_SVG
void WriteSvg(const ShownPicture &picture, const QString &path)
{
    const QByteArray drawing = PictureSvg(picture.surface, picture.trace);
    // An empty drawing means failure and is reported before the file is opened.
    if (drawing.isEmpty())
        FailToWrite(path, QStringLiteral("the drawing could not be made"));
    WriteWholeFile(drawing, path);
}
#endif

}  // namespace

const std::vector<PictureFormat> &SavedPictureFormats()
{
    // Built on the first call and constant afterwards, so references to its entries stay valid.
    static const std::vector<PictureFormat> formats{
        {QStringLiteral("PNG image (*.png)"), QStringLiteral("png"), QStringLiteral("a PNG image"),
         WritePng},
#if ROLLWHEEL_SVG
        {QStringLiteral("SVG drawing (*.svg)"), QStringLiteral("svg"),
         QStringLiteral("a scalable SVG drawing"), WriteSvg},
#endif
    };
    return formats;
}

QString SavedPictureFormatsInWords()
{
    QStringList words;
    for (const PictureFormat &format : SavedPictureFormats())
        words << format.inWords;
    return words.join(QStringLiteral(" or "));
}

const PictureFormat &ChosenPictureFormat(const QString &path, const QString &filter)
{
    // With SVG built in, "wheel.SVG" under the PNG filter gives SVG. An empty path has no suffix
    // and falls to the filter.
    const QString suffix = QFileInfo(path).suffix();
    const std::vector<PictureFormat> &formats = SavedPictureFormats();
    for (const PictureFormat &format : formats)
        if (suffix.compare(format.suffix, Qt::CaseInsensitive) == 0)
            return format;
    for (const PictureFormat &format : formats)
        if (format.filter == filter)
            return format;
    // A filter text that is not in the table gives the first format, PNG.
    return formats.front();
}
