#include "picture_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QShortcut>

#include "picture_commands.h"
#include "picture_formats.h"
#include "program_language.h"
#include "traced_point_dialog.h"
#include "ui_text.h"

TPictureMenu::TPictureMenu(TDraw2D &window, TRollRecording &recording, HandlerRunner runHandler)
    : QObject(&window), window_(window), runHandler_(std::move(runHandler))
{
    Menu = new QMenu(&window);
    Menu->setToolTipsVisible(true);
    Menu->setAccessibleName(UiText(UserTextFor("menu.name")));

    TraceAction = AddAction(MenuItemTexts("menu.trace"),
                            [this] { window_.SetTraceShown(TraceAction->isChecked()); });
    TraceAction->setCheckable(true);
    Menu->addSeparator();
    SaveAction = AddAction(MenuItemTexts("menu.save"),
                           [this] { runHandler_([this] { SavePicture(window_); }); },
                           [] { return SavedPictureFormatsInWords(); });
    CopyAction = AddAction(MenuItemTexts("menu.copy"),
                           [this] { runHandler_([this] { CopyPicture(window_); }); });
    RecordAction = AddAction(MenuItemTexts("menu.record"),
                             [this] { emit RecordingAsked(RecordAction->isChecked()); });
    RecordAction->setCheckable(true);
    Menu->addSeparator();
    LargerAction = AddAction(MenuItemTexts("menu.larger"), [this] { window_.StepViewScale(1); });
    SmallerAction = AddAction(MenuItemTexts("menu.smaller"), [this] { window_.StepViewScale(-1); });
    DesignedSizeAction = AddAction(MenuItemTexts("menu.designed_size"),
                                   [this] { window_.SetViewScale(1); });
    FullScreenAction = AddAction(MenuItemTexts("menu.full_screen"),
                                 [this] { window_.SetFullScreen(FullScreenAction->isChecked()); });
    FullScreenAction->setCheckable(true);
    ProjectorAction = AddAction(MenuItemTexts("menu.projector"),
                                [this] { window_.SetSmoothView(ProjectorAction->isChecked()); });
    ProjectorAction->setCheckable(true);
    Menu->addSeparator();
    AddLanguages();
    Menu->addSeparator();
    SettingAction = AddAction(MenuItemTexts("menu.setting"), [this] { emit SettingAsked(); });
    StartAction = AddAction(MenuItemTexts("menu.start"), [this] { emit StartAsked(); });
    ClosingRollAction = AddAction(MenuItemTexts("menu.closing_roll"),
                                  [this] { emit RollUntilClosedAsked(); });
    TracedPointAction = AddAction(MenuItemTexts("menu.traced_point"),
                                  [this] { AskTracedPoint(window_); });
    // Checked as the window stands, however it was switched.
    connect(&window, &TDraw2D::TraceShownChanged, TraceAction, &QAction::setChecked);
    connect(&recording, &TRollRecording::StateChanged, RecordAction,
            [this](TRollRecording::State state) {
                RecordAction->setChecked(state != TRollRecording::State::Off);
            });
    connect(&window, &TDraw2D::FullScreenChanged, FullScreenAction, &QAction::setChecked);
    connect(&window, &TDraw2D::SmoothViewChanged, ProjectorAction, &QAction::setChecked);

    auto *leave = new QShortcut(UiKeys(UserTextFor("menu.full_screen.leave_key")).front(), &window);
    connect(leave, &QShortcut::activated, this, [this] {
        if (FullScreenAction->isChecked())
            FullScreenAction->trigger();
    });
    for (const QKeySequence &keys : UiKeys(UserTextFor("menu.open.key")))
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, &TPictureMenu::PopUp);
    window.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window.Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Menu->popup(window_.Image1->mapToGlobal(at)); });
    window.installEventFilter(this);
}

void TPictureMenu::AddLanguages()
{
    LanguageMenu = new QMenu(&window_);
    auto *group = new QActionGroup(LanguageMenu);
    for (const OfferedLanguage &language : OfferedLanguages()) {
        QAction *item = LanguageMenu->addAction(language.name);
        item->setCheckable(true);
        item->setData(language.tag);
        group->addAction(item);
        // Switched once the menu has closed: the windows' texts change
        // under no open menu.
        connect(item, &QAction::triggered, this, [tag = language.tag] {
            QMetaObject::invokeMethod(QCoreApplication::instance(), [tag] { ShowLanguage(tag); }, Qt::QueuedConnection);
        });
    }
    CheckShownLanguage();
    LanguageAction = AddAction(MenuItemTexts("menu.language"), [this] { PopUpLanguages(); });
    LanguageAction->setMenu(LanguageMenu);
}

void TPictureMenu::CheckShownLanguage()
{
    for (QAction *item : LanguageMenu->actions())
        item->setChecked(item->data().toString() == ShownLanguage());
}

QAction *TPictureMenu::AddAction(const MenuItemTexts &texts, std::function<void()> handler,
                                 const QString &tipsArgument)
{
    return AddAction(texts, std::move(handler), [tipsArgument] { return tipsArgument; });
}

void TPictureMenu::ShowTexts(QAction &action, const MenuItemTexts &texts,
                             const std::function<QString()> &tipsArgument)
{
    action.setText(UiText(*texts.text));
    const QString tip = tipsArgument ? UiText(*texts.tip, {tipsArgument()}) : UiText(*texts.tip);
    action.setToolTip(tip);
    action.setStatusTip(tip);
}

bool TPictureMenu::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == &window_ && event->type() == QEvent::LanguageChange) {
        Menu->setAccessibleName(UiText(UserTextFor("menu.name")));
        for (const Item &item : items_)
            ShowTexts(*item.action, item.texts, item.tipsArgument);
        CheckShownLanguage();
    }
    return QObject::eventFilter(watched, event);
}

QAction *TPictureMenu::AddAction(const MenuItemTexts &texts, std::function<void()> handler,
                                 std::function<QString()> tipsArgument)
{
    auto *action = new QAction(&window_);
    ShowTexts(*action, texts, tipsArgument);
    items_.push_back({action, texts, std::move(tipsArgument)});
    if (texts.keys)
        action->setShortcuts(UiKeys(*texts.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    window_.addAction(action);  // its key works wherever the window is active
    window_.Image1->addAction(action);  // the picture's accessible actions
    Menu->addAction(action);
    return action;
}

void TPictureMenu::PopUp()
{
    Menu->popup(window_.Image1->mapToGlobal(QPoint(0, 0)));
}

void TPictureMenu::PopUpLanguages()
{
    LanguageMenu->popup(window_.Image1->mapToGlobal(QPoint(0, 0)));
}
