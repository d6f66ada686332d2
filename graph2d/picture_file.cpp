/*
 * Encodes an image in memory and writes the bytes through a QSaveFile: open, write, commit.
 * OpenToWrite and WriteAll report failure by their result, while the image and whole-file writers
 * throw with a message naming path and reason.
 */
#include "picture_file.h"

#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

namespace {

void Open(QSaveFile &file, const QString &path)
{
    if (!OpenToWrite(file))
        throw std::runtime_error(CannotWriteMessage(path, file.errorString()).toStdString());
}

void Commit(QSaveFile &file, const QString &path)
{
    if (!file.commit())
        throw std::runtime_error(CannotWriteMessage(path, file.errorString()).toStdString());
}

}  // namespace

bool OpenToWrite(QSaveFile &file)
{
    // Unbuffered, so a failed write shows up in write itself and not later at the commit.
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WriteAll(QSaveFile &file, const char *bytes, qint64 size)
{
    // A write may take only part of the bytes: of 10, perhaps 4 and then 6. A result of 0 counts
    // as failure, or the loop might never end; size 0 succeeds without writing.
    while (size > 0) {
        const qint64 written = file.write(bytes, size);
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("Cannot write %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

void WriteImageFile(const QImage &image, const QString &path, const QByteArray &format)
{
    // Encoded first, so that the file gets its bytes in whole writes.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        throw std::runtime_error(CannotWriteMessage(path, writer.errorString()).toStdString());
    WriteWholeFile(encoded, path);
}

void WriteWholeFile(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    Open(file, path);
    if (!WriteAll(file, bytes.constData(), bytes.size())) {
        // Copied first, because cancelWriting sets an error text of its own.
        const QString reason = file.errorString();
        file.cancelWriting();
        throw std::runtime_error(CannotWriteMessage(path, reason).toStdString());
    }
    Commit(file, path);
}
