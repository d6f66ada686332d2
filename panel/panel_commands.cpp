#include "panel_commands.h"

#include "checked_float.h"
#include "decimal_text.h"
#include "wheel_figure.h"

const double kStepLength = Store(-2 * ExtendedPi() / 100);

void ReadViewport(TDraw2DSurface &draw, const PanelTexts &texts)
{
    draw.X1 = ReadDecimal(texts.x1);
    draw.X2 = ReadDecimal(texts.x2);
    draw.Y1 = ReadDecimal(texts.y1);
    draw.Y2 = ReadDecimal(texts.y2);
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
    draw.Y2 = Store(Divide(h * (Extended(draw.X2) - draw.X1), w) + draw.Y1);
    return WriteFixed2(draw.Y2);
}

void CircleDraw(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts)
{
    draw.ClearImage(255, 255, 255);
    ReadViewport(draw, texts);
    scene.WheelRadius = ReadDecimal(texts.wheelRadius);
    scene.FixedRadius = ReadDecimal(texts.fixedRadius);
    draw.PenRed = 255, draw.PenGreen = 0, draw.PenBlue = 0;
    // The window's own canvas gets the not-xor pen; it receives no drawing,
    // so the picture keeps the mode it has (copy until the first Start).
    draw.FormPenMode = PenMode::NotXor;
    scene.Origin = {0, 0, 1};
    draw.Circle(scene.Origin, scene.FixedRadius, draw.PenRed, draw.PenGreen, draw.PenBlue);
    PlaceWheelAtStart(scene, draw);
    draw.PenRed = 0, draw.PenGreen = 200, draw.PenBlue = 0;
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
}

int FrameCount(double fixedRadius, double wheelRadius)
{
    return TruncToInt32(Divide(100 * Extended(fixedRadius), wheelRadius));
}

void DrawFrameAndStep(TSceneState &scene, TDraw2DSurface &draw)
{
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
    scene.StepMatrix = TDraw2DSurface::RollMatrix(scene.Origin, scene.WheelCenter,
                                                  scene.FixedRadius, scene.WheelRadius,
                                                  scene.StepLength, scene.Inside);
    scene.NextCenter = TDraw2DSurface::ApplyMatrix(scene.WheelCenter, scene.StepMatrix);
    draw.NextRimPoint = TDraw2DSurface::ApplyMatrix(draw.RimPoint, scene.StepMatrix);
}

void MoveToNextStep(TSceneState &scene, TDraw2DSurface &draw)
{
    scene.WheelCenter = scene.NextCenter;
    draw.RimPoint = draw.NextRimPoint;
}

void Roll(TSceneState &scene, TDraw2DSurface &draw, const PanelTexts &texts, TickSource &ticks)
{
    ReadViewport(draw, texts);
    scene.WheelRadius = ReadDecimal(texts.wheelRadius);
    PlaceWheelAtStart(scene, draw);
    scene.StepLength = kStepLength;
    draw.PenRed = 0, draw.PenGreen = 0, draw.PenBlue = 160;
    draw.Picture().SetPenMode(PenMode::NotXor);
    const int frames = FrameCount(scene.FixedRadius, scene.WheelRadius);
    for (int frame = 0; frame < frames; ++frame) {
        DrawFrameAndStep(scene, draw);
        const bool ticked = WaitForTick(scene, ticks);
        DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // erases the frame
        if (!ticked)
            return;  // the timer is gone: leave the picture as it was found
        MoveToNextStep(scene, draw);
    }
}
