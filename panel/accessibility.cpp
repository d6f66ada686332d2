/*
 * Gives screen readers an interface for the panel's labels, the two windows and the picture, and
 * sets the panel's tooltips and its disabled text's colour. Once the factory is installed, Qt asks
 * it by class name for an object's interface, and that interface reads the live widget on each
 * request instead of keeping a copy. An action a screen reader asks for ends in the same signal or
 * QAction that the mouse and the keys use. The tooltip pass needs the panel's controls created
 * first and is repeated for each language, as the texts are looked up anew.
 */
#include "accessibility.h"

#include <algorithm>
#include <iterator>

#include <QAccessibleWidget>
#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPalette>

#include "ControlPanel.h"
#include "contrast.h"
#include "ui_text.h"

namespace {

// The ratio the disabled text is given: above the 4.5:1 that text needs,
// so that the anti-aliased pixels of its thin strokes reach 4.5:1 too.
constexpr double kDisabledTextContrast = 6.0;

// A static text: its caption is its name; when it reports clicks, a press
// action does what a click does.
class StaticTextAccessible : public QAccessibleWidget {
public:
    explicit StaticTextAccessible(TStaticText *label)
        : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text kind) const override
    {
        // An accessible name set on the label wins over its caption; the base class returns it.
        if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
            return label()->text();
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override
    {
        // Clickable() asks whether the clicked signal is connected, so a plain caption offers no
        // press action. In the panel only StaticText3 has a listener.
        return label()->Clickable() ? QStringList{pressAction()} : QStringList{};
    }

    void doAction(const QString &action) override
    {
        // Checked again here because a caller can name an action without listing the actions
        // first.
        if (action == pressAction() && label()->Clickable())
            label()->Click();
    }

    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction() || label()->Shortcut().isEmpty())
            return {};
        return {label()->Shortcut().toString(QKeySequence::NativeText)};
    }

private:
    // The cast holds because AccessibleFor creates this interface only for the class name
    // TStaticText.
    TStaticText *label() const { return static_cast<TStaticText *>(widget()); }
};

// The picture: an image whose actions are the drawing window's functions
// (the actions the picture carries, named by their texts), and showing its
// context menu.  A switch says in its localized name and its description
// whether it is on.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(QWidget *picture) : QAccessibleWidget(picture, QAccessible::Graphic)
    {
    }

    QStringList actionNames() const override
    {
        QStringList names;
        for (const QAction *action : Functions())
            names << action->text();
        // The menu is offered only beside at least one function; doAction tests the same
        // condition.
        if (!names.isEmpty())
            names << showMenuAction();
        return names;
    }

    // Runs once the caller has returned: a function may open a modal
    // dialog, which must not block the screen reader's request.
    void doAction(const QString &name) override
    {
        if (QAction *action = Function(name)) {
            QMetaObject::invokeMethod(action, &QAction::trigger, Qt::QueuedConnection);
        } else if (name == showMenuAction() && !Functions().isEmpty()) {
            // The lambda captures the picture, not this interface, which may be gone when the
            // queued call runs. With the picture as context object, Qt drops the call if the
            // picture is destroyed first.
            QMetaObject::invokeMethod(widget(), [picture = widget()] {
                QContextMenuEvent opened(QContextMenuEvent::Keyboard, QPoint(0, 0),
                                         picture->mapToGlobal(QPoint(0, 0)));
                // sendEvent delivers before it returns, so the event can live on the stack;
                // postEvent would need one on the heap.
                QCoreApplication::sendEvent(picture, &opened);
            }, Qt::QueuedConnection);
        }
    }

    QStringList keyBindingsForAction(const QString &name) const override
    {
        QStringList keys;
        if (const QAction *action = Function(name))
            for (const QKeySequence &shortcut : action->shortcuts())
                keys << shortcut.toString(QKeySequence::NativeText);
        return keys;
    }

    QString localizedActionName(const QString &name) const override
    {
        // The show-menu action is not among the functions, so Function returns null and the base
        // class words it.
        const QAction *action = Function(name);
        if (!action)
            return QAccessibleWidget::localizedActionName(name);
        if (!action->isCheckable())
            return name;
        // Only the localized name carries the state. The action's own name stays its text, so a
        // name fetched before a switch toggles still finds it afterwards.
        return UiText(action->isChecked() ? UserTextFor("menu.switch.on") : UserTextFor("menu.switch.off"),
                      {name});
    }

    QString localizedActionDescription(const QString &name) const override
    {
        const QAction *action = Function(name);
        if (!action)
            return QAccessibleWidget::localizedActionDescription(name);
        if (!action->isCheckable())
            return action->toolTip();
        return UiText(action->isChecked() ? UserTextFor("menu.switch.now_on")
                                          : UserTextFor("menu.switch.now_off"),
                      {action->toolTip()});
    }

