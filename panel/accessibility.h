// The panel for everyone: what assistive technology and the keyboard get
// beyond the designed windows, and the texts a screen reader gives.
#pragma once

#include <string>

#include <QKeySequence>
#include <QWidget>

#include "panel_commands.h"
#include "picture_description.h"

class TControl_Panel;

// Makes the program's own widgets known to assistive technology: the static
// texts that report clicks offer a press action, the picture is an image
// whose actions are the functions it carries (QWidget::actions) and its
// context menu.
// Installed once; later calls do nothing.
void InstallAccessibleInterfaces();

// The key that switches the side the wheel rolls on, anywhere in the panel.
QKeySequence SideSwitchShortcut();

// A tooltip for every control: what it does, its unit or range.
void AddToolTips(TControl_Panel &panel);

// Disabled text darkened to a contrast well above 4.5:1 against the
// field's disabled background, which stays greyed.
void MakeDisabledTextReadable(QWidget &field);

// Keeps the picture's accessible description in step with what is drawn.
class PictureNarrator : public RollObserver {
public:
    PictureNarrator(QWidget &picture, const TSceneState &scene);

    void SettingDrawn(const TDraw2DSurface &draw);
    void FrameShown(int frame, int frames) override;
    // The animation is over: the picture is back as it was; note, when not
    // empty, is said after the frames rolled.
    void RollEnded(const std::string &note = {});
    // The trace or a recording was switched on or off.
    void TraceOrRecordingChanged(const TraceAndRecording &state);

private:
    void Say(const std::string &text);

    QWidget &picture_;
    const TSceneState &scene_;
    std::string stillPicture_;  // what the picture shows when nothing rolls
    std::string said_;          // the last description, without the trace and recording
    TraceAndRecording traceAndRecording_;
    RollNarration narration_;
    int framesOfRoll_ = 0;
};
