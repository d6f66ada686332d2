// Keeps the picture's accessible description in step with what is drawn:
// the still picture, a roll's frames (paced, picture_description.h's
// RollNarration), what the roll ends with, and the drawing window's
// functions said after it.  The text goes to the front-end's view.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "panel_commands.h"
#include "panel_view.h"
#include "picture_description.h"

class PictureNarrator : public RollObserver {
public:
    // A description as it reads in the language shown now: worded again
    // when the user picks another.
    using Wording = std::function<std::string()>;

    PictureNarrator(PanelView &view, const TSceneState &scene);

    void SettingDrawn(const TDraw2DSurface &draw);
    void FrameShown(int frame, int frames) override;
    // The animation is over: the picture is back as it was; note, when it
    // words something, is said after the frames rolled.
    void RollEnded(const Wording &note = {});
    // The rolls were paused at, or stepped to, frame of frames (held), or
    // resumed there.
    void Held(int frame, int frames, bool held);
    // The roll was stopped at frame of frames: the picture is back as it was.
    void RollStopped(int frame, int frames);
    // The trace, the recording, the traced point or the view changed.
    void FunctionsChanged(const TraceAndRecording &state);
    // The last description said again in the language shown now.
    void LanguageChanged();
    // What explains the motion (ExplanationsDescription) as it stands, asked
    // for each description said: a roll's paced frame, its end, a Setting or
    // a function switched.
    using Explanations = std::function<std::string()>;
    void ExplainWith(Explanations explanations) { explanations_ = std::move(explanations); }

private:
    void Say(Wording wording);

    PanelView &view_;
    const TSceneState &scene_;
    Wording stillPicture_;  // what the picture shows when nothing rolls
    Wording said_;          // the last description, without the functions
    TraceAndRecording functions_;
    Explanations explanations_;
    RollNarration narration_;
    int framesOfRoll_ = 0;
};
