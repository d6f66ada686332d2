#include "handler_guard.h"

#include <exception>
#include <optional>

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
    ++handlerDepth;
    std::optional<QString> fault;
    try {
        handler();
    } catch (const MessageError &error) {
        fault = QString::fromStdString(error.Message());  // what() would end at a NUL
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
    return !fault;
}

void RequestQuit()
{
    if (handlerDepth == 0)
        QCoreApplication::exit(0);
    else
        quitPending = true;
}
