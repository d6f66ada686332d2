#include "picture_description.h"

#include "libcxx_compat.h"

#include <charconv>

namespace {

// The shortest text that reads back as the same double, '.' as the point
// whatever the locale.
std::string Number(double value)
{
    char text[32];
    const auto result = std::to_chars(text, text + sizeof text, value);
    return std::string(text, result.ptr);
}

const char *Side(bool inside)
{
    return inside ? "inside" : "outside";
}

}  // namespace

std::string BlankPictureDescription()
{
    return "Empty white picture. Setting draws the fixed circle and the wheel.";
}

std::string SettingDescription(const TSceneState &scene, const TDraw2DSurface &draw)
{
    return "Fixed circle of radius " + Number(scene.FixedRadius) + " in red, centred at 0, 0; wheel of radius "
           + Number(scene.WheelRadius) + " in green, " + Side(scene.Inside)
           + " it, at its start. Shown: x from " + Number(draw.X1) + " to " + Number(draw.X2)
           + ", y from " + Number(draw.Y1) + " to " + Number(draw.Y2) + ".";
}

std::string RollingDescription(int frame, int frames, bool inside)
{
    return std::string("Wheel rolling ") + Side(inside) + " the fixed circle: frame "
           + std::to_string(frame) + " of " + std::to_string(frames) + ".";
}

std::string RolledDescription(int frames, const std::string &stillPicture,
                              const std::string &note)
{
    return "Rolled " + std::to_string(frames) + " frames and back where it was. "
           + (note.empty() ? std::string() : note + " ") + stillPicture;
}

std::string ClosingNote(const ClosingRoll &closing)
{
    if (closing.closes)
        return {};
    return "The curve closes only after more than " + std::to_string(closing.frames)
           + " frames: the roll stopped there.";
}

std::string TraceAndRecordingDescription(const TraceAndRecording &state)
{
    std::string text;
    if (state.traceShown && state.tracedPointDistance == kRimPointDistance)
        text += " The path of the rim point is traced in black.";
    else if (state.traceShown)
        text += " The path of the point " + Number(state.tracedPointDistance)
                + " wheel radii from the wheel's centre is traced in black, with a dot on it.";
    if (state.recording)
        text += " This roll is being recorded.";
    else if (state.recordingAsked)
        text += " The next roll will be recorded.";
    if (state.smoothView)
        text += " Projector view: the picture is drawn smooth from its figures, not pixel for pixel.";
    return text;
}

std::optional<std::string> RollNarration::Frame(int frame, int frames, bool inside,
                                                Clock::time_point now)
{
    if (frame > 1 && lastSaid_ && now - *lastSaid_ < kPeriod)
        return std::nullopt;
    lastSaid_ = now;
    return RollingDescription(frame, frames, inside);
}
