// The cost of one animation frame: the draw, step and erase that Start does
// per frame on the designed picture, and one repaint of the picture by the
// image control (the wheel's dirty area and the whole picture), on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QRegion>

#include <malloc.h>

#include <cstddef>

#include "picture_view.h"
#include "rim_tracing.h"
#include "startup_roll.h"

namespace {

// The surface as the drawing window uses it: every drawing call hands the
// changed area over, which the window turns into a repaint request.
class WindowLikeSurface : public TDraw2DSurface {
public:
    WindowLikeSurface()
    {
        SetChangeListener([this](const PixelRect &area) { taken = taken.Union(area); });
    }
    PixelRect taken;  // union of the areas handed over since the last ResetTaken
    void ResetTaken() { taken = PixelRect{}; }
};

void BM_FrameDrawStepErase(benchmark::State &state)
{
    WindowLikeSurface draw;
    RollOneFramePerIteration(state, draw);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameDrawStepErase);

// Keeps the largest area handed over between two shown frames: the erase of
// one frame and the draw of the next, which the image control gathers into
// one repaint while the animation waits.
class LargestFrameArea : public RollObserver {
public:
    explicit LargestFrameArea(WindowLikeSurface &draw) : draw_(draw) {}
    void FrameShown(int frame, int) override
    {
        const PixelRect &area = draw_.taken;
        // Before the first frame the area holds Setting's drawing too.
        if (frame > 1 && PixelCount(area) > PixelCount(largest))
            largest = area;
        draw_.ResetTaken();
    }
    PixelRect largest;

private:
    static int PixelCount(const PixelRect &area)
    {
        return (area.right - area.left) * (area.bottom - area.top);
    }
    WindowLikeSurface &draw_;
};

// The area one frame asks to repaint, the largest over a whole revolution.
QRect FrameRepaintArea()
{
    TSceneState scene;
    WindowLikeSurface draw;
    const int frames = PrepareStartupRoll(scene, draw);
    InstantTicks ticks(scene);
    LargestFrameArea observer(draw);
    RollFrames(scene, draw, frames, ticks, &observer);
    const PixelRect &a = observer.largest;
    return QRect(a.left, a.top, a.right - a.left, a.bottom - a.top);
}

// One repaint of the image control, rendered into an image of the format of
// an X window's backing store (32-bit RGB); the argument picks the area:
// 0 the wheel's dirty area, 1 the whole picture.
void BM_RepaintPicture(benchmark::State &state)
{
    TSceneState scene;
    WindowLikeSurface draw;
    PrepareStartupRoll(scene, draw);
    DrawFrameAndStep(scene, draw);  // a frame on screen
    const RimTrace noTrace(kImageWidth, kImageHeight);
    TPictureView view(draw.Picture(), noTrace, nullptr);
    view.SizeToPicture();
    QImage target(kImageWidth, kImageHeight, QImage::Format_RGB32);
    target.fill(Qt::black);
    const QRect area = state.range(0) == 0 ? FrameRepaintArea() : QRect(0, 0, kImageWidth, kImageHeight);
    const QRegion region(area);
    for (auto _ : state) {
        // The view is opaque: no background is painted before it.
        view.render(&target, area.topLeft(), region, QWidget::RenderFlags());
        benchmark::DoNotOptimize(target.constScanLine(area.top()));
    }
    state.SetLabel(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
    state.counters["pixels"] = area.width() * area.height();
}
// Large images are converted on the toolkit's worker threads: wall time, and
// CPU time of the whole process.
BENCHMARK(BM_RepaintPicture)->Arg(0)->Arg(1)->UseRealTime()->MeasureProcessCPUTime();

// The same repaint through the toolkit's own path: a synchronous repaint of
// the shown view, painted into the offscreen platform's backing store and
// flushed.
void BM_RepaintShownView(benchmark::State &state)
{
    TSceneState scene;
    WindowLikeSurface draw;
    PrepareStartupRoll(scene, draw);
    DrawFrameAndStep(scene, draw);
    const RimTrace noTrace(kImageWidth, kImageHeight);
    TPictureView view(draw.Picture(), noTrace, nullptr);
    view.SizeToPicture();
    view.show();
    QCoreApplication::processEvents();
    const QRect area = state.range(0) == 0 ? FrameRepaintArea() : QRect(0, 0, kImageWidth, kImageHeight);
    for (auto _ : state)
        view.repaint(area);
    state.SetLabel(QStringLiteral("%1x%2").arg(area.width()).arg(area.height()).toStdString());
    state.counters["pixels"] = area.width() * area.height();
}
BENCHMARK(BM_RepaintShownView)->Arg(0)->Arg(1)->UseRealTime()->MeasureProcessCPUTime();

// The heap a roll of 100,000 frames holds at its last frame, above what it
// held before it: the frames' positions kept for stepping back, and with the
// trace on (Arg 1) also the trace's stroke and what tracing keeps.
std::size_t HeapInUse()
{
    const struct mallinfo2 heap = mallinfo2();
    return heap.uordblks + heap.hblkhd;  // large blocks are mapped apart
}

class HeapAtLastFrame : public RollObserver {
public:
    HeapAtLastFrame(std::size_t before, RollObserver *next) : before_(before), next_(next) {}
    void FrameShown(int frame, int frames) override
    {
        if (next_)
            next_->FrameShown(frame, frames);
        if (frame == frames)
            held = HeapInUse() - before_;
    }
    std::size_t held = 0;

private:
    std::size_t before_;
    RollObserver *next_;
};

void BM_StepBackMemory(benchmark::State &state)
{
    const bool traced = state.range(0) != 0;
    std::size_t held = 0;
    for (auto _ : state) {
        TDraw2DSurface draw;
        TSceneState scene;
        PanelTexts texts = StartupTexts();
        texts.fixedRadius = "1000";  // 100 R / r frames with r = 1
        draw.Picture().SetSize(kImageWidth, kImageHeight);
        CircleDraw(scene, draw, texts);
        const int frames = PrepareRoll(scene, draw, texts);
        RimTrace trace(kImageWidth, kImageHeight);
        trace.SetShown(traced);
        InstantTicks ticks(scene);
        const std::size_t before = HeapInUse();
        RimTracing tracing(trace, draw, nullptr, nullptr);
        HeapAtLastFrame heap(before, traced ? &tracing : nullptr);
        RollFrames(scene, draw, frames, ticks, &heap);
        held = heap.held;
    }
    state.counters["held_kib"] = static_cast<double>(held) / 1024;
}
BENCHMARK(BM_StepBackMemory)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char *argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // The repaints run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
