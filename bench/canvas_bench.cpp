// Timings of the raster canvas on the program's designed bitmap.
#include "raster_canvas.h"

#include <benchmark/benchmark.h>

#include "scene_design.h"

#include <climits>
#include <cmath>
#include <vector>

namespace {

RasterCanvas MakeCanvas()
{
    RasterCanvas canvas;
    canvas.SetSize(kImageWidth, kImageHeight);
    return canvas;
}

// One picture of the rolling wheel: its rim and two spokes.
struct WheelFrame {
    int centreX, centreY, radius;
    int spokeX, spokeY;  // one end of a spoke relative to the centre
};

std::vector<WheelFrame> MakeFrames()
{
    std::vector<WheelFrame> frames;
    constexpr int kFrames = 64;
    constexpr int kRadius = 42;
    for (int i = 0; i < kFrames; ++i) {
        const double angle = 0.1 * i;
        frames.push_back({60 + 6 * i, 250, kRadius, static_cast<int>(std::lround(kRadius * std::cos(angle))),
                          static_cast<int>(std::lround(kRadius * std::sin(angle)))});
    }
    return frames;
}

void DrawWheel(RasterCanvas &canvas, const WheelFrame &f)
{
    canvas.Ellipse(f.centreX - f.radius, f.centreY - f.radius, f.centreX + f.radius, f.centreY + f.radius);
    canvas.MoveTo(f.centreX - f.spokeX, f.centreY - f.spokeY);
    canvas.LineTo(f.centreX + f.spokeX, f.centreY + f.spokeY);
    canvas.MoveTo(f.centreX + f.spokeY, f.centreY - f.spokeX);
    canvas.LineTo(f.centreX - f.spokeY, f.centreY + f.spokeX);
}

// One wheel frame in not-xor, as the animation draws (and later erases) it.
void BM_WheelFrameNotXor(benchmark::State &state)
{
    RasterCanvas canvas = MakeCanvas();
    canvas.SetPenMode(PenMode::NotXor);
    canvas.SetPenColor(RasterCanvas::Rgb(255, 0, 0));
    const std::vector<WheelFrame> frames = MakeFrames();
    std::size_t next = 0;
    for (auto _ : state) {
        DrawWheel(canvas, frames[next]);
        next = (next + 1) % frames.size();
        benchmark::DoNotOptimize(canvas.Row(250));
    }
}
BENCHMARK(BM_WheelFrameNotXor);

// The ellipse filling the whole bitmap: copy mode paints every pixel, not-xor
// only the outline.
void BM_FullSizeEllipse(benchmark::State &state)
{
    RasterCanvas canvas = MakeCanvas();
    canvas.SetPenMode(state.range(0) == 0 ? PenMode::Copy : PenMode::NotXor);
    canvas.SetPenColor(RasterCanvas::Rgb(0, 0, 255));
    for (auto _ : state) {
        canvas.Ellipse(0, 0, kImageWidth, kImageHeight);
        benchmark::DoNotOptimize(canvas.Row(250));
    }
    state.SetLabel(state.range(0) == 0 ? "copy" : "not-xor");
}
BENCHMARK(BM_FullSizeEllipse)->Arg(0)->Arg(1);

// Coordinates near the int limits: the cost is the visible part only.
void BM_HugeLine(benchmark::State &state)
{
    RasterCanvas canvas = MakeCanvas();
    canvas.SetPenMode(PenMode::NotXor);
    for (auto _ : state) {
        canvas.MoveTo(-2000000000, -1999999000);
        canvas.LineTo(2000000000, 1999999500);
        benchmark::DoNotOptimize(canvas.Row(250));
    }
}
BENCHMARK(BM_HugeLine);

void BM_HugeEllipse(benchmark::State &state)
{
    RasterCanvas canvas = MakeCanvas();
    canvas.SetPenMode(PenMode::NotXor);
    for (auto _ : state) {
        canvas.Ellipse(INT_MIN, 100, INT_MAX, 400);
        benchmark::DoNotOptimize(canvas.Row(250));
    }
}
BENCHMARK(BM_HugeEllipse);

}  // namespace
