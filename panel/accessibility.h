// The panel for everyone: what assistive technology and the keyboard get
// beyond the designed windows, and the texts a screen reader gives.
#pragma once

#include <QKeySequence>
#include <QWidget>

class TControl_Panel;

// Makes the program's own widgets known to assistive technology: the static
// texts that report clicks offer a press action, the picture is an image
// whose actions are the functions it carries (QWidget::actions) and its
// context menu.
// Installed once; later calls do nothing.
void InstallAccessibleInterfaces();

// The key that switches the side the wheel rolls on, anywhere in the panel.
QKeySequence SideSwitchShortcut();

// A tooltip for every control: what it does, its unit or range.
void AddToolTips(TControl_Panel &panel);

// Disabled text darkened to a contrast well above 4.5:1 against the
// field's disabled background, which stays greyed.
void MakeDisabledTextReadable(QWidget &field);
