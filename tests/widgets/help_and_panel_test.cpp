// The help, read from the picture's menu, opened by its key in either window
// and closed by Esc with the focus back where it was; the closed control
// panel brought back from the menu where it was, its fields as they were.
#include <memory>

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include "shown_panel.h"
#include "ControlPanel.h"

namespace {

QString KeysOf(const QAction &action)
{
    QStringList keys;
    for (const QKeySequence &sequence : action.shortcuts())
        keys << sequence.toString(QKeySequence::NativeText);
    return keys.join(QStringLiteral(", "));
}

}  // namespace

class HelpAndPanelTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(ShowPanel(panel));
    }
    void cleanup() { panel.reset(); }

    // Every item of the menu, with its key and tip, in the menu's order; an
    // item added later shows at the next opening.
    void theHelpListsTheMenusFunctions()
    {
        TPictureMenu *menu = panel->PictureMenu;
        QCOMPARE(menu->Menu->actions().back(), menu->HelpAction);
        auto *added = new QAction(QStringLiteral("Count the loops"), menu->Menu);
        added->setShortcut(QKeySequence(QStringLiteral("L")));
        added->setToolTip(QStringLiteral("Counts the loops the curve makes"));
        menu->Menu->addAction(added);
        for (int opening = 0; opening < 2; ++opening) {
            menu->HelpAction->trigger();
            THelpWindow *help = menu->Help;
            QTRY_VERIFY(help->isVisible());
            QCOMPARE(help->windowTitle(), QStringLiteral("Rollwheel help"));
            QList<QAction *> items;
            for (QAction *action : menu->Menu->actions())
                if (!action->isSeparator())
                    items << action;
            QCOMPARE(help->Functions->rowCount(), items.size());
            for (int row = 0; row < items.size(); ++row) {
                QCOMPARE(help->Functions->item(row, 0)->text(), items[row]->text());
                QCOMPARE(help->Functions->item(row, 1)->text(), KeysOf(*items[row]));
                QCOMPARE(help->Functions->item(row, 2)->text(), items[row]->toolTip());
            }
            QCOMPARE(help->Functions->item(items.indexOf(menu->SaveAction), 1)->text(),
                     QKeySequence(QKeySequence::Save).toString(QKeySequence::NativeText));
            QCOMPARE(help->Functions->item(items.size() - 1, 0)->text(),
                     opening == 0 ? QStringLiteral("Count the loops") : QStringLiteral("Count the curve's loops"));
            help->close();
            added->setText(QStringLiteral("Count the curve's loops"));
        }
        QCOMPARE(QAccessible::queryAccessibleInterface(menu->Help)->role(), QAccessible::Dialog);
    }

    // F1 in either window opens it; Esc closes it and the focus is back.
    void F1OpensTheHelpFromEitherWindowAndEscClosesIt()
    {
        QWidget *const windows[] = {panel.get(), panel->Draw2D};
        for (QWidget *window : windows) {
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window));
            QWidget *focused = window == panel.get() ? static_cast<QWidget *>(panel->EditR) : panel->Draw2D->Image1;
            focused->setFocus();
            QTRY_COMPARE(QApplication::focusWidget(), focused);
            QTest::keyClick(window, Qt::Key_F1);
            THelpWindow *help = panel->PictureMenu->Help;
            QTRY_VERIFY(help->isVisible());
            // (A modeless dialog shares its parent's activation: ask the application.)
            QTRY_COMPARE(QApplication::activeWindow(), help);
            QVERIFY2(QApplication::focusWidget() && QApplication::focusWidget()->window() == help,
                     QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "none");
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!help->isVisible());
            QTRY_COMPARE(QApplication::focusWidget(), focused);
        }
    }

    // Offered only while the panel is closed; back where it was, as it was.
    void theClosedPanelComesBackFromTheMenu()
    {
        QAction *back = panel->PictureMenu->ShowPanelAction;
        QVERIFY(!back->isVisible());
        panel->move(panel->pos() + QPoint(40, 30));
        const QPoint where = panel->pos();
        panel->EditR->setText(QStringLiteral("0.75"));
        panel->SetUvnitr();
        QVERIFY(panel->close());
        QVERIFY(!panel->isVisible());
        QVERIFY(back->isVisible());
        QVERIFY(panel->Draw2D->isVisible());
        back->trigger();
        QTRY_VERIFY(panel->isVisible());
        QVERIFY(!back->isVisible());
        QCOMPARE(panel->pos(), where);
        QCOMPARE(panel->EditR->text(), QStringLiteral("0.75"));
        QVERIFY(!panel->Scene.Inside);
        QCOMPARE(panel->StaticText3->text(), QStringLiteral("Circle out"));
        QTRY_VERIFY(panel->isActiveWindow());
    }

private:
    std::unique_ptr<TControl_Panel> panel;
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    application.setQuitOnLastWindowClosed(false);
    HelpAndPanelTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "help_and_panel_test.moc"
