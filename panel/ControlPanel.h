// The control panel: the world window, the radii, the side, the speed, and
// the three commands.  It creates the drawing window while it is created.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QSlider>
#include <QTimer>
#include <QWidget>

#include "Graph2d_2005.h"
#include "caption_layout.h"
#include "pacing.h"
#include "panel_commands.h"
#include "panel_session.h"
#include "panel_view.h"
#include "picture_menu.h"
#include "roll_recording.h"
#include "scene_state.h"

// A static text that reports clicks and never takes the focus.
class TStaticText : public QLabel {
    Q_OBJECT
public:
    TStaticText(const QString &caption, QWidget *parent);

    // Someone listens to its clicks.
    bool Clickable() const;
    // Reports a click, as a mouse click on it does.
    void Click();
    // A key that clicks it while its window is active; the focus stays put.
    void SetShortcut(const QKeySequence &keys);
    QKeySequence Shortcut() const;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QShortcut *shortcut_ = nullptr;
};

class TControl_Panel : public QWidget {
    Q_OBJECT
public:
    // alarm replaces Timer1 as the pacing alarm for tests; null uses Timer1.
    explicit TControl_Panel(std::unique_ptr<Alarm> alarm = nullptr);
    ~TControl_Panel() override;

    TDraw2D *Draw2D = nullptr;
    // The drawing window's functions, children of the window.
    TRollRecording *Recording = nullptr;
    TPictureMenu *PictureMenu = nullptr;
    TSceneState Scene;

    QPushButton *Button2 = nullptr;       // Setting
    QPushButton *Start_Button = nullptr;  // Start
    QPushButton *Button1 = nullptr;       // Exit
    QLineEdit *EditX1 = nullptr, *EditX2 = nullptr, *EditY1 = nullptr, *EditY2 = nullptr;
    QLineEdit *EditR0 = nullptr, *EditR = nullptr;
    TStaticText *StaticText1 = nullptr, *StaticText2 = nullptr, *StaticText3 = nullptr,
                *StaticText4 = nullptr, *StaticText5 = nullptr, *StaticText6 = nullptr,
                *StaticText7 = nullptr, *StaticText9 = nullptr, *StaticText10 = nullptr,
                *StaticText13 = nullptr;
    QSlider *TrackBar1 = nullptr;
    QTimer *Timer1 = nullptr;  // the pacing alarm, armed only while animations wait

    // When the pacing timer ticks.
    const TickSchedule &Pacing() const { return session_->Pacing(); }

    // The texts of the number fields as they stand now.
    PanelTexts Texts() const;

    // Places the controls for the captions of the language shown.
    void FitToCaptions();

public slots:
    // Setting: clears the picture, draws the fixed circle and the wheel.
    void CircleDraw();
    // Start: rolls the wheel by 100 R / r steps.
    void Roll();
    // Start until the curve closes: as many steps as the traced point needs
    // to come back, at most kClosingFramesBound.
    void RollUntilClosed();
    // Exit: completes a running recording, hides the drawing window and ends
    // the program.
    void Exit();
    // Leaving x1, x2 or y1: derives y2; false when it stopped with a fault.
    bool SetY2();
    // The direction label: the wheel rolls on the other side of the circle.
    void SetUvnitr();
    // The pacing timer's tick.
    void Timer1Timer();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    // The picture's menu offers the panel back while it is closed.
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void CreateControls();
    // Every caption, name and tooltip of the panel from the table, in the
    // language shown.
    void ShowCaptions();
    void SetTabOrder();
    void NameForScreenReaders();
    // Creates the drawing window while the panel is created: the steps below.
    void SetDrawCaption();
    void SetStartupSide();
    void CreateDrawingWindow();
    void PlaceDrawingWindow();
    void SizeDrawingWindow();
    void RenameDrawingWindow();
    void OfferPictureFunctions();
    bool IsViewportField(const QObject *object) const;
    bool LeavesForOwnControl(QEvent *event) const;
    void FollowMainWindowState();
    void KeepDrawingWindowBeside();
    // Moves a placed window's frame onto its screen if it does not fit.
    void KeepOnScreen(QWidget &window);
    // The session hears of the drawing window's functions and of the
    // recording as they change.
    void TellSessionOfFunctions();
    // The drawing window's keys and menu ask for Setting and the rolls.
    void TakeCommandsFromPicture();
    // The picture's menu prints with the panel's caption and brings the
    // closed panel back; the help's key works in the panel too.
    void TakePrintPanelAndHelpFromPicture();
    void OfferPanelBackWhileClosed();

    // The controls as designed, and the captions the panel sets.
    std::vector<CaptionedControl> captioned_;
    std::vector<std::pair<QWidget *, const UserText *>> captions_;
    int drawingShift_ = 0;  // how far the panel's growth moved the drawing window
    bool dropPress_ = false;  // leaving a field on a press faulted
    std::unique_ptr<Alarm> alarm_;
    bool minimisedWithMainWindow_ = false;
    std::unique_ptr<PanelView> view_;
    std::unique_ptr<MessagePump> pump_;
    std::unique_ptr<PanelSession> session_;
};
