/*
 * Builds the drawing window's menu and keeps its ticks and texts in step with the window, the
 * recording and the language. The constructor makes the actions in menu order through AddAction,
 * which records them in items_ so that a language change can write their texts again. A triggered
 * action calls the window or a dialog, runs a command through runHandler_, or emits a signal for
 * the panel to answer. ShowRollControl stores rolling_ and paused_, which choose the pause item's
 * text and tell eventFilter whether Space belongs to the roll.
 */
#include "picture_menu.h"

#include <QActionGroup>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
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

    // The handler reads TraceAction when it is triggered, so it may name the member this call has
    // yet to assign. Qt flips a checkable action before it emits triggered, so isChecked() gives
    // the new state.
    TraceAction = AddAction(MenuItemTexts("menu.trace"),
                            [this] { window_.SetTraceShown(TraceAction->isChecked()); });
    TraceAction->setCheckable(true);
    Menu->addSeparator();
    // The formats come from a function, not a string, so that ShowTextsAgain gets them in the new
    // language.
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
    StopAction = AddAction(MenuItemTexts("menu.stop"), [this] { emit StopAsked(); });
    // One item whose text says what it does, Pause or Resume: a screen
    // reader and a pupil read the next action, not a state to work out.
    PauseAction = AddAction(MenuItemTexts("menu.pause"), [this] { emit PauseAsked(); });
    StepForwardAction = AddAction(MenuItemTexts("menu.step_forward"),
                                  [this] { emit StepAsked(true); });
    StepBackAction = AddAction(MenuItemTexts("menu.step_back"), [this] { emit StepAsked(false); });
    // Key events go first to the widget with the focus, so the filter sits on the two children as
    // well as the window.
    for (QObject *keys : {static_cast<QObject *>(&window), static_cast<QObject *>(window.Panel1),
                          static_cast<QObject *>(window.Image1)})
        keys->installEventFilter(this);  // also the window's LanguageChange
    // Explaining the motion.
    AnglesAction = AddAction(MenuItemTexts("menu.angles"),
                             [this] { emit AnglesAsked(AnglesAction->isChecked()); });
    AnglesAction->setCheckable(true);
    CurvesAction = AddAction(MenuItemTexts("menu.curves"),
                             [this] { emit CurvesColouredAsked(CurvesAction->isChecked()); });
    CurvesAction->setCheckable(true);
    TracedPointAction = AddAction(MenuItemTexts("menu.traced_point"),
                                  [this] { AskTracedPoint(window_); });
    OfferPrintPanelAndHelp();
    // Checked as the window stands, however it was switched.
    connect(&window, &TDraw2D::TraceShownChanged, TraceAction, &QAction::setChecked);
    // A state other than Off ticks the item. setChecked emits toggled but not triggered, so
    // following a state does not run the item's handler again.
    connect(&recording, &TRollRecording::StateChanged, RecordAction,
            [this](TRollRecording::State state) {
                RecordAction->setChecked(state != TRollRecording::State::Off);
            });
    connect(&window, &TDraw2D::FullScreenChanged, FullScreenAction, &QAction::setChecked);
    connect(&window, &TDraw2D::SmoothViewChanged, ProjectorAction, &QAction::setChecked);

    auto *leave = new QShortcut(UiKeys(UserTextFor("menu.full_screen.leave_key")).front(), &window);
    // trigger() unticks the action first, so its handler calls SetFullScreen(false); outside full
    // screen the key does nothing here.
    connect(leave, &QShortcut::activated, this, [this] {
        if (FullScreenAction->isChecked())
            FullScreenAction->trigger();
    });
    for (const QKeySequence &keys : UiKeys(UserTextFor("menu.open.key")))
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, &TPictureMenu::PopUp);
    window.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window.Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Menu->popup(window_.Image1->mapToGlobal(at)); });
}

