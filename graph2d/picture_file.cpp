#include "picture_file.h"

#include <stdexcept>

#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace {

void Open(QSaveFile &file, const QString &path)
{
    if (!file.open(QIODevice::WriteOnly))
        throw std::runtime_error(CannotWriteMessage(path, file.errorString()).toStdString());
}

void Commit(QSaveFile &file, const QString &path)
{
    if (!file.commit())
        throw std::runtime_error(CannotWriteMessage(path, file.errorString()).toStdString());
}

}  // namespace

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

void WriteImageFile(const QImage &image, const QString &path, const QByteArray &format)
{
    QSaveFile file(path);
    Open(file, path);
    QImageWriter writer(&file, format);
    if (!writer.write(image)) {
        file.cancelWriting();
        throw std::runtime_error(CannotWriteMessage(path, writer.errorString()).toStdString());
    }
    Commit(file, path);
}

void WriteWholeFile(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    Open(file, path);
    if (file.write(bytes) != bytes.size()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw std::runtime_error(CannotWriteMessage(path, reason).toStdString());
    }
    Commit(file, path);
}
