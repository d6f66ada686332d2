#include "handler_guard.h"

#include <exception>
#include <optional>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

#include "error_box_text.h"

namespace {

int handlerDepth = 0;
bool quitPending = false;

QString ApplicationTitleText()
{
    return QString::fromStdString(
        ApplicationTitle(QCoreApplication::applicationFilePath().toStdString()));
}

// A fault raised while a button is held down (the focus leaving a field on
// a press) must not leave that button stuck: the box takes the release.
void ReleaseHeldButton()
{
    if (auto *button = qobject_cast<QAbstractButton *>(QWidget::mouseGrabber()))
        button->setDown(false);
}

}  // namespace

void ShowErrorBox(const QString &message)
{
    ReleaseHeldButton();
    QMessageBox box(QMessageBox::Critical, ApplicationTitleText(),
                    QString::fromStdString(WithPeriod(message.toStdString())), QMessageBox::Ok);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void RunHandler(const std::function<void()> &handler)
{
    ++handlerDepth;
    std::optional<QString> fault;
    try {
        handler();
    } catch (const std::exception &error) {
        fault = QString::fromUtf8(error.what());
    } catch (...) {
        fault = QStringLiteral("Unknown error");
    }
    // Shown outside the catch: the box runs a nested message loop.
    if (fault)
        ShowErrorBox(*fault);
    if (--handlerDepth == 0 && quitPending)
        QCoreApplication::exit(0);
}

void RequestQuit()
{
    if (handlerDepth == 0)
        QCoreApplication::exit(0);
    else
        quitPending = true;
}
