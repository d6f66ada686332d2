#include "ControlPanel.h"

#include <cstdlib>
#include <limits>

#include <QApplication>
#include <QFocusEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "accessibility.h"
#include "design_font.h"
#include "explanation_painting.h"
#include "frame_on_screen.h"
#include "handler_guard.h"
#include "picture_print.h"
#include "print_caption.h"
#include "scene_design.h"
#include "timer_alarm.h"
#include "ui_text.h"

namespace {

// The panel's and the drawing window's widgets as the session's view.
class PanelWindowView : public PanelView {
public:
    explicit PanelWindowView(TControl_Panel &panel) : panel_(panel) {}

    std::string ControlText(PanelControl control) const override
    {
        if (control == PanelControl::StaticText3)
            return panel_.StaticText3->text().toStdString();
        return Field(control)->text().toStdString();
    }
    void SetControlText(PanelControl control, const std::string &text) override
    {
        if (control == PanelControl::StaticText3) {
            panel_.StaticText3->setText(QString::fromStdString(text));
            panel_.FitToCaptions();
            return;
        }
        Field(control)->setText(QString::fromStdString(text));
    }
    void ShowChangedArea(const PixelRect &area) override { panel_.Draw2D->ShowChangedArea(area); }
    void ShowChangedOverlay(const PixelRect &area) override
    {
        panel_.Draw2D->ShowChangedOverlay(area);
    }
    int AnglesReadoutReach(const std::string &readout) const override
    {
        return ReadoutReach(readout);
    }
    // Shaping and painting a new readout each 20 ms frame costs more than
    // the frame, and changes faster than anyone reads.
    int AnglesReadoutPeriodMs() const override { return kReadoutReadingMs; }
    void DescribePicture(const std::string &text) override
    {
        panel_.Draw2D->Image1->setAccessibleDescription(QString::fromStdString(text));
    }
    std::unique_ptr<RecordingSink> ChooseRecordingFile() override
    {
        return panel_.Recording->ChooseFile();
    }
    void ShowRollControl(bool rolling, bool paused) override
    {
        if (panel_.PictureMenu)
            panel_.PictureMenu->ShowRollControl(rolling, paused);
    }
    // The explanations' items checked as the session has them.
    void ShowFunctions(const TraceAndRecording &state) override
    {
        if (!panel_.PictureMenu)
            return;
        panel_.PictureMenu->AnglesAction->setChecked(state.anglesShown);
        panel_.PictureMenu->CurvesAction->setChecked(state.curvesColoured);
    }

private:
    QLineEdit *Field(PanelControl control) const
    {
        switch (control) {
        case PanelControl::EditX1: return panel_.EditX1;
        case PanelControl::EditX2: return panel_.EditX2;
        case PanelControl::EditY1: return panel_.EditY1;
        case PanelControl::EditY2: return panel_.EditY2;
        case PanelControl::EditR0: return panel_.EditR0;
        case PanelControl::EditR: return panel_.EditR;
        case PanelControl::StaticText3: break;
        }
        return nullptr;
    }

    TControl_Panel &panel_;
};

// The toolkit's message loop and the panel's handler guard.
class HandlerGuardPump : public MessagePump {
public:
    bool RunHandler(const std::function<void()> &handler) override { return ::RunHandler(handler); }
    void HandleMessagesInHandler() override { ::HandleMessagesInHandler(); }
};

}  // namespace

TStaticText::TStaticText(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(DesignFont(15));
}

bool TStaticText::Clickable() const
{
    return isSignalConnected(QMetaMethod::fromSignal(&TStaticText::clicked));
}

void TStaticText::Click()
{
    emit clicked();
}

void TStaticText::SetShortcut(const QKeySequence &keys)
{
    if (!shortcut_) {
        shortcut_ = new QShortcut(this);
        shortcut_->setContext(Qt::WindowShortcut);
        connect(shortcut_, &QShortcut::activated, this, &TStaticText::Click);
    }
    shortcut_->setKey(keys);
}

QKeySequence TStaticText::Shortcut() const
{
    return shortcut_ ? shortcut_->key() : QKeySequence();
}

