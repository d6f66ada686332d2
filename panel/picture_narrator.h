// Keeps the picture's accessible description in step with what is drawn:
// the still picture, a roll's frames (paced, picture_description.h's
// RollNarration), what the roll ends with, and the drawing window's
// functions said after it.  The text goes to the front-end's view.
#pragma once

#include <functional>
#include <string>

#include "panel_commands.h"
#include "panel_view.h"
#include "picture_description.h"

class PictureNarrator : public RollObserver {
public:
    // A description, made when it is said (in the language then).
    using Description = std::function<std::string()>;

    PictureNarrator(PanelView &view, const TSceneState &scene);

    void SettingDrawn(const TDraw2DSurface &draw);
    void FrameShown(int frame, int frames) override;
    // The animation is over: the picture is back as it was; note, when
    // given, is said after the frames rolled.
    void RollEnded(const Description &note = {});
    // The trace, the recording, the traced point or the view changed.
    void FunctionsChanged(const TraceAndRecording &state);
    // The language changed: the description said again, made anew in it.
    void SayAgain();

private:
    void Say(Description description);

    PanelView &view_;
    const TSceneState &scene_;
    // Each made when said, and again when the language changes.
    Description stillPicture_;  // what the picture shows when nothing rolls
    Description said_;          // the last description, without the functions
    TraceAndRecording functions_;
    RollNarration narration_;
    int framesOfRoll_ = 0;
};
