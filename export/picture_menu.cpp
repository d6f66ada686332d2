#include "picture_menu.h"

#include <QShortcut>

#include "picture_commands.h"
#include "picture_formats.h"
#include "traced_point_dialog.h"

TPictureMenu::TPictureMenu(TDraw2D &window, TRollRecording &recording, HandlerRunner runHandler)
    : QObject(&window), window_(window), runHandler_(std::move(runHandler))
{
    Menu = new QMenu(&window);
    Menu->setToolTipsVisible(true);
    Menu->setAccessibleName(QStringLiteral("Picture functions"));

    TraceAction = AddAction(QStringLiteral("Trace the rim point"), Qt::Key_T,
                            QStringLiteral("Each roll leaves the path of the rim point in black "
                                           "over the picture, until the next Setting"),
                            [this] { window_.SetTraceShown(TraceAction->isChecked()); });
    TraceAction->setCheckable(true);
    Menu->addSeparator();
    SaveAction = AddAction(QStringLiteral("Save the picture..."), QKeySequence::Save,
                           QStringLiteral("Writes the picture as shown to %1")
                               .arg(SavedPictureFormatsInWords()),
                           [this] { runHandler_([this] { SavePicture(window_); }); });
    CopyAction = AddAction(QStringLiteral("Copy the picture"), QKeySequence::Copy,
                           QStringLiteral("Puts the picture as shown on the clipboard"),
                           [this] { runHandler_([this] { CopyPicture(window_); }); });
    RecordAction = AddAction(QStringLiteral("Record the next roll..."), Qt::CTRL | Qt::Key_R,
                             QStringLiteral("Writes every frame of the next Start, as shown, to "
                                            "an animated GIF"),
                             [this, &recording] { recording.SetAsked(RecordAction->isChecked()); });
    RecordAction->setCheckable(true);
    Menu->addSeparator();
    LargerAction = AddAction(QStringLiteral("Larger view"), QKeySequence::ZoomIn,
                             QStringLiteral("Shows each picture pixel as a larger block, up to "
                                            "four times"),
                             [this] { window_.StepViewScale(1); });
    // Ctrl+= as well: on most keyboards plus needs Shift.
    LargerAction->setShortcuts({QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    SmallerAction = AddAction(QStringLiteral("Smaller view"), QKeySequence::ZoomOut,
                              QStringLiteral("Shows each picture pixel as a smaller block"),
                              [this] { window_.StepViewScale(-1); });
    DesignedSizeAction = AddAction(QStringLiteral("Designed size"), Qt::CTRL | Qt::Key_0,
                                   QStringLiteral("Shows the picture at its own 500 x 500 pixels"),
                                   [this] { window_.SetViewScale(1); });
    FullScreenAction = AddAction(QStringLiteral("Full screen"), Qt::Key_F11,
                                 QStringLiteral("Fills the screen with the picture as large as it "
                                                "fits; Esc leaves"),
                                 [this] { window_.SetFullScreen(FullScreenAction->isChecked()); });
    FullScreenAction->setCheckable(true);
    ProjectorAction = AddAction(QStringLiteral("Projector view"), Qt::Key_P,
                                QStringLiteral("Draws the picture smooth from its figures with "
                                               "wide lines, one step larger than the whole "
                                               "blocks and filling the full screen's height"),
                                [this] { window_.SetSmoothView(ProjectorAction->isChecked()); });
    ProjectorAction->setCheckable(true);
    Menu->addSeparator();
    SettingAction = AddAction(QStringLiteral("Setting"), Qt::Key_N,
                              QStringLiteral("Clears the picture and draws the fixed circle and "
                                             "the wheel at its start, as the panel's Setting"),
                              [this] { emit SettingAsked(); });
    StartAction = AddAction(QStringLiteral("Start"), Qt::Key_Space,
                            QStringLiteral("Rolls the wheel 100 R / r steps, as the panel's Start"),
                            [this] { emit StartAsked(); });
    ClosingRollAction = AddAction(QStringLiteral("Roll until the curve closes"),
                                  Qt::SHIFT | Qt::Key_Space,
                                  QStringLiteral("Rolls the wheel until the traced point is back "
                                                 "where it started: 100 lcm(R, r) steps"),
                                  [this] { emit RollUntilClosedAsked(); });
    TracedPointAction = AddAction(QStringLiteral("Traced point..."), QKeySequence(),
                                  QStringLiteral("Sets how far from the wheel's centre the traced "
                                                 "point is, from 0 to 2 radii"),
                                  [this] { AskTracedPoint(window_); });
    // Checked as the window stands, however it was switched.
    connect(&window, &TDraw2D::TraceShownChanged, TraceAction, &QAction::setChecked);
    connect(&recording, &TRollRecording::StateChanged, RecordAction,
            [this](TRollRecording::State state) {
                RecordAction->setChecked(state != TRollRecording::State::Off);
            });
    connect(&window, &TDraw2D::FullScreenChanged, FullScreenAction, &QAction::setChecked);
    connect(&window, &TDraw2D::SmoothViewChanged, ProjectorAction, &QAction::setChecked);

    auto *leave = new QShortcut(Qt::Key_Escape, &window);
    connect(leave, &QShortcut::activated, this, [this] {
        if (FullScreenAction->isChecked())
            FullScreenAction->trigger();
    });
    for (const QKeySequence &keys : {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)})
        connect(new QShortcut(keys, &window), &QShortcut::activated, this, &TPictureMenu::PopUp);
    window.Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window.Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { Menu->popup(window_.Image1->mapToGlobal(at)); });
}

QAction *TPictureMenu::AddAction(const QString &text, const QKeySequence &keys, const QString &tip,
                                 std::function<void()> handler)
{
    auto *action = new QAction(text, &window_);
    action->setShortcut(keys);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setToolTip(tip);
    action->setStatusTip(tip);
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
