/*
 * Runs the panel's commands on the scene and the drawing surface, from field texts to a finished
 * picture or roll. A roll first prepares the scene, then repeats one cycle: draw the wheel, work
 * out the next position, wait, erase, move. The wheel's position is shared through the scene's
 * centre and the surface's rim point, so a roll started inside another's wait moves the same
 * wheel. R is stored by a Setting alone, which therefore has to come before a Start, while r and
 * the viewport are read again at each Start.
 */
#include "panel_commands.h"

#include <stdexcept>

#include "checked_float.h"
#include "decimal_text.h"
#include "frame_history.h"
#include "stack_room.h"
#include "user_texts.h"
#include "wheel_figure.h"

const double kStepLength = Store(-2 * ExtendedPi() / kStepsPerUnitRadius);

const std::size_t kUserInterfaceStack = std::size_t{256} << 20;
const std::size_t kStackKeptFree = std::size_t{2} << 20;
const char *const kTooDeepMessage = UserTextFor("fault.too_deep").marked.text;

namespace {

void UseColor(TDraw2DSurface &draw, DesignColor color)
{
    draw.PenRed = color.red, draw.PenGreen = color.green, draw.PenBlue = color.blue;
}

}  // namespace

PanelTexts StartupTexts()
{
    const auto &t = kStartupTexts;
    return {t.x1, t.x2, t.y1, t.y2, t.fixedRadius, t.wheelRadius};
}

void ReadViewport(TDraw2DSurface &draw, const PanelTexts &texts)
{
    draw.X1 = ReadDecimal(texts.x1);
    draw.X2 = ReadDecimal(texts.x2);
    draw.Y1 = ReadDecimal(texts.y1);
    draw.Y2 = ReadDecimal(texts.y2);
    // The mapping changes only after all four texts were read. A fault in y1 leaves new X1 and X2
    // stored with the former mapping still in force.
    draw.SetWindow(draw.X1, draw.X2, draw.Y1, draw.Y2);
}

std::string SetY2(TDraw2DSurface &draw, const PanelTexts &texts, int clientWidth,
                  int clientHeight)
{
    draw.X1 = ReadDecimal(texts.x1);
    draw.X2 = ReadDecimal(texts.x2);
    draw.Y1 = ReadDecimal(texts.y1);
    const Extended h = clientHeight;
    const Extended w = clientWidth;
    // The height in units follows the width's scale. For a 400 by 300 client area with x1 = -4, x2
    // = 4 and y1 = -3, it is 300 * 8 / 400 = 6, so y2 = 3. The sum stays in Extended and is
    // rounded once, by Store. The mapping itself waits for the next ReadViewport.
    draw.Y2 = Store(Divide(h * (Extended(draw.X2) - draw.X1), w) + draw.Y1);
    return WriteFixed2(draw.Y2);
}

void CircleDraw(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts)
{
    draw.ClearImage(255, 255, 255);
    ReadViewport(draw, texts);
    scene.WheelRadius = ReadDecimal(texts.wheelRadius);
    scene.FixedRadius = ReadDecimal(texts.fixedRadius);
    // The text is kept beside the number because RollUntilClosed works from R as written, even if
    // the field was edited since.
    scene.FixedRadiusText = texts.fixedRadius;
    UseColor(draw, kFixedCircleColor);
    // The window's own canvas gets the not-xor pen; it receives no drawing,
    // so the picture keeps the mode it has (copy until the first Start).
    draw.FormPenMode = PenMode::NotXor;
    scene.Origin = {0, 0, 1};
    draw.Circle(scene.Origin, scene.FixedRadius, draw.PenRed, draw.PenGreen, draw.PenBlue);
    PlaceWheelAtStart(scene, draw);
    UseColor(draw, kStartWheelColor);
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
}

int FrameCount(double fixedRadius, double wheelRadius)
{
    // The fraction is dropped. At 100 steps per unit, R = 1 and r = 3 give 33.33, hence 33 frames.
    return TruncToInt32(Divide(kStepsPerUnitRadius * Extended(fixedRadius), wheelRadius));
}

