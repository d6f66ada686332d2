// The animation that the frame benchmarks run: the designed picture after
// Setting with the start-up texts, then Start's preparation, and ticks that
// come at once, so that a frame costs only its drawing and its step.
#pragma once

#include "instant_ticks.h"
#include "panel_commands.h"

// Returns the number of frames Start shows.
inline int PrepareStartupRoll(TSceneState &scene, TDraw2DSurface &draw)
{
    draw.Picture().SetSize(kImageWidth, kImageHeight);
    scene.Inside = kInsideAtStartup;
    CircleDraw(scene, draw, StartupTexts());
    return PrepareRoll(scene, draw, StartupTexts());
}
