#include "picture_narrator.h"

PictureNarrator::PictureNarrator(PanelView &view, const TSceneState &scene)
    : view_(view), scene_(scene), stillPicture_(BlankPictureDescription()), said_(stillPicture_)
{
}

void PictureNarrator::SettingDrawn(const TDraw2DSurface &draw)
{
    stillPicture_ = SettingDescription(scene_, draw);
    Say(stillPicture_);
}

void PictureNarrator::FrameShown(int frame, int frames)
{
    framesOfRoll_ = frames;
    if (const auto text = narration_.Frame(frame, frames, scene_.Inside, RollNarration::Clock::now()))
        Say(*text);
}

void PictureNarrator::RollEnded(const std::string &note)
{
    if (framesOfRoll_ > 0)
        Say(RolledDescription(framesOfRoll_, stillPicture_, note));
    framesOfRoll_ = 0;
}

void PictureNarrator::FunctionsChanged(const TraceAndRecording &state)
{
    functions_ = state;
    Say(said_);
}

void PictureNarrator::Say(const std::string &text)
{
    said_ = text;
    view_.DescribePicture(text + TraceAndRecordingDescription(functions_)
                          + (explanations_ ? explanations_() : std::string()));
}

void PictureNarrator::Held(int frame, int frames, bool held)
{
    framesOfRoll_ = frames;
    Say(held ? HeldDescription(frame, frames) : RollingDescription(frame, frames, scene_.Inside));
}

void PictureNarrator::RollStopped(int frame, int frames)
{
    Say(StoppedDescription(frame, frames, stillPicture_));
    framesOfRoll_ = 0;
}
