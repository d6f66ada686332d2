/*
 * Holds the last chosen folder in a function's static; while it is empty, InLastFolder returns the
 * bare name.
 */
#include "picture_folder.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString &LastFolder()
{
    static QString folder;
    return folder;
}

}  // namespace

QString InLastFolder(const QString &fileName)
{
    return LastFolder().isEmpty() ? fileName : QDir(LastFolder()).filePath(fileName);
}

void RememberFolderOf(const QString &path)
{
    LastFolder() = QFileInfo(path).absolutePath();
}
