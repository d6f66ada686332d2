// The help: what the program shows, in a few lines, and every function of
// the picture's menu with its key and what it does, read from the menu's
// own actions when the window opens, so that a new function or another
// language shows there by itself.  Esc closes it and the focus goes back
// where it was.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>

class THelpWindow : public QDialog {
    Q_OBJECT
public:
    // Lists menu's functions; a window of its own over parent.
    THelpWindow(const QMenu &menu, QWidget *parent);

    // Sets every text from the table of user texts and the list from the
    // menu's actions as they stand.
    void Retranslate();

    // Shows the window with its texts as they stand now and the focus in it;
    // the focus goes back to where it is now when it closes.
    void Open();

    QTableWidget *Functions = nullptr;  // function, key, what it does

private:
    // Gives the focus back to the widget that had it when the window opened.
    void ReturnFocus();

    const QMenu &menu_;
    QLabel *about_ = nullptr, *functionsLabel_ = nullptr, *closing_ = nullptr;
    QPushButton *close_ = nullptr;
    QPointer<QWidget> returnTo_;
};
