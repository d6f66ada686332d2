// What the drawing window offers beyond the designed program, all off at
// start-up: the rim point's trace, saving and copying the picture, recording
// a roll, a larger view and full screen, the panel's Setting and Start and
// a roll until the curve closes, the traced point, printing, the closed
// panel back and the help.  Each is an action with a key, listed in the
// picture's context menu (Menu or Shift+F10 opens it from the keyboard).
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include <QAction>
#include <QMenu>
#include <QObject>

#include "Graph2d_2005.h"
#include "handler_runner.h"
#include "help_window.h"
#include "roll_recording.h"
#include "user_texts.h"

// A menu item's entries in the table of user texts: its text (id), its tip
// (id.tip) and, when it has one, its key (id.key).
struct MenuItemTexts {
    consteval MenuItemTexts(std::string_view id)
        : text(&UserTextFor(id)), tip(&UserTextFor(id, ".tip")), keys(UserTextOrNone(id, ".key"))
    {
    }
    const UserText *text, *tip, *keys;
};

class TPictureMenu : public QObject {
    Q_OBJECT
public:
    // Saving and copying run through runHandler; the recording is asked of
    // the panel (RecordingAsked), its state read from recording.
    TPictureMenu(TDraw2D &window, TRollRecording &recording, HandlerRunner runHandler);

    QAction *TraceAction = nullptr;        // T, checkable
    QAction *SaveAction = nullptr;         // Ctrl+S
    QAction *CopyAction = nullptr;         // Ctrl+C
    QAction *RecordAction = nullptr;       // Ctrl+R, checkable
    QAction *LargerAction = nullptr;       // Ctrl++
    QAction *SmallerAction = nullptr;      // Ctrl+-
    QAction *DesignedSizeAction = nullptr; // Ctrl+0
    QAction *FullScreenAction = nullptr;   // F11, checkable; Esc leaves
    QAction *ProjectorAction = nullptr;    // P, checkable
    // The panel's commands, for presenting from the drawing window alone.
    QAction *SettingAction = nullptr;      // N
    QAction *StartAction = nullptr;        // Space
    QAction *ClosingRollAction = nullptr;  // Shift+Space
    // The roll's control.
    QAction *StopAction = nullptr;         // S
    QAction *PauseAction = nullptr;        // K, Pause; and Space while a roll runs
    QAction *StepForwardAction = nullptr;  // Right, .
    QAction *StepBackAction = nullptr;     // Left, ,
    // Explaining the motion, switched by the panel's session.
    QAction *AnglesAction = nullptr;       // A, checkable
    QAction *CurvesAction = nullptr;       // C, checkable
    QAction *TracedPointAction = nullptr;  // the traced point's distance, in a dialog
    QAction *LanguageAction = nullptr;     // L: the languages, each by its own name
    // Printing, the closed panel back and the help, last.
    QAction *PrintAction = nullptr;        // Ctrl+P, the system's print dialog
    QAction *ShowPanelAction = nullptr;    // shown only while the panel is closed
    QAction *HelpAction = nullptr;         // F1
    THelpWindow *Help = nullptr;
    QMenu *Menu = nullptr;
    QMenu *LanguageMenu = nullptr;         // the one shown checked

    // Opens the context menu at the picture's top-left corner.
    void PopUp();
    // A roll runs or not, paused or not: the pause item says what it does,
    // and Space pauses and resumes while a roll runs.
    void ShowRollControl(bool rolling, bool paused);
    // Opens the languages' menu there.
    void PopUpLanguages();

signals:
    // Asked for the panel's commands, which the panel runs in its handler
    // guard as its buttons do.
    void SettingAsked();
    void StartAsked();
    void RollUntilClosedAsked();
    // The recording of the next roll asked for (on) or taken back (off).
    void RecordingAsked(bool asked);
    // The angles over the picture, and each roll's curve in its colour,
    // asked for (on) or taken back (off).
    void AnglesAsked(bool shown);
    void CurvesColouredAsked(bool coloured);
    // The picture printed, with the panel's caption; the closed panel back.
    void PrintAsked();
    void PanelAsked();
    // The roll's control, which the panel's session runs.
    void StopAsked();
    void PauseAsked();
    void StepAsked(bool forward);

protected:
    // The window's LanguageChange: every item's text again.  Space in the
    // drawing window while a roll runs pauses it, not Start.
    bool eventFilter(QObject *watched, QEvent *event) override;


private:
    // tipsArgument, when given, fills the tip's placeholder, in the
    // language shown.
    QAction *AddAction(const MenuItemTexts &texts, std::function<void()> handler,
                       std::function<QString()> tipsArgument = {});
    QAction *AddAction(const MenuItemTexts &texts, std::function<void()> handler,
                       const QString &tipsArgument);
    void ShowTexts(QAction &action, const MenuItemTexts &texts, const std::function<QString()> &tipsArgument);
    void AddLanguages();
    void CheckShownLanguage();
    // The menu's last items.
    void OfferPrintPanelAndHelp();
    // Every item's text, and the help's, in the language shown now.
    void ShowTextsAgain();

    // Each item with its texts, to show them again in another language.
    struct Item {
        QAction *action;
        MenuItemTexts texts;
        std::function<QString()> tipsArgument;
    };
    std::vector<Item> items_;
    TDraw2D &window_;
    HandlerRunner runHandler_;
    bool rolling_ = false;
    bool paused_ = false;
};
