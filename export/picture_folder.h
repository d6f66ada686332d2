// The folder the save and record dialogs open in: that of the last file
// chosen in either in this run, else the current one.  Kept in memory only,
// so nothing is written between runs.
#pragma once

#include <QString>

// The file name in that folder, as the dialog's first choice.
QString InLastFolder(const QString &fileName);

// A file was chosen in a dialog: its folder is the next dialog's.
void RememberFolderOf(const QString &path);