private:
    QList<QAction *> Functions() const
    {
        // Filtered anew on each call, so a hidden or disabled action can be neither listed nor
        // triggered by name.
        QList<QAction *> shown;
        for (QAction *action : widget()->actions())
            if (action->isVisible() && action->isEnabled() && !action->isSeparator())
                shown << action;
        return shown;
    }

    QAction *Function(const QString &name) const
    {
        // The text is the only key: of two shown actions with equal texts, the first is found.
        for (QAction *action : Functions())
            if (action->text() == name)
                return action;
        return nullptr;
    }
};

// Matches the class names as strings, so renaming one of these classes means changing its string
// here too. Null leaves the object to Qt's other factories and to its base classes' names.
QAccessibleInterface *AccessibleFor(const QString &className, QObject *object)
{
    if (className == QLatin1String("TStaticText"))
        return new StaticTextAccessible(static_cast<TStaticText *>(object));
    // The two windows: named by their captions, which the base class gives.
    if (className == QLatin1String("TControl_Panel") || className == QLatin1String("TDraw2D"))
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1String("TPictureView"))
        return new PictureAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

QColor QColorOf(const Rgb8 &rgb)
{
    return QColor(rgb.red, rgb.green, rgb.blue);
}

Rgb8 Rgb(const QColor &color)
{
    return {color.red(), color.green(), color.blue()};
}

}  // namespace

void InstallAccessibleInterfaces()
{
    // A static's initialiser runs once, so constructing a second panel does not install the
    // factory again.
    static const bool installed = [] {
        QAccessible::installFactory(AccessibleFor);
        return true;
    }();
    (void)installed;
}

QKeySequence SideSwitchShortcut()
{
    // The table's text must hold at least one key, as front() needs a non-empty list; further keys
    // are not used.
    return UiKeys(UserTextFor("panel.side.key")).front();
}

void AddToolTips(TControl_Panel &panel)
{
    const std::pair<QWidget *, const UserText &> tips[] = {
        {panel.Button2, UserTextFor("panel.setting.tip")},
        {panel.Start_Button, UserTextFor("panel.start.tip")},
        {panel.Button1, UserTextFor("panel.exit.tip")},
        {panel.EditX1, UserTextFor("panel.x1.tip")},
        {panel.EditX2, UserTextFor("panel.x2.tip")},
        {panel.EditY1, UserTextFor("panel.y1.tip")},
        {panel.EditY2, UserTextFor("panel.y2.tip")},
        {panel.EditR0, UserTextFor("panel.fixed_radius.tip")},
        {panel.EditR, UserTextFor("panel.wheel_radius.tip")},
        {panel.TrackBar1, UserTextFor("panel.speed.tip")},
        {panel.StaticText3, UserTextFor("panel.side.tip")},
    };
    // A field of a language that writes a decimal comma says that the point
    // stays '.'.
    const QWidget *const decimalFields[] = {panel.EditX1, panel.EditX2, panel.EditY1, panel.EditR0,
                                            panel.EditR};
    // Asked on each call, since ShowCaptions runs this again when the language changes.
    const bool tellPoint = LanguageWritesDecimalComma();
    for (const auto &[control, tip] : tips) {
        const bool field = std::find(std::begin(decimalFields), std::end(decimalFields), control)
                           != std::end(decimalFields);
        // With a decimal comma, EditX1 gets its tip and the point's tip joined by the "sentences"
        // text, while Button2 gets its tip alone. EditY2 does too, being disabled and so never
        // typed into.
        control->setToolTip(tellPoint && field ? UiText(UserTextFor("sentences"),
                                                        {UiText(tip), UiText(UserTextFor("field.decimal_point.tip"))})
                                               : UiText(tip));
    }
    panel.StaticText3->setAccessibleDescription(UiText(UserTextFor("panel.side.tip")));
}

void MakeDisabledTextReadable(QWidget &field)
{
    // A copy: the field changes only at setPalette. Just the Disabled group's text is replaced, so
    // an enabled field looks as before, and the grey is worked out from the field's own disabled
    // background.
    QPalette palette = field.palette();
    const Rgb8 background = Rgb(palette.color(QPalette::Disabled, QPalette::Base));
    palette.setColor(QPalette::Disabled, QPalette::Text, QColorOf(ReadableGrey(background, kDisabledTextContrast)));
    field.setPalette(palette);
}
