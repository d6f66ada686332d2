/*
 * Writes files through QSaveFile, so that a failure leaves the old target as it was.
 * WriteImageFile encodes into memory and passes the bytes to WriteWholeFile, which opens, writes
 * and commits; failures leave through FailToWrite.
 */
#include "picture_file.h"

#include <stdexcept>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>

#include "ui_text.h"

bool OpenToWrite(QSaveFile &file)
{
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool WriteAll(QSaveFile &file, const char *bytes, qint64 size)
{
    while (size > 0) {
        const qint64 written = file.write(bytes, size);
        // Zero counts as failure too, or the loop would never end. After 60 of 100 bytes, the next
        // turn offers the remaining 40.
        if (written <= 0)
            return false;
        bytes += written;
        size -= written;
    }
    return true;
}

QString CannotWriteMessage(const QString &path, const QString &reason)
{
    return UiText(UserTextFor("fault.write"), {QDir::toNativeSeparators(path), reason});
}

void FailToWrite(const QString &path, const QString &reason)
{
    throw std::runtime_error(CannotWriteMessage(path, reason).toStdString());
}

void WriteImageFile(const QImage &image, const QString &path, const QByteArray &format)
{
    // Encoded first, so that the file gets its bytes in whole writes.
    QByteArray encoded;
    QBuffer buffer(&encoded);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image))
        FailToWrite(path, writer.errorString());
    WriteWholeFile(encoded, path);
}

void WriteWholeFile(const QByteArray &bytes, const QString &path)
{
    QSaveFile file(path);
    if (!OpenToWrite(file))
        FailToWrite(path, file.errorString());
    if (!WriteAll(file, bytes.constData(), bytes.size())) {
        // The reason is read before cancelWriting, which may change the file's error state.
        const QString reason = file.errorString();
        file.cancelWriting();
        FailToWrite(path, reason);
    }
    // Only commit renames the temporary file over the target.
    if (!file.commit())
        FailToWrite(path, file.errorString());
}