void DrawFrameAndStep(TSceneState &scene, TDraw2DSurface &draw)
{
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
    scene.StepMatrix = TDraw2DSurface::RollMatrix(scene.Origin, scene.WheelCenter,
                                                  scene.FixedRadius, scene.WheelRadius,
                                                  scene.StepLength, scene.Inside);
    // The next position is kept apart from the current one, because the frame just drawn must be
    // drawn again at its own position to be erased.
    scene.NextCenter = TDraw2DSurface::ApplyMatrix(scene.WheelCenter, scene.StepMatrix);
    draw.NextRimPoint = TDraw2DSurface::ApplyMatrix(draw.RimPoint, scene.StepMatrix);
}

void MoveToNextStep(TSceneState &scene, TDraw2DSurface &draw)
{
    scene.WheelCenter = scene.NextCenter;
    draw.RimPoint = draw.NextRimPoint;
}

namespace {

void MoveTo(TSceneState &scene, TDraw2DSurface &draw, const FrameHistory::Position &position)
{
    scene.WheelCenter = position.center;
    draw.RimPoint = position.rim;
}

}  // namespace

int PrepareRoll(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts)
{
    // Counted before anything can fault, so an enclosing roll notices even a nested Start that
    // stopped while reading its texts.
    ++scene.RollsBegun;
    ReadViewport(draw, texts);
    scene.WheelRadius = ReadDecimal(texts.wheelRadius);
    PlaceWheelAtStart(scene, draw);
    scene.StepLength = kStepLength;
    UseColor(draw, kRollingWheelColor);
    // Under the not-xor pen a second identical drawing restores the pixels below, which is how
    // frames are erased.
    draw.Picture().SetPenMode(PenMode::NotXor);
    return FrameCount(scene.FixedRadius, scene.WheelRadius);
}

void RollFrames(TSceneState &scene, TDraw2DSurface &draw, int frames, TickSource &ticks,
                RollObserver *observer)
{
    const int roll = scene.RollsBegun;
    FrameHistory shown;
    for (int frame = 0; frame < frames;) {
        DrawFrameAndStep(scene, draw);
        // Kept before the wait, since a nested roll may move the wheel during it.
        shown.Keep(frame, {scene.WheelCenter, draw.RimPoint});
        if (observer)
            observer->FrameShown(frame + 1, frames);
        const int rollsBegun = scene.RollsBegun;
        // A step back is offered only when an older frame is still held, so the lookup of the
        // frame before cannot miss.
        const FrameStep step = WaitForFrame(scene, ticks, roll, frame > shown.First());
        DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // erases the frame
        if (step == FrameStep::End)
            return;  // the timer is gone or the roll stopped: the picture as found
        if (step == FrameStep::Back) {
            if (observer)
                observer->FrameTakenBack(frame + 1, frames);
            MoveTo(scene, draw, shown.At(--frame));
            continue;
        }
        const bool nested = scene.RollsBegun != rollsBegun;
        // Positions kept for later frames belong to the path before the nested roll and must not
        // be replayed.
        if (nested)
            shown.ForgetAfter(frame);  // it goes on from where the nested roll left it
        if (shown.Holds(frame + 1))
            MoveTo(scene, draw, shown.At(frame + 1));
        else
            MoveToNextStep(scene, draw);
        if (observer && nested)
            observer->ResumedAfterNested();
        ++frame;
    }
    if (observer)
        observer->LastStepTaken();
}

namespace {

void RefuseStartTooDeep()
{
    // Each Start clicked during an animation nests inside it; refuse one that
    // would leave too little stack for what runs nested in its wait.
    if (StackRoom() < kStackKeptFree)
        throw std::runtime_error(kTooDeepMessage);
}

}  // namespace

void Roll(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts, TickSource &ticks,
          RollObserver *observer)
{
    // Refused before the roll is counted or any state changes, so a running roll goes on
    // undisturbed.
    RefuseStartTooDeep();
    const int frames = PrepareRoll(scene, draw, texts);
    RollFrames(scene, draw, frames, ticks, observer);
}

ClosingRoll RollUntilClosed(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts,
                            TickSource &ticks, RollObserver *observer)
{
    RefuseStartTooDeep();
    // Start's preparation, with its faults, and only then its length.
    PrepareRoll(scene, draw, texts);
    const ClosingRoll closing = ClosingFrames(scene.FixedRadiusText, texts.wheelRadius);
    RollFrames(scene, draw, closing.frames, ticks, observer);
    return closing;
}
