/*
 * Builds the help dialog once and fills it from a menu's actions. The constructor lays out the
 * widgets without texts; Retranslate sets the texts and rebuilds the table, and Open calls it
 * again before each showing. Open also notes the focused widget in returnTo_, which ReturnFocus
 * uses when the dialog finishes.
 */
#include "help_window.h"

#include <QAction>
#include <QApplication>
#include <QHeaderView>
#include <QStringList>
#include <QVBoxLayout>

#include "ui_text.h"

namespace {

// The key sequences as the platform writes them, e.g. "Ctrl+S".
QString KeysOf(const QAction &action)
{
    // An action without shortcuts gives an empty cell.
    QStringList keys;
    for (const QKeySequence &sequence : action.shortcuts())
        keys << sequence.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

QTableWidgetItem *ReadOnlyItem(const QString &text)
{
    // Created without an owner; the table takes it over in setItem.
    auto *item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

}  // namespace

// Only a reference to the menu is kept, so the menu must outlive this window.
THelpWindow::THelpWindow(const QMenu &menu, QWidget *parent) : QDialog(parent), menu_(menu)
{
    about_ = new QLabel(this);
    about_->setWordWrap(true);
    functionsLabel_ = new QLabel(this);
    functionsLabel_->setWordWrap(true);
    Functions = new QTableWidget(0, 3, this);
    Functions->verticalHeader()->hide();
    // Each row as high as its wrapped tip, at whatever width.
    Functions->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    Functions->setWordWrap(true);
    Functions->setSelectionBehavior(QAbstractItemView::SelectRows);
    Functions->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Functions->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    Functions->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    Functions->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    functionsLabel_->setBuddy(Functions);
    closing_ = new QLabel(this);
    close_ = new QPushButton(this);
    close_->setDefault(true);
    // Esc also ends in reject, so either way finished is emitted and the focus goes back.
    connect(close_, &QPushButton::clicked, this, &QDialog::reject);
    connect(this, &QDialog::finished, this, &THelpWindow::ReturnFocus);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(about_);
    layout->addWidget(functionsLabel_);
    layout->addWidget(Functions, 1);
    layout->addWidget(closing_);
    layout->addWidget(close_, 0, Qt::AlignRight);
    resize(720, 560);
    Retranslate();
}

void THelpWindow::Retranslate()
{
    setWindowTitle(UiText(UserTextFor("help.title")));
    about_->setText(UiText(UserTextFor("help.about")));
    functionsLabel_->setText(UiText(UserTextFor("help.functions")));
    closing_->setText(UiText(UserTextFor("help.closing")));
    close_->setText(UiText(UserTextFor("help.close")));
    Functions->setHorizontalHeaderLabels({UiText(UserTextFor("help.column.function")),
                                          UiText(UserTextFor("help.column.key")),
                                          UiText(UserTextFor("help.column.what"))});
    Functions->setAccessibleName(UiText(UserTextFor("help.functions")));
    // Removes the old rows with their items, so that a repeated call does not list functions
    // twice.
    Functions->setRowCount(0);
    for (const QAction *action : menu_.actions()) {
        if (action->isSeparator())
            continue;
        // Rows are counted apart from the menu's actions, as separators take none.
        const int row = Functions->rowCount();
        Functions->insertRow(row);
        Functions->setItem(row, 0, ReadOnlyItem(action->text()));
        Functions->setItem(row, 1, ReadOnlyItem(KeysOf(*action)));
        Functions->setItem(row, 2, ReadOnlyItem(action->toolTip()));
    }
}

void THelpWindow::Open()
{
    // When the help is already open the focus may be inside it; noting that would lose the widget
    // to return to.
    if (!isVisible())
        returnTo_ = QApplication::focusWidget();
    Retranslate();
    show();
    raise();
    activateWindow();
    Functions->setFocus(Qt::OtherFocusReason);
}

void THelpWindow::ReturnFocus()
{
    // Null when nothing had the focus, or when that widget was destroyed meanwhile.
    if (!returnTo_)
        return;
    // The window is activated first, since a widget receives keys only in the active window.
    returnTo_->window()->activateWindow();
    returnTo_->setFocus(Qt::OtherFocusReason);
    returnTo_ = nullptr;
}
