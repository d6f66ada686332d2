#include "handler_guard.h"

#include <optional>
#include <string>

#include <QApplication>
#include <QMessageBox>

#include "error_box_text.h"

namespace {

int handlerDepth = 0;
bool quitPending = false;
bool exitRequested = false;

void QuitWhenNoHandlerRuns()
{
    if (handlerDepth == 0)
        QCoreApplication::exit(0);
}

QString ApplicationTitleText()
{
    return QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

}  // namespace

void ShowErrorBox(const QString &message)
{
    QMessageBox box(QMessageBox::Critical, ApplicationTitleText(),
                    QString::fromStdString(WithPeriod(message.toStdString())), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

bool RunHandler(const std::function<void()> &handler)
{
    if (exitRequested)
        return false;  // events already queued behind Exit do nothing
    ++handlerDepth;
    const std::optional<std::string> fault = FaultIn(handler);
    // Shown outside the catch: the box runs a nested message loop.
    if (fault)
        ShowErrorBox(QString::fromStdString(*fault));
    --handlerDepth;
    if (quitPending || exitRequested)
        QuitWhenNoHandlerRuns();
    return !fault;
}

void RequestQuit()
{
    // Remembered: a request before the message loop runs must still end it.
    quitPending = true;
    QuitWhenNoHandlerRuns();
}

void RequestExit()
{
    exitRequested = true;
    QuitWhenNoHandlerRuns();
}

void HandleMessagesInHandler()
{
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (exitRequested)
        throw ExitUnwind{};
}

int RunMessageLoop()
{
    if (quitPending || exitRequested)
        return 0;
    return QApplication::exec();
}
