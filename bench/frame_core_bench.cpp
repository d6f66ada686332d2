// The cost of one animation frame in the toolkit-free core alone: the draw,
// step and erase that Start does per frame with the start-up values.  Built
// twice, on the FPU's extended type and on the software one (the _soft
// binary), so that the two can be set side by side.
#include <benchmark/benchmark.h>

#include "panel_commands.h"
#include "wheel_figure.h"

namespace {

constexpr int kSize = 500;

// The start-up texts of the panel's fields.
const PanelTexts kStartupTexts{"-6", "6", "-6", "6", "3", "1"};

#if defined(ROLLWHEEL_SOFT_EXTENDED)
constexpr const char *kPath = "software extended type";
#else
constexpr const char *kPath = "x87 extended type";
#endif

void BM_FrameDrawStepErase(benchmark::State &state)
{
    TSceneState scene;
    TDraw2DSurface draw;
    draw.Picture().SetSize(kSize, kSize);
    scene.Inside = true;
    CircleDraw(scene, draw, kStartupTexts);
    ReadViewport(draw, kStartupTexts);
    scene.WheelRadius = 1;
    PlaceWheelAtStart(scene, draw);
    scene.StepLength = kStepLength;
    draw.PenRed = 0, draw.PenGreen = 0, draw.PenBlue = 160;
    draw.Picture().SetPenMode(PenMode::NotXor);
    for (auto _ : state) {
        DrawFrameAndStep(scene, draw);
        DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // the erase
        MoveToNextStep(scene, draw);
        benchmark::DoNotOptimize(draw.Picture().Row(250));
    }
    state.SetLabel(kPath);
}
BENCHMARK(BM_FrameDrawStepErase);

}  // namespace

BENCHMARK_MAIN();
