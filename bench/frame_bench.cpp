// The cost of one animation frame: the draw, step and erase that Start does
// per frame on the designed picture, and one repaint of the picture by the
// image control (the wheel's dirty area and the whole picture), on Qt's
// offscreen platform.
#include <benchmark/benchmark.h>

#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QRegion>

#include "panel_commands.h"
#include "picture_view.h"
#include "scene_design.h"
#include "wheel_figure.h"

namespace {

// The surface as the drawing window uses it: every drawing call hands the
// changed area over, which the window turns into a repaint request.
class WindowLikeSurface : public TDraw2DSurface {
public:
    WindowLikeSurface()
    {
        SetRepaintListener([this](const PixelRect &area) {
            if (taken.Empty()) {
                taken = area;
            } else if (!area.Empty()) {
                taken.left = std::min(taken.left, area.left);
                taken.top = std::min(taken.top, area.top);
                taken.right = std::max(taken.right, area.right);
                taken.bottom = std::max(taken.bottom, area.bottom);
            }
        });
    }
    PixelRect taken;  // union of the areas handed over since the last Reset
    void ResetTaken() { taken = PixelRect{}; }
};

// Setting with the start-up texts, the wheel inside, then what Start does
// before its first frame.
void PrepareAnimation(TSceneState &scene, WindowLikeSurface &draw)
{
    draw.Picture().SetSize(kImageWidth, kImageHeight);
    scene.Inside = kInsideAtStartup;
    CircleDraw(scene, draw, StartupTexts());
    ReadViewport(draw, StartupTexts());
    scene.WheelRadius = 1;
    PlaceWheelAtStart(scene, draw);
    scene.StepLength = kStepLength;
    draw.PenRed = 0, draw.PenGreen = 0, draw.PenBlue = 160;
    draw.Picture().SetPenMode(PenMode::NotXor);
}

// Exactly the body of Roll's frame loop, the wait left out.
void OneFrame(TSceneState &scene, WindowLikeSurface &draw)
{
    DrawFrameAndStep(scene, draw);
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // the erase
    MoveToNextStep(scene, draw);
}

void BM_FrameDrawStepErase(benchmark::State &state)
{
    TSceneState scene;
    WindowLikeSurface draw;
    PrepareAnimation(scene, draw);
    for (auto _ : state) {
        OneFrame(scene, draw);
        benchmark::DoNotOptimize(draw.Picture().Row(250));
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(state.iterations()),
                                                    benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameDrawStepErase);

// The area one frame asks to repaint: the erase of one frame together with
// the draw of the next, as the event loop coalesces them (the largest over a
// whole revolution).
QRect FrameRepaintArea()
{
    TSceneState scene;
    WindowLikeSurface draw;
    PrepareAnimation(scene, draw);
    const int frames = FrameCount(scene.FixedRadius, scene.WheelRadius);
    QRect largest;
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
    for (int frame = 0; frame < frames; ++frame) {
        scene.StepMatrix = TDraw2DSurface::RollMatrix(scene.Origin, scene.WheelCenter,
                                                      scene.FixedRadius, scene.WheelRadius,
                                                      scene.StepLength, scene.Inside);
        scene.NextCenter = TDraw2DSurface::ApplyMatrix(scene.WheelCenter, scene.StepMatrix);
        draw.NextRimPoint = TDraw2DSurface::ApplyMatrix(draw.RimPoint, scene.StepMatrix);
        draw.ResetTaken();
        DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // erase
        scene.WheelCenter = scene.NextCenter;
        draw.RimPoint = draw.NextRimPoint;
        DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // next frame
        const PixelRect &t = draw.taken;
        const QRect area(t.left, t.top, t.right - t.left, t.bottom - t.top);
        if (area.width() * area.height() > largest.width() * largest.height())
            largest = area;
    }
    return largest;
}

// One repaint of the image control, rendered into an image of the format of
// an X window's backing store (32-bit RGB); the argument picks the area:
// 0 the wheel's dirty area, 1 the whole picture.
void BM_RepaintPicture(benchmark::State &state)
{
    TSceneState scene;
    WindowLikeSurface draw;
    PrepareAnimation(scene, draw);
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);  // a frame on screen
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
    PrepareAnimation(scene, draw);
    DrawWheel(draw, scene.WheelCenter, draw.RimPoint);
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
