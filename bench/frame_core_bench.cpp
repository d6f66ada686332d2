// The cost of one animation frame in the toolkit-free core alone: the draw,
// step and erase that Start does per frame with the start-up values.  Built
// twice, on the FPU's extended type and on the software one (the _soft
// binary), so that the two can be set side by side.
#include <benchmark/benchmark.h>

#include "startup_roll.h"

namespace {

#if defined(ROLLWHEEL_SOFT_EXTENDED)
constexpr const char *kPath = "software extended type";
#else
constexpr const char *kPath = "x87 extended type";
#endif

void BM_FrameDrawStepErase(benchmark::State &state)
{
    TDraw2DSurface draw;
    RollOneFramePerIteration(state, draw);
    state.SetLabel(kPath);
}
BENCHMARK(BM_FrameDrawStepErase);

}  // namespace

BENCHMARK_MAIN();
