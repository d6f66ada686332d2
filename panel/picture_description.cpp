/*
 * Words the picture's states as sentences, looking up user texts by key and filling in the values.
 * The functions that end a roll receive the still picture's description as a ready string and put
 * it last. What follows a description, the functions switched on and the explanations, is built
 * apart and may be empty. RollNarration alone keeps state: when it last gave a text.
 */
#include "picture_description.h"

#include "user_texts.h"

namespace {

// Two sentences of a description, one after the other.
std::string Sentences(const std::string &first, const std::string &second)
{
    return FormatText(UserTextFor("sentences"), {first, second});
}

}  // namespace

std::string BlankPictureDescription()
{
    return DesignedText(UserTextFor("describe.blank"));
}

std::string SettingDescription(const TSceneState &scene, const ShownWorld &shown)
{
    return FormatText(scene.Inside ? UserTextFor("describe.setting.inside")
                                   : UserTextFor("describe.setting.outside"),
                      {ShortestDecimal(scene.FixedRadius), ShortestDecimal(scene.WheelRadius),
                       ShortestDecimal(shown.x1), ShortestDecimal(shown.x2), ShortestDecimal(shown.y1),
                       ShortestDecimal(shown.y2)});
}

std::string SettingDescription(const TSceneState &scene, const TDraw2DSurface &draw)
{
    return SettingDescription(scene, ShownWorld(draw));
}

std::string RollingDescription(int frame, int frames, bool inside)
{
    return FormatText(inside ? UserTextFor("describe.rolling.inside")
                             : UserTextFor("describe.rolling.outside"),
                      {std::to_string(frame), std::to_string(frames)});
}

std::string RolledDescription(int frames, const std::string &stillPicture,
                              const std::string &note)
{
    // The cast would turn a negative count into a huge one; PictureNarrator::RollEnded calls this
    // only for counts above 0.
    const std::string rolled =
        FormatCount(UserTextFor("describe.rolled"), static_cast<unsigned long long>(frames));
    // An empty note is left out rather than joined, so no empty sentence stands between the count
    // and the still picture.
    return Sentences(rolled, note.empty() ? stillPicture : Sentences(note, stillPicture));
}

std::string HeldDescription(int frame, int frames)
{
    return FormatCount(UserTextFor("describe.paused"), static_cast<unsigned long long>(frames),
                       {std::to_string(frame)});
}

std::string StoppedDescription(int frame, int frames, const std::string &stillPicture)
{
    return Sentences(FormatCount(UserTextFor("describe.stopped"),
                                 static_cast<unsigned long long>(frames), {std::to_string(frame)}),
                     stillPicture);
}

std::string ClosingNote(const ClosingRoll &closing)
{
    if (closing.closes)
        return {};
    return FormatCount(UserTextFor("describe.not_closed"),
                       static_cast<unsigned long long>(closing.frames));
}

std::string TraceAndRecordingDescription(const TraceAndRecording &state)
{
    // Each sentence said after the picture's own description.
    std::string text;
    // The first sentence is joined to an empty text, so whatever the joining text puts between two
    // sentences leads the result; PictureNarrator::Say appends it with no separator of its own.
    const auto add = [&text](const std::string &sentence) { text = Sentences(text, sentence); };
    if (state.traceShown && state.tracedPointDistance == kRimPointDistance)
        add(DesignedText(UserTextFor("describe.trace.rim")));
    else if (state.traceShown)
        add(FormatText(UserTextFor("describe.trace.point"),
                       {ShortestDecimal(state.tracedPointDistance)}));
    // A running recording comes before a request for one: with both flags set, only the recording
    // is said.
    if (state.recording)
        add(DesignedText(UserTextFor("describe.recording")));
    else if (state.recordingAsked)
        add(DesignedText(UserTextFor("describe.record_next")));
    if (state.smoothView)
        add(DesignedText(UserTextFor("describe.projector")));
    return text;
}

std::string CurveLegendLine(double fixedRadius, double wheelRadius, bool inside, double distance)
{
    return FormatText(UserTextFor("curves.legend"),
                      {ShortestDecimal(fixedRadius), ShortestDecimal(wheelRadius),
                       DesignedText(inside ? UserTextFor("curves.inside") : UserTextFor("curves.outside")),
                       ShortestDecimal(distance)});
}

std::string ExplanationsDescription(const std::string &anglesReadout,
                                    const std::vector<RimTrace::Curve> &colouredCurves)
{
    std::string text;
    if (!anglesReadout.empty())
        text = Sentences(text, FormatText(UserTextFor("describe.angles"), {anglesReadout}));
    std::string curves;
    for (const RimTrace::Curve &curve : colouredCurves) {
        // Colours count from 0 and their texts from 1, so color 0 reads colour.1. The lookup's
        // result is dereferenced at once: each colour a curve can have needs its text.
        const std::string colour = DesignedText(*FindUserText("colour." + std::to_string(curve.color + 1)));
        const std::string line = FormatText(UserTextFor("describe.curves.curve"), {colour, curve.label});
        // The list grows from the left: for three curves, the first two are joined, then that
        // result with the third.
        curves = curves.empty() ? line : FormatText(UserTextFor("describe.curves.join"), {curves, line});
    }
    if (!curves.empty())
        text = Sentences(text, FormatText(UserTextFor("describe.curves"), {curves}));
    return text;
}

std::optional<std::string> RollNarration::Frame(int frame, int frames, bool inside,
                                                Clock::time_point now)
{
    // A skipped frame leaves lastSaid_ alone, or frames closer together than kPeriod would silence
    // the rest of the roll. With a text given at 0 ms, frames at 400 and 800 ms are skipped and
    // one at 1200 ms is given. Frame 1 is given whatever the time, so a new roll is heard at once.
    if (frame > 1 && lastSaid_ && now - *lastSaid_ < kPeriod)
        return std::nullopt;
    lastSaid_ = now;
    return RollingDescription(frame, frames, inside);
}
