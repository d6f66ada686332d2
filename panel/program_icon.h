// The program's own icon, embedded, so that its windows show it also when
// the program runs from the build tree.
#pragma once

#include <QIcon>

// The sizes a window shows the icon at, for the window manager to pick from.
QIcon ProgramIcon();