void TStaticText::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TControl_Panel::TControl_Panel(std::unique_ptr<Alarm> alarm)
{
    InstallAccessibleInterfaces();
    setFont(DesignFont(10));
    move(kPanelPosition.x, kPanelPosition.y);
    resize(kPanelClientWidth, kPanelClientHeight);
    // The drawing window first: the panel's text widgets load fonts, which
    // takes longer than showing the whole picture.
    SetDrawCaption();
    Draw2D->AwaitFirstPaint(250);
    KeepOnScreen(*Draw2D);
    KeepOnScreen(*this);
    CreateControls();
    ShowCaptions();
    // A panel grown for its language's captions: the drawing window keeps
    // as clear of it as designed.
    if (width() != kPanelClientWidth) {
        drawingShift_ = width() - kPanelClientWidth;
        PlaceDrawingWindow();
        KeepOnScreen(*Draw2D);
    }
    SetTabOrder();

    // The pacing timer runs from here on, as a schedule: Timer1 wakes the
    // program only for the ticks that animations wait for.
    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TControl_Panel::Timer1Timer);
    alarm_ = alarm ? std::move(alarm) : std::make_unique<TimerAlarm>(*Timer1);
    view_ = std::make_unique<PanelWindowView>(*this);
    pump_ = std::make_unique<HandlerGuardPump>();
    session_ = std::make_unique<PanelSession>(*view_, *pump_, *alarm_, Scene, *Draw2D, Draw2D->Trace,
                                              Recording->Recorder(), TrackBar1->value());
    connect(TrackBar1, &QSlider::valueChanged, this,
            [this](int position) { session_->TrackBarMoved(position); });
    TellSessionOfFunctions();
    TakeCommandsFromPicture();
    TakePrintPanelAndHelpFromPicture();
    Draw2D->SetAngles(&session_->Angles());
}

TControl_Panel::~TControl_Panel()
{
    delete Draw2D;
    PictureMenu = nullptr;  // the drawing window's child
}

void TControl_Panel::CreateControls()
{
    // Each control at its designed place; the captions come from
    // ShowCaptions, which places them again for their language.
    auto button = [this](const UserText &caption, int x, int y, int width) {
        auto *b = new QPushButton(this);
        b->setGeometry(x, y, width, 27);
        b->setAutoDefault(true);  // Return and Enter press it, as Space does
        captioned_.push_back({b, CaptionedControl::Kind::Button, b->geometry(), {&caption}});
        captions_.push_back({b, &caption});
        return b;
    };
    auto edit = [this](const QString &text, int x, int y, int width) {
        auto *e = new QLineEdit(text, this);
        e->setGeometry(x, y, width, 21);
        // The toolkit's default maximum would cut a long number silently.
        e->setMaxLength(std::numeric_limits<int>::max());
        // Numbers read left to right in every language.
        e->setLayoutDirection(Qt::LeftToRight);
        captioned_.push_back({e, CaptionedControl::Kind::Plain, e->geometry(), {}});
        return e;
    };
    // The side's caption is the session's, as the side changes: the panel
    // sets it only at the start.
    enum class Caption { Panels, Sessions };
    auto label = [this](const UserText &caption, int x, int y, Caption whose = Caption::Panels) {
        auto *l = new TStaticText(UiText(caption), this);
        l->move(x, y);
        l->adjustSize();
        captioned_.push_back({l, CaptionedControl::Kind::Label, l->geometry(), {&caption}});
        if (whose == Caption::Panels)
            captions_.push_back({l, &caption});
        return l;
    };

    Button2 = button(UserTextFor("panel.setting"), 7, 13, 60);
    Start_Button = button(UserTextFor("panel.start"), 78, 13, 59);
    Button1 = button(UserTextFor("panel.exit"), 150, 13, 59);
    StaticText5 = label(UserTextFor("panel.scale"), 46, 46);
    StaticText2 = label(UserTextFor("panel.x"), 20, 72);
    EditX1 = edit(QString::fromLatin1(kStartupTexts.x1), 39, 72, 40);
    EditX2 = edit(QString::fromLatin1(kStartupTexts.x2), 91, 72, 40);
    StaticText7 = label(UserTextFor("panel.y"), 20, 98);
    EditY1 = edit(QString::fromLatin1(kStartupTexts.y1), 39, 98, 40);
    EditY2 = edit(QString::fromLatin1(kStartupTexts.y2), 91, 98, 40);
    EditY2->setEnabled(false);
    StaticText1 = label(UserTextFor("panel.course"), 23, 130);
    StaticText3 = label(UserTextFor("panel.side.inside"), 77, 130, Caption::Sessions);
    captioned_.back().captions.push_back(&UserTextFor("panel.side.outside"));
    StaticText4 = label(UserTextFor("panel.fixed_radius"), 13, 156);
    EditR0 = edit(QString::fromLatin1(kStartupTexts.fixedRadius), 39, 156, 42);
    StaticText6 = label(UserTextFor("panel.wheel_radius"), 90, 156);
    EditR = edit(QString::fromLatin1(kStartupTexts.wheelRadius), 109, 156, 36);
    StaticText9 = label(UserTextFor("panel.speed"), 153, 60);
    StaticText10 = label(UserTextFor("panel.speed.max"), 194, 80);
    StaticText13 = label(UserTextFor("panel.speed.min"), 198, 165);

    // 1 at the top ("max"), 10 at the bottom ("min"); Down and PageDown
    // move toward 10.
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setGeometry(153, 78, 45, 118);
    captioned_.push_back({TrackBar1, CaptionedControl::Kind::Plain, TrackBar1->geometry(), {}});
    TrackBar1->setRange(kSpeedFirstPosition, kSpeedLastPosition);
    TrackBar1->setValue(kSpeedFirstPosition);
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(kSpeedPageStep);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFocusPolicy(Qt::StrongFocus);

    StaticText3->SetShortcut(SideSwitchShortcut());
    MakeDisabledTextReadable(*EditY2);

    connect(Button2, &QPushButton::clicked, this, &TControl_Panel::CircleDraw);
    connect(Start_Button, &QPushButton::clicked, this, &TControl_Panel::Roll);
    connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Exit);
    connect(StaticText3, &TStaticText::clicked, this, &TControl_Panel::SetUvnitr);
    for (QObject *control : std::initializer_list<QObject *>{
             EditX1, EditX2, EditY1, Button1, Button2, Start_Button, TrackBar1})
        control->installEventFilter(this);
}

