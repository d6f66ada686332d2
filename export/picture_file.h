// Writing the picture to a file, whole or not at all: a temporary file in the
// same folder, renamed over the target only once everything is written.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSaveFile>
#include <QString>

// Opens the file for writing, unbuffered: a buffered write that fails (a
// full disk) would be noticed only at commit, which lets it pass.  False
// when it cannot be opened; errorString says why.
bool OpenToWrite(QSaveFile &file);

// Writes all the bytes; false when they cannot all be written, errorString
// saying why (a short write is tried again, for the system's reason).
bool WriteAll(QSaveFile &file, const char *bytes, qint64 size);

// Writes the image in the given format ("png"); throws std::runtime_error
// naming the path and the reason when the file cannot be written.
void WriteImageFile(const QImage &image, const QString &path, const QByteArray &format);

// Writes the bytes as the file at path, with the same guarantee.
void WriteWholeFile(const QByteArray &bytes, const QString &path);

// The message for a file that could not be written.
QString CannotWriteMessage(const QString &path, const QString &reason);

// Every failed write ends here: throws std::runtime_error with that message.
[[noreturn]] void FailToWrite(const QString &path, const QString &reason);
