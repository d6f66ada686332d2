#include "picture_narrator.h"

#include <utility>

PictureNarrator::PictureNarrator(PanelView &view, const TSceneState &scene)
    : view_(view), scene_(scene), stillPicture_(BlankPictureDescription), said_(stillPicture_)
{
}

void PictureNarrator::SettingDrawn(const TDraw2DSurface &draw)
{
    // What this Setting drew, for its description made again later.
    stillPicture_ = [scene = scene_, x1 = draw.X1, x2 = draw.X2, y1 = draw.Y1, y2 = draw.Y2] {
        return SettingDescription(scene, x1, x2, y1, y2);
    };
    Say(stillPicture_);
}

void PictureNarrator::FrameShown(int frame, int frames)
{
    framesOfRoll_ = frames;
    const bool inside = scene_.Inside;
    if (narration_.Frame(frame, frames, inside, RollNarration::Clock::now()))
        Say([frame, frames, inside] { return RollingDescription(frame, frames, inside); });
}

void PictureNarrator::RollEnded(const Description &note)
{
    if (framesOfRoll_ > 0)
        Say([frames = framesOfRoll_, still = stillPicture_, note] {
            return RolledDescription(frames, still(), note ? note() : std::string());
        });
    framesOfRoll_ = 0;
}

void PictureNarrator::FunctionsChanged(const TraceAndRecording &state)
{
    functions_ = state;
    Say(said_);
}

void PictureNarrator::SayAgain()
{
    Say(said_);
}

void PictureNarrator::Say(Description description)
{
    said_ = std::move(description);
    view_.DescribePicture(said_() + TraceAndRecordingDescription(functions_));
}
