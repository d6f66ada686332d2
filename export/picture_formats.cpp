#include "picture_formats.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QStringList>

#include "picture_file.h"
#include "svg_drawing.h"
#include "ui_text.h"

namespace {

void WriteSvg(const ShownPicture &picture, const QString &path)
{
    WriteWholeFile(QByteArray::fromStdString(SvgDrawing(picture.surface, picture.trace, picture.angles)), path);
}

// The image formats the toolkit writes besides the saved ones, by ending.
const QStringList &OtherImageSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList found;
        for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
            const QString suffix = QString::fromLatin1(format).toLower();
            bool saved = false;
            for (const PictureFormat &own : SavedPictureFormats())
                saved |= own.suffix == suffix;
            if (!saved && !found.contains(suffix))
                found << suffix;
        }
        return found;
    }();
    return suffixes;
}

PictureFormat ImageFormat(const QString &suffix)
{
    return {QString(), suffix, UiText(UserTextFor("file_type.image.words"), {suffix.toUpper()}),
            [format = suffix.toLatin1()](const ShownPicture &picture, const QString &path) {
                WriteImageFile(picture.image, path, format);
            }};
}

}  // namespace

const std::vector<PictureFormat> &SavedPictureFormats()
{
    static const std::vector<PictureFormat> formats{
        {FileType(UserTextFor("file_type.png"), QStringLiteral("png")), QStringLiteral("png"),
         UiText(UserTextFor("file_type.png.words")),
         [](const ShownPicture &picture, const QString &path) {
             WriteImageFile(picture.image, path, "png");
         }},
        {FileType(UserTextFor("file_type.svg"), QStringLiteral("svg")), QStringLiteral("svg"),
         UiText(UserTextFor("file_type.svg.words")), WriteSvg},
    };
    return formats;
}

QString SavedPictureFormatsInWords()
{
    QString words;
    for (const PictureFormat &format : SavedPictureFormats())
        words = words.isNull() ? format.inWords : UiText(UserTextFor("choices"), {words, format.inWords});
    return words;
}

QString FileType(const UserText &kind, const QString &suffix)
{
    return UiText(UserTextFor("file_type"), {UiText(kind), suffix});
}

QString WritableEndings()
{
    QStringList endings;
    for (const PictureFormat &format : SavedPictureFormats())
        endings << QLatin1Char('.') + format.suffix;
    for (const QString &suffix : OtherImageSuffixes())
        endings << QLatin1Char('.') + suffix;
    return endings.join(QStringLiteral(", "));
}

PictureFormat ChosenPictureFormat(const QString &path, const QString &filter)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    const std::vector<PictureFormat> &formats = SavedPictureFormats();
    if (suffix.isEmpty()) {
        for (const PictureFormat &format : formats)
            if (format.filter == filter)
                return format;
        return formats.front();
    }
    for (const PictureFormat &format : formats)
        if (suffix == format.suffix)
            return format;
    if (OtherImageSuffixes().contains(suffix))
        return ImageFormat(suffix);
    FailToWrite(path, UiText(UserTextFor("fault.write.no_format"), {WritableEndings()}));
}
