/*
 * Asks for the traced point's distance in a modal dialog and passes an accepted value to the
 * window, which signals only a real change.
 */
#include "traced_point_dialog.h"

#include <QInputDialog>
#include <QLocale>

#include "ui_text.h"

void AskTracedPoint(TDraw2D &window)
{
    QInputDialog dialog(&window);
    dialog.setWindowTitle(UiText(UserTextFor("dialog.traced_point.title")));
    // '.' as the point, as in the panel's fields, whatever the locale.
    dialog.setLocale(QLocale::c());
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setLabelText(UiText(UserTextFor("dialog.traced_point.label")));
    dialog.setDoubleRange(kTracedPointDistanceMin, kTracedPointDistanceMax);
    dialog.setDoubleDecimals(kTracedPointDecimals);
    dialog.setDoubleStep(kTracedPointStep);
    // Set after range and decimals, because the field clamps and rounds a value by those in force.
    dialog.setDoubleValue(window.TracedPointDistance());
    if (dialog.exec() == QDialog::Accepted)
        window.SetTracedPointDistance(dialog.doubleValue());
}