void TPictureMenu::AddLanguages()
{
    LanguageMenu = new QMenu(&window_);
    auto *group = new QActionGroup(LanguageMenu);
    for (const OfferedLanguage &language : OfferedLanguages()) {
        // These items bypass AddAction: they are absent from items_, so a language change leaves
        // their names as they are.
        QAction *item = LanguageMenu->addAction(language.name);
        item->setCheckable(true);
        item->setData(language.tag);
        group->addAction(item);
        // Switched once the menu has closed: the windows' texts change
        // under no open menu.
        connect(item, &QAction::triggered, this, [tag = language.tag] {
            // The queued call runs when control is back in the event loop. The tag is captured by
            // value and the call belongs to the application object, so it does not depend on this
            // menu.
            QMetaObject::invokeMethod(QCoreApplication::instance(), [tag] { ShowLanguage(tag); }, Qt::QueuedConnection);
        });
    }
    CheckShownLanguage();
    // The submenu opens from the item itself; the handler serves the key, which triggers the
    // action without the menu being open.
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
    // An empty function means a tip without an argument; otherwise the argument is worked out on
    // each call, in the language then shown.
    const QString tip = tipsArgument ? UiText(*texts.tip, {tipsArgument()}) : UiText(*texts.tip);
    action.setToolTip(tip);
    action.setStatusTip(tip);
}

void TPictureMenu::ShowTextsAgain()
{
    Menu->setAccessibleName(UiText(UserTextFor("menu.name")));
    for (const Item &item : items_)
        ShowTexts(*item.action, item.texts, item.tipsArgument);
    // Has to follow the loop, which gives the pause item its Pause text even when the roll is
    // paused.
    ShowRollControl(rolling_, paused_);  // the pause item, Pause or Resume
    CheckShownLanguage();
    if (Help->isVisible())
        Help->Retranslate();
}

QAction *TPictureMenu::AddAction(const MenuItemTexts &texts, std::function<void()> handler,
                                 std::function<QString()> tipsArgument)
{
    auto *action = new QAction(&window_);
    ShowTexts(*action, texts, tipsArgument);
    // The function is moved away here, so ShowTexts has to use it first. Without this entry the
    // item would keep its old language.
    items_.push_back({action, texts, std::move(tipsArgument)});
    if (texts.keys)
        action->setShortcuts(UiKeys(*texts.keys));
    action->setShortcutContext(Qt::WindowShortcut);
    // The checked argument of triggered is dropped, which is why the checkable items' handlers ask
    // isChecked() themselves.
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { handler(); });
    window_.addAction(action);  // its key works wherever the window is active
    window_.Image1->addAction(action);  // the picture's accessible actions
    Menu->addAction(action);
    return action;
}

void TPictureMenu::OfferPrintPanelAndHelp()
{
    Menu->addSeparator();
    PrintAction = AddAction(MenuItemTexts("menu.print"), [this] { emit PrintAsked(); });
    ShowPanelAction = AddAction(MenuItemTexts("menu.show_panel"), [this] { emit PanelAsked(); });
    ShowPanelAction->setVisible(false);
    Help = new THelpWindow(*Menu, &window_);
    HelpAction = AddAction(MenuItemTexts("menu.help"), [this] { Help->Open(); });
}

void TPictureMenu::ShowRollControl(bool rolling, bool paused)
{
    // Kept because a language change has to write the pause text again and eventFilter has to know
    // whether a roll runs.
    rolling_ = rolling;
    paused_ = paused;
    PauseAction->setText(UiText(paused ? UserTextFor("menu.resume") : UserTextFor("menu.pause")));
}

bool TPictureMenu::eventFilter(QObject *watched, QEvent *event)
{
    // Tested for the window alone, since the filtered children get a LanguageChange too and would
    // repeat the work. The event is then passed on.
    if (watched == &window_ && event->type() == QEvent::LanguageChange)
        ShowTextsAgain();
    // The cast is valid only for key events, so both callers test the event type first. Space with
    // a modifier does not match, which leaves Shift+Space to its own shortcut.
    const auto space = [event] {
        const auto *key = static_cast<QKeyEvent *>(event);
        return key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier;
    };
    // Qt sends ShortcutOverride before it looks for a shortcut. Accepting it makes the same Space
    // come back as the KeyPress handled below; with no roll running it is passed on and stays
    // Start's shortcut.
    if (rolling_ && event->type() == QEvent::ShortcutOverride && space()) {
        event->accept();  // the key comes as a key press, not as Start's shortcut
        return true;
    }
    if (rolling_ && event->type() == QEvent::KeyPress && space()) {
        emit PauseAsked();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TPictureMenu::PopUp()
{
    Menu->popup(window_.Image1->mapToGlobal(QPoint(0, 0)));
}

void TPictureMenu::PopUpLanguages()
{
    LanguageMenu->popup(window_.Image1->mapToGlobal(QPoint(0, 0)));
}
