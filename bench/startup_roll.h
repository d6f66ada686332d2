// The animation that the frame benchmarks run: the designed picture after
// Setting with the start-up texts, then Start's preparation, and ticks that
// come at once, so that a frame costs only its drawing and its step.
#pragma once

#include <benchmark/benchmark.h>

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

// Rolls the animation on the given surface, one frame per iteration.
inline void RollOneFramePerIteration(benchmark::State &state, TDraw2DSurface &draw)
{
    TSceneState scene;
    PrepareStartupRoll(scene, draw);
    InstantTicks ticks(scene);
    for (auto _ : state) {
        RollFrames(scene, draw, 1, ticks);
        benchmark::DoNotOptimize(draw.Picture().Row(kImageHeight / 2));
    }
}
