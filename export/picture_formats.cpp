/*
 * Maps a typed file name and a dialog filter to a path and the function that writes it.
 * SavedPictureFormats holds the formats offered, and OtherImageSuffixes adds the endings Qt can
 * write besides. PictureFileNamed brings both together, lets FileToWrite decide the ending, and
 * returns the matching format or one made by ImageFormat.
 */
#include "picture_formats.h"

#include <QImageWriter>
#include <QStringList>

#include "file_name_rule.h"
#include "picture_file.h"
#include "svg_drawing.h"
#include "ui_text.h"

namespace {

void WriteSvg(const ShownPicture &picture, const QString &path)
{
    // Drawn from the surface, trace and angles; picture.image is not used, so resizing that does
    // not affect an SVG.
    WriteWholeFile(QByteArray::fromStdString(SvgDrawing(picture.surface, picture.trace, picture.angles)), path);
}

// The image formats the toolkit writes besides the saved ones, by ending.
const QStringList &OtherImageSuffixes()
{
    static const QStringList suffixes = [] {
        QStringList found;
        for (const QByteArray &format : QImageWriter::supportedImageFormats()) {
            // Lower case makes the comparisons below work, and lets endings that differ only in
            // case count once.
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
    // The empty filter marks a format the dialog does not list. The lambda holds its own copy of
    // the format name, as it outlives suffix.
    return {QString(), suffix, UiText(UserTextFor("file_type.image.words"), {suffix.toUpper()}),
            [format = suffix.toLatin1()](const ShownPicture &picture, const QString &path) {
                WriteImageFile(picture.image, path, format);
            }};
}

}  // namespace

const std::vector<PictureFormat> &SavedPictureFormats()
{
    // Built on the first call and never changed, so pointers and references to its elements stay
    // valid.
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
    // The null string marks the first turn; later turns join the words so far with the next
    // format's.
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

ChosenPictureFile PictureFileNamed(const QString &typed, const QString &filter)
{
    const std::vector<PictureFormat> &formats = SavedPictureFormats();
    // PNG stands unless a format's filter equals the given one exactly.
    const PictureFormat *chosen = &formats.front();
    for (const PictureFormat &format : formats)
        if (format.filter == filter)
            chosen = &format;
    std::vector<std::string> writable;
    for (const PictureFormat &format : formats)
        writable.push_back(format.suffix.toStdString());
    for (const QString &suffix : OtherImageSuffixes())
        writable.push_back(suffix.toStdString());
    // The filter's ending counts only for a name without one: "roll" with the SVG filter becomes
    // an SVG, while "roll.bmp" stays a BMP if Qt writes that.
    const std::optional<NamedFile> file = FileToWrite(typed.toStdString(), chosen->suffix.toStdString(), writable);
    if (!file)
        FailToWrite(typed, UiText(UserTextFor("fault.write.no_format"), {WritableEndings()}));
    const QString path = QString::fromStdString(file->path), suffix = QString::fromStdString(file->ending);
    // The saved formats come first, as they bring their own writers; SVG must not go through
    // QImageWriter.
    for (const PictureFormat &format : formats)
        if (suffix == format.suffix)
            return {path, format};
    return {path, ImageFormat(suffix)};
}

// An empty path gives the filter's own format, which is how the save dialog finds its default
// suffix; a refused ending throws here too.
PictureFormat ChosenPictureFormat(const QString &path, const QString &filter)
{
    return PictureFileNamed(path, filter).format;
}
