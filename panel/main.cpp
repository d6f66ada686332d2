// Rollwheel: a wheel rolling without slipping inside or outside a fixed
// circle, drawn frame by frame.
#include <QApplication>

#include "ControlPanel.h"
#include "design_font.h"

int main(int argc, char *argv[])
{
    // A HiDPI screen's factor rounded to a whole one, so the picture shows
    // at full size with each pixel a whole block.  A factor asked for by
    // QT_SCALE_FACTOR is not rounded: the picture view copes with fractions.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // The drawing window is the main window: closing it ends the program,
    // closing the panel only hides it.
    application.setQuitOnLastWindowClosed(false);
    // Everything, the error box too, in the designed face: one face loaded.
    QApplication::setFont(DesignFont(10));
    TControl_Panel panel;
    panel.show();
    return application.exec();
}
