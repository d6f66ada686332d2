// Rollwheel: a wheel rolling without slipping inside or outside a fixed
// circle, drawn frame by frame.
#include <QApplication>

#include "ControlPanel.h"
#include "design_font.h"
#include "handler_guard.h"

int main(int argc, char *argv[])
{
    // Whole scale factors only, so the picture stays crisp on a HiDPI screen.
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
    return RunMessageLoop();
}