void TControl_Panel::ShowCaptions()
{
    setWindowTitle(UiText(UserTextFor("window.panel.caption")));
    for (const auto &[control, caption] : captions_) {
        if (auto *button = qobject_cast<QPushButton *>(control))
            button->setText(UiText(*caption));
        else if (auto *label = qobject_cast<QLabel *>(control))
            label->setText(UiText(*caption));
    }
    NameForScreenReaders();
    AddToolTips(*this);
    FitToCaptions();
}

void TControl_Panel::FitToCaptions()
{
    PlaceForCaptions(*this, captioned_, kPanelClientWidth, kPanelClientHeight);
    KeepDrawingWindowBeside();
}

void TControl_Panel::KeepDrawingWindowBeside()
{
    // A panel grown for its captions moves the drawing window right by as
    // much, where that still stands where the panel's width put it.
    const int shift = width() - kPanelClientWidth;
    if (shift == drawingShift_ || !Draw2D || !Draw2D->windowHandle())
        return;
    const QPoint frame = Draw2D->frameGeometry().topLeft();
    if (frame.x() == kDrawingFramePosition.x + drawingShift_)
        Draw2D->windowHandle()->setFramePosition(QPoint(frame.x() + shift - drawingShift_, frame.y()));
    drawingShift_ = shift;
}

void TControl_Panel::changeEvent(QEvent *event)
{
    // The user picked another language: every text again, in it.
    if (event->type() == QEvent::LanguageChange && session_) {
        ShowCaptions();
        RenameDrawingWindow();
        session_->LanguageChanged();
    } else if (event->type() == QEvent::LayoutDirectionChange) {
        FitToCaptions();
    }
    QWidget::changeEvent(event);
}

