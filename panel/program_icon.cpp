#include "program_icon.h"

#include <QDir>
#include <QImageReader>
#include <QPixmap>

QIcon ProgramIcon()
{
    QIcon icon;
    const QDir sizes(QStringLiteral(":/icons"));
    for (const QString &name : sizes.entryList(QDir::Files)) {
        // Read as PNG, without guessing: a guess loads every image format
        // plugin to ask each whether it knows the file.
        QImageReader reader(sizes.filePath(name), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}
