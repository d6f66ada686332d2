/*
 * Turns the events of Settings and rolls into wordings, functions that build their text when
 * called, and hands the text to the view through Say. Say keeps the last wording, so a change of
 * functions or language can repeat it. A count of frames above zero marks a roll whose end is
 * still to be told.
 */
#include "picture_narrator.h"

#include <utility>

PictureNarrator::PictureNarrator(PanelView &view, const TSceneState &scene)
    : view_(view), scene_(scene), stillPicture_(BlankPictureDescription), said_(stillPicture_)
{
}

void PictureNarrator::SettingDrawn(const TDraw2DSurface &draw)
{
    // The scene and the world window as this Setting drew them.
    stillPicture_ = [scene = scene_, shown = ShownWorld(draw)] { return SettingDescription(scene, shown); };
    Say(stillPicture_);
}

void PictureNarrator::FrameShown(int frame, int frames)
{
    framesOfRoll_ = frames;
    if (narration_.Frame(frame, frames, scene_.Inside, RollNarration::Clock::now()))
        Say([frame, frames, inside = scene_.Inside] { return RollingDescription(frame, frames, inside); });
}

void PictureNarrator::RollEnded(const Wording &note)
{
    // After RollStopped, or with no frame shown, the count is 0 and the end is not described.
    if (framesOfRoll_ > 0)
        Say([frames = framesOfRoll_, still = stillPicture_, note] {
            return RolledDescription(frames, still(), note ? note() : std::string());
        });
    framesOfRoll_ = 0;
}

void PictureNarrator::Held(int frame, int frames, bool held)
{
    framesOfRoll_ = frames;
    if (held)
        Say([frame, frames] { return HeldDescription(frame, frames); });
    else
        Say([frame, frames, inside = scene_.Inside] { return RollingDescription(frame, frames, inside); });
}

void PictureNarrator::RollStopped(int frame, int frames)
{
    Say([frame, frames, still = stillPicture_] { return StoppedDescription(frame, frames, still()); });
    framesOfRoll_ = 0;
}

void PictureNarrator::FunctionsChanged(const TraceAndRecording &state)
{
    functions_ = state;
    Say(said_);
}

void PictureNarrator::LanguageChanged()
{
    Say(said_);
}

void PictureNarrator::Say(Wording wording)
{
    // The parameter is a copy, so callers may pass said_ itself. The wording is kept, not its
    // text, so that it can be built again in another language.
    said_ = std::move(wording);
    view_.DescribePicture(said_() + TraceAndRecordingDescription(functions_)
                          + (explanations_ ? explanations_() : std::string()));
}
