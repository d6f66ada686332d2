#include "traced_point_dialog.h"

#include <QInputDialog>
#include <QLocale>

void AskTracedPoint(TDraw2D &window)
{
    QInputDialog dialog(&window);
    dialog.setWindowTitle(QStringLiteral("Traced point"));
    // '.' as the point, as in the panel's fields, whatever the locale.
    dialog.setLocale(QLocale::c());
    dialog.setInputMode(QInputDialog::DoubleInput);
    dialog.setLabelText(QStringLiteral("Distance from the wheel's centre, in wheel radii\n"
                                       "(1: the rim point; below 1 inside the wheel, above 1 "
                                       "outside it):"));
    dialog.setDoubleRange(0, kTracedPointDistanceMax);
    dialog.setDoubleDecimals(2);
    dialog.setDoubleStep(0.05);
    dialog.setDoubleValue(window.TracedPointDistance());
    if (dialog.exec() == QDialog::Accepted)
        window.SetTracedPointDistance(dialog.doubleValue());
}