void TControl_Panel::NameForScreenReaders()
{
    // The labels announce their own text; the fields say what they hold.
    const std::pair<QWidget *, QString> names[] = {
        {EditX1, UiText(UserTextFor("panel.x1.name"))},
        {EditX2, UiText(UserTextFor("panel.x2.name"))},
        {EditY1, UiText(UserTextFor("panel.y1.name"))},
        {EditY2, UiText(UserTextFor("panel.y2.name"))},
        {EditR0, UiText(UserTextFor("panel.fixed_radius.name"))},
        {EditR, UiText(UserTextFor("panel.wheel_radius.name"))},
        {TrackBar1, UiText(UserTextFor("panel.speed.name"))},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(name);
}

void TControl_Panel::SetTabOrder()
{
    QWidget *const order[] = {Start_Button, Button1, EditX1, EditX2, EditY1,
                              EditR, Button2, EditR0, TrackBar1};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        setTabOrder(order[i], order[i + 1]);
    Start_Button->setFocus();
}

void TControl_Panel::SetDrawCaption()
{
    SetStartupSide();
    CreateDrawingWindow();
    PlaceDrawingWindow();
    SizeDrawingWindow();
    RenameDrawingWindow();
    // Closing or minimising the drawing window concerns the whole program.
    Draw2D->installEventFilter(this);
    // The full screen covered the panel: it comes back over the drawing
    // window, which keeps the keyboard.
    connect(Draw2D, &TDraw2D::FullScreenChanged, this, [this](bool fullScreen) {
        if (!fullScreen && isVisible())
            raise();
    });
    OfferPictureFunctions();
}

void TControl_Panel::SetStartupSide()
{
    Scene.Inside = kInsideAtStartup;
}

void TControl_Panel::CreateDrawingWindow()
{
    Draw2D = new TDraw2D();
}

void TControl_Panel::OfferPictureFunctions()
{
    // Their commands fault into the error box too.
    Recording = new TRollRecording(*Draw2D);
    PictureMenu = new TPictureMenu(*Draw2D, *Recording, RunHandler);
}

void TControl_Panel::PlaceDrawingWindow()
{
    // The window is already shown: place its frame, not its client area,
    // whatever frame the window manager gives it.
    Draw2D->windowHandle()->setFramePosition(
        QPoint(kDrawingFramePosition.x + drawingShift_, kDrawingFramePosition.y));
}

void TControl_Panel::SizeDrawingWindow()
{
    // Two resizes, as the start-up is designed: the client width first, then the height.
    Draw2D->resize(kImageWidth, Draw2D->height());
    Draw2D->resize(kImageWidth, kImageHeight);
    Draw2D->SetImageSize(kImageWidth, kImageHeight);
}

void TControl_Panel::RenameDrawingWindow()
{
    Draw2D->setWindowTitle(UiText(UserTextFor("window.drawing.caption")));
}

PanelTexts TControl_Panel::Texts() const
{
    return session_->Texts();
}

void TControl_Panel::CircleDraw()
{
    session_->CircleDraw();
}

void TControl_Panel::Roll()
{
    session_->Roll();
}

void TControl_Panel::RollUntilClosed()
{
    session_->RollUntilClosed();
}

void TControl_Panel::TakeCommandsFromPicture()
{
    connect(PictureMenu, &TPictureMenu::SettingAsked, this, &TControl_Panel::CircleDraw);
    connect(PictureMenu, &TPictureMenu::StartAsked, this, &TControl_Panel::Roll);
    connect(PictureMenu, &TPictureMenu::RollUntilClosedAsked, this,
            &TControl_Panel::RollUntilClosed);
    connect(PictureMenu, &TPictureMenu::RecordingAsked, this,
            [this](bool asked) { session_->SetRecordingAsked(asked); });
    // The roll's control.
    connect(PictureMenu, &TPictureMenu::StopAsked, this, [this] { session_->StopRolls(); });
    connect(PictureMenu, &TPictureMenu::PauseAsked, this, [this] { session_->TogglePause(); });
    connect(PictureMenu, &TPictureMenu::StepAsked, this, [this](bool forward) {
        session_->StepFrame(forward ? FrameStep::Forward : FrameStep::Back);
    });
    connect(PictureMenu, &TPictureMenu::AnglesAsked, this,
            [this](bool shown) { session_->SetAnglesShown(shown); });
    connect(PictureMenu, &TPictureMenu::CurvesColouredAsked, this,
            [this](bool coloured) { session_->SetCurvesColoured(coloured); });
}

void TControl_Panel::TakePrintPanelAndHelpFromPicture()
{
    connect(PictureMenu, &TPictureMenu::PrintAsked, this, [this] {
        ::RunHandler([this] {
            PrintPicture(*Draw2D,
                         QString::fromStdString(PrintCaption(Scene, Draw2D->TracedPointDistance())));
        });
    });
    connect(PictureMenu, &TPictureMenu::PanelAsked, this, [this] {
        show();
        raise();
        activateWindow();
    });
    for (const QKeySequence &keys : UiKeys(UserTextFor("menu.help.key")))
        connect(new QShortcut(keys, this), &QShortcut::activated, PictureMenu->HelpAction,
                &QAction::trigger);
}

void TControl_Panel::showEvent(QShowEvent *event)
{
    OfferPanelBackWhileClosed();
    QWidget::showEvent(event);
}

void TControl_Panel::hideEvent(QHideEvent *event)
{
    OfferPanelBackWhileClosed();
    QWidget::hideEvent(event);
}

void TControl_Panel::OfferPanelBackWhileClosed()
{
    // Minimised, the panel stays visible to the toolkit: not closed.
    if (PictureMenu)
        PictureMenu->ShowPanelAction->setVisible(!isVisible());
}

void TControl_Panel::TellSessionOfFunctions()
{
    connect(Draw2D, &TDraw2D::TraceShownChanged, this,
            [this](bool shown) { session_->SetTraceShown(shown); });
    connect(Draw2D, &TDraw2D::TracedPointChanged, this,
            [this](double distance) { session_->SetTracedPointDistance(distance); });
    connect(Draw2D, &TDraw2D::SmoothViewChanged, this,
            [this](bool smooth) { session_->SetSmoothView(smooth); });
    connect(Recording, &TRollRecording::StateChanged, this,
            [this] { session_->RecordingChanged(); });
}

void TControl_Panel::Exit()
{
    session_->Exit();
    Draw2D->hide();
    RequestExit();
}

bool TControl_Panel::SetY2()
{
    const QSize client = Draw2D->DesignClientSize();
    return session_->SetY2(client.width(), client.height());
}

void TControl_Panel::SetUvnitr()
{
    session_->SetUvnitr();
}

void TControl_Panel::Timer1Timer()
{
    session_->Timer1Timer();
}

bool TControl_Panel::IsViewportField(const QObject *object) const
{
    return object == EditX1 || object == EditX2 || object == EditY1;
}

bool TControl_Panel::LeavesForOwnControl(QEvent *event) const
{
    // Switching windows (or a box opening) takes the focus with
    // ActiveWindowFocusReason; that is no move to another control.
    const auto reason = static_cast<QFocusEvent *>(event)->reason();
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return false;
    const QWidget *next = QApplication::focusWidget();
    return next != nullptr && next->window() == this;
}

void TControl_Panel::FollowMainWindowState()
{
    // The drawing window is the main window: minimising it minimises the
    // whole program, restoring it brings the panel back.
    if (Draw2D->isMinimized()) {
        if (isVisible() && !isMinimized()) {
            minimisedWithMainWindow_ = true;
            showMinimized();
        }
    } else if (minimisedWithMainWindow_) {
        minimisedWithMainWindow_ = false;
        showNormal();
    }
}

void TControl_Panel::KeepOnScreen(QWidget &window)
{
    // Where the designed place fits the screen it stays; a smaller screen
    // gets the window's frame moved into its available area, size unchanged.
    // On a scaled screen the frame's margins are whole device pixels, which
    // the toolkit rounds down to logical ones: allow for one more.
    const int rounding = window.devicePixelRatioF() > 1 ? 1 : 0;
    KeepFrameOnScreen(window, window.frameGeometry().size() + QSize(rounding, rounding));
}

bool TControl_Panel::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Draw2D) {
        if (event->type() == QEvent::Close) {
            // Closing the main window ends the program, once no command runs.
            event->ignore();
            RequestQuit();
            return true;
        }
        if (event->type() == QEvent::WindowStateChange)
            FollowMainWindowState();
    } else if (event->type() == QEvent::FocusOut && IsViewportField(watched)
               && LeavesForOwnControl(event)) {
        const bool byMouse = static_cast<QFocusEvent *>(event)->reason() == Qt::MouseFocusReason;
        if (!SetY2() && byMouse) {
            // The press that moved the focus is delivered right after this,
            // but its release went to the error box: drop the press, or the
            // button would stay down.  A later press is a new one.
            dropPress_ = true;
            QTimer::singleShot(0, this, [this] { dropPress_ = false; });
        }
    } else if (event->type() == QEvent::MouseButtonPress && dropPress_) {
        dropPress_ = false;
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
