// Rollwheel: a wheel rolling without slipping inside or outside a fixed
// circle, drawn frame by frame.
#include <QApplication>

#include "ControlPanel.h"

int main(int argc, char *argv[])
{
    // Whole scale factors only, so the picture stays crisp on a HiDPI screen.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    QApplication application(argc, argv);
    // The drawing window is the main window: closing it ends the program,
    // closing the panel only hides it.
    application.setQuitOnLastWindowClosed(false);
    TControl_Panel panel;
    panel.show();
    return application.exec();
}
