#include "ControlPanel.h"

#include <QApplication>
#include <QFocusEvent>
#include <QMouseEvent>
#include <QWindow>
#include <QWindowStateChangeEvent>

#include "design_font.h"
#include "handler_guard.h"

namespace {

// Timer1 as the pacing timer: setting an interval restarts it.
class TimerOfPanel : public PacingTimer {
public:
    explicit TimerOfPanel(QTimer &timer) : timer_(timer) {}
    int Interval() const override { return timer_.interval(); }
    bool Restart(int milliseconds) override
    {
        timer_.start(milliseconds);
        return timer_.isActive();
    }
    bool Running() const override { return timer_.isActive(); }

private:
    QTimer &timer_;
};

// The wait handles the program's messages, sleeping while none is waiting.
class MessageLoopTicks : public TickSource {
public:
    explicit MessageLoopTicks(const PacingTimer &timer) : timer_(timer) {}
    void HandleMessages() override { HandleMessagesInHandler(); }
    bool TimerRunning() const override { return timer_.Running(); }

private:
    const PacingTimer &timer_;
};

}  // namespace

TStaticText::TStaticText(const QString &caption, QWidget *parent) : QLabel(caption, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setFont(DesignFont(15));
}

void TStaticText::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

TControl_Panel::TControl_Panel(std::unique_ptr<PacingTimer> pacingTimer)
{
    setWindowTitle(QStringLiteral("Control panel"));
    setFont(DesignFont(10));
    move(35, 43);
    resize(238, 208);
    // The drawing window first: the panel's text widgets load fonts, which
    // takes longer than showing the whole picture.
    SetDrawCaption();
    Draw2D->AwaitFirstPaint(250);
    CreateControls();
    SetTabOrder();

    Timer1 = new QTimer(this);
    Timer1->setTimerType(Qt::PreciseTimer);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TControl_Panel::Timer1Timer);
    Timer1->start();
    pacingTimer_ = pacingTimer ? std::move(pacingTimer) : std::make_unique<TimerOfPanel>(*Timer1);
    tickSource_ = std::make_unique<MessageLoopTicks>(*pacingTimer_);
}

TControl_Panel::~TControl_Panel()
{
    delete Draw2D;
}

void TControl_Panel::CreateControls()
{
    auto button = [this](const QString &caption, int x, int y, int width) {
        auto *b = new QPushButton(caption, this);
        b->setGeometry(x, y, width, 27);
        return b;
    };
    auto edit = [this](const QString &text, int x, int y, int width) {
        auto *e = new QLineEdit(text, this);
        e->setGeometry(x, y, width, 21);
        return e;
    };
    auto label = [this](const QString &caption, int x, int y) {
        auto *l = new TStaticText(caption, this);
        l->move(x, y);
        l->adjustSize();
        return l;
    };

    Button2 = button(QStringLiteral("Setting"), 7, 13, 60);
    Start_Button = button(QStringLiteral("Start"), 78, 13, 59);
    Button1 = button(QStringLiteral("Exit"), 150, 13, 59);
    StaticText5 = label(QStringLiteral("Scale"), 46, 46);
    StaticText2 = label(QStringLiteral("x"), 20, 72);
    EditX1 = edit(QStringLiteral("-6"), 39, 72, 40);
    EditX2 = edit(QStringLiteral("6"), 91, 72, 40);
    StaticText7 = label(QStringLiteral("y"), 20, 98);
    EditY1 = edit(QStringLiteral("-6"), 39, 98, 40);
    EditY2 = edit(QStringLiteral("6"), 91, 98, 40);
    EditY2->setEnabled(false);
    StaticText1 = label(QStringLiteral("Course"), 23, 130);
    StaticText3 = label(QStringLiteral("Circle in"), 77, 130);
    StaticText4 = label(QStringLiteral("R ="), 13, 156);
    EditR0 = edit(QStringLiteral("3"), 39, 156, 42);
    StaticText6 = label(QStringLiteral("r ="), 90, 156);
    EditR = edit(QStringLiteral("1"), 109, 156, 36);
    StaticText9 = label(QStringLiteral("Speed"), 153, 60);
    StaticText10 = label(QStringLiteral("max"), 194, 80);
    StaticText13 = label(QStringLiteral("min"), 198, 165);

    // 1 at the top ("max"), 10 at the bottom ("min"); Down and PageDown
    // move toward 10.
    TrackBar1 = new QSlider(Qt::Vertical, this);
    TrackBar1->setGeometry(153, 78, 45, 118);
    TrackBar1->setRange(1, 10);
    TrackBar1->setValue(1);
    TrackBar1->setInvertedAppearance(true);
    TrackBar1->setInvertedControls(true);
    TrackBar1->setSingleStep(1);
    TrackBar1->setPageStep(2);
    TrackBar1->setTickPosition(QSlider::TicksRight);
    TrackBar1->setTickInterval(1);
    TrackBar1->setFocusPolicy(Qt::StrongFocus);

    NameForScreenReaders();

    connect(Button2, &QPushButton::clicked, this, &TControl_Panel::CircleDraw);
    connect(Start_Button, &QPushButton::clicked, this, &TControl_Panel::Roll);
    connect(Button1, &QPushButton::clicked, this, &TControl_Panel::Exit);
    connect(StaticText3, &TStaticText::clicked, this, &TControl_Panel::SetUvnitr);
    for (QObject *control : std::initializer_list<QObject *>{
             EditX1, EditX2, EditY1, Button1, Button2, Start_Button, TrackBar1})
        control->installEventFilter(this);
}

