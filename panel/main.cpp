// Rollwheel: a wheel rolling without slipping inside or outside a fixed
// circle, drawn frame by frame.
#include <QApplication>
#include <QtGlobal>

#include "ControlPanel.h"
#include "design_font.h"
#include "handler_guard.h"
#include "program_icon.h"
#include "program_language.h"
#include "session_platform.h"
#include "stack_room.h"

namespace {

// A frame changes a few thousand pixels.  Sent over the X connection they
// cost less than a shared-memory image, which makes the toolkit wait for
// the X server's answer before it paints the same area again: one round
// trip per frame.  A value the user set is left alone.
void SendImagesOverTheConnection()
{
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM"))
        qputenv("QT_XCB_NO_MITSHM", "1");
}

// On a Wayland session the windows go through XWayland, where they keep
// their places (see session_platform.h).
void PlaceWindowsOnWaylandThroughXWayland()
{
    if (const auto platform = PlatformForSession(ProcessEnvironment))
        qputenv(kPlatformVariable, QByteArray::fromStdString(*platform));
}

}  // namespace

int main(int argc, char *argv[])
{
    // Starts nest inside running animations: give them a deep stack.
    RestartWithStackOf(kUserInterfaceStack, argv);
    // The factor a screen's DPI gives is rounded to a whole one, so the
    // picture shows at full size with each pixel a whole block.  Factors set
    // in the environment (QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS) are not
    // rounded: the picture view shows them in smaller whole blocks.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    SendImagesOverTheConnection();
    PlaceWindowsOnWaylandThroughXWayland();
    QApplication application(argc, argv);
    // Task bars group the windows under the desktop entry, with its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(ROLLWHEEL_APP_ID));
    QApplication::setWindowIcon(ProgramIcon());
    // The drawing window is the main window: closing it ends the program,
    // closing the panel only hides it.
    application.setQuitOnLastWindowClosed(false);
    // Everything, the error box too, in the designed face: one face loaded.
    QApplication::setFont(DesignFont(10));
    // The user's language where the program has it, else English.
    ShowSystemLanguage();
    TControl_Panel panel;
    panel.show();
    return RunMessageLoop();
}
