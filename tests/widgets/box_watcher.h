// Answers the program's modal error boxes during a widget test and keeps
// what they said.
#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class BoxWatcher : public QObject {
public:
    BoxWatcher()
    {
        connect(&poll_, &QTimer::timeout, this, &BoxWatcher::AnswerOpenBox);
        poll_.start(20);
    }

    QStringList texts;
    QStringList titles;
    QList<QMessageBox::Icon> icons;

private:
    void AnswerOpenBox()
    {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        texts << box->text();
        titles << box->windowTitle();
        icons << box->icon();
        box->accept();
    }

    QTimer poll_;
};
