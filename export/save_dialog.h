// The dialog that asks where a picture or a recording goes, the same on
// every system: Qt's own.  A system's dialog changes the typed name before
// the program sees it (Windows' adds the chosen type's ending to a name that
// has another: "deltoid.svg" comes back "deltoid.svg.png"), so the program
// could not apply its own rule (file_name_rule.h) to what was typed.
#pragma once

#include <QFileDialog>
#include <QString>

// Makes dialog a save dialog of Qt's own whose name is selected when it
// opens and when a type is chosen, so that typing replaces it.
void MakeSaveDialog(QFileDialog &dialog);

// Runs the dialog: the path as typed, or empty when it was cancelled.
QString AskedSavePath(QFileDialog &dialog);
