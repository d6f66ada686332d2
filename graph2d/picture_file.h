// Writing the picture to a file, whole or not at all: a temporary file in the
// same folder, renamed over the target only once everything is written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Writes the image in the given format ("png"); throws std::runtime_error
// naming the path and the reason when the file cannot be written.
void WriteImageFile(const QImage &image, const QString &path, const QByteArray &format);

// Writes the bytes as the file at path, with the same guarantee.
void WriteWholeFile(const QByteArray &bytes, const QString &path);

// The message for a file that could not be written.
QString CannotWriteMessage(const QString &path, const QString &reason);