void TControl_Panel::NameForScreenReaders()
{
    // The labels announce their own text; the fields say what they hold.
    const std::pair<QWidget *, const char *> names[] = {
        {EditX1, "x1, left edge"},
        {EditX2, "x2, right edge"},
        {EditY1, "y1, bottom edge"},
        {EditY2, "y2, top edge, derived for square pixels"},
        {EditR0, "R, fixed circle radius"},
        {EditR, "r, wheel radius"},
        {TrackBar1, "Speed, from max at the top to min at the bottom"},
    };
    for (const auto &[control, name] : names)
        control->setAccessibleName(QString::fromLatin1(name));
    setAccessibleName(QStringLiteral("Control panel"));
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
    Scene.Inside = true;
    Draw2D = new TDraw2D();
    // The window is already shown: place its frame, not its client area,
    // whatever frame the window manager gives it.
    Draw2D->windowHandle()->setFramePosition(QPoint(280, 40));
    Draw2D->resize(500, Draw2D->height());
    Draw2D->resize(500, 500);
    Draw2D->SetImageSize(500, 500);
    Draw2D->setWindowTitle(QStringLiteral("Vantrel"));
    Draw2D->installEventFilter(this);
}

PanelTexts TControl_Panel::Texts() const
{
    return {EditX1->text().toStdString(), EditX2->text().toStdString(),
            EditY1->text().toStdString(), EditY2->text().toStdString(),
            EditR0->text().toStdString(), EditR->text().toStdString()};
}

void TControl_Panel::CircleDraw()
{
    RunHandler([this] { ::CircleDraw(Scene, *Draw2D, Texts()); });
}

void TControl_Panel::Roll()
{
    RunHandler([this] { ::Roll(Scene, *Draw2D, Texts(), *tickSource_); });
}

void TControl_Panel::Exit()
{
    Draw2D->hide();
    RequestExit();
}

bool TControl_Panel::SetY2()
{
    return RunHandler([this] {
        const std::string text = ::SetY2(*Draw2D, Texts(), Draw2D->width(), Draw2D->height());
        EditY2->setText(QString::fromStdString(text));
    });
}

void TControl_Panel::SetUvnitr()
{
    RunHandler([this] {
        Scene.Inside = !Scene.Inside;
        StaticText3->setText(Scene.Inside ? QStringLiteral("Circle in")
                                          : QStringLiteral("Circle out"));
        StaticText3->adjustSize();
    });
}

void TControl_Panel::Timer1Timer()
{
    RunHandler([this] { ::Timer1Timer(Scene, *pacingTimer_, TrackBar1->value()); });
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
