// Frame pacing of the real control panel on a real display.
//
// Creates TControl_Panel as the program does, and for each trackbar position
// given: sets TrackBar1, clicks Setting, waits until the pacing timer ticks
// at position * 20 ms, then clicks Start right after a tick and records when
// each frame reaches the window (the paint event of the image control) and
// when each Timer1 tick ends a wait.  Before the first animation it also
// measures the process's CPU time while idle (the timer rests then).
//
// Prints its raw samples on stdout, a line each, for bench/measure.py to
// work out the statistics:
//   platform NAME
//   idle INTERVAL_MS WALL_S TICKS CPU_S         (before the first animation)
//   animation INTERVAL_MS FRAMES WALL_S CPU_S   (each position), then its
//   paint_at_ms / tick_at_ms T...               frame paints and ticks, ms after Start
//   paint_us / update_request_us / tick_event_us C...   each such event's cost
//   error TEXT                                  (and status 1) when one failed
// CPU is getrusage's, all threads.  Run it on the xcb platform under an X
// server (bench/measure.py starts Xvfb for it).
//
//   frame_pacing [--positions 1,5] [--idle-seconds 5]
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <QTimerEvent>
#include <QWindow>

#include "ControlPanel.h"

namespace {

using Clock = std::chrono::steady_clock;

double SecondsBetween(Clock::time_point a, Clock::time_point b)
{
    return std::chrono::duration<double>(b - a).count();
}

double ProcessCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval &t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// What the event loop did while the animation ran.
struct Recording {
    bool active = false;
    std::vector<Clock::time_point> paints;  // image control paint events
    std::vector<Clock::time_point> ticks;   // Timer1 timer events
    std::vector<double> paintMicros;        // time spent in each of those paints
    std::vector<double> updateMicros;       // each UpdateRequest: paint + flush to X
    std::vector<double> tickMicros;         // each Timer1 timer event
};

// Times the events that make up a frame.
class TimingApplication : public QApplication {
public:
    using QApplication::QApplication;

    TControl_Panel *panel = nullptr;
    Recording recording;

    bool notify(QObject *receiver, QEvent *event) override
    {
        if (!recording.active || panel == nullptr)
            return QApplication::notify(receiver, event);
        const QEvent::Type type = event->type();
        std::vector<double> *costs = nullptr;
        const Clock::time_point begin = Clock::now();
        if (type == QEvent::Paint && receiver == panel->Draw2D->Image1) {
            recording.paints.push_back(begin);
            costs = &recording.paintMicros;
        } else if (type == QEvent::Timer && receiver == panel->Timer1 &&
                   static_cast<QTimerEvent *>(event)->timerId() == panel->Timer1->timerId()) {
            recording.ticks.push_back(begin);
            costs = &recording.tickMicros;
        } else if (type == QEvent::UpdateRequest) {
            costs = &recording.updateMicros;
        }
        const bool result = QApplication::notify(receiver, event);
        // The tick's cost excludes nothing nested: Timer1Timer only sets a flag.
        if (costs != nullptr)
            costs->push_back(SecondsBetween(begin, Clock::now()) * 1e6);
        return result;
    }
};

// Runs the event loop until done() holds or the time is up; false on timeout.
bool RunUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done()) {
        if (elapsed.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    }
    return true;
}

// Waits until right after `count` ticks of the pacing timer have fallen
// (no animation runs, so they only fall on its schedule); false unless its
// interval is then `intervalMs`.
bool WaitForSettledTicks(TControl_Panel &panel, int intervalMs, int count)
{
    for (int tick = 0; tick < count; ++tick) {
        const auto next = panel.Pacing().NextTickAfter(PacingClock::now());
        const auto wait = std::chrono::ceil<std::chrono::milliseconds>(next - PacingClock::now());
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(wait.count()) + 1, Qt::PreciseTimer, &loop,
                           &QEventLoop::quit);
        loop.exec();
    }
    const auto next = panel.Pacing().NextTickAfter(PacingClock::now());
    return panel.Pacing().NextTickAfter(next) - next == std::chrono::milliseconds(intervalMs);
}

// One line of samples: its name, then the values.
void PrintSamples(const char *name, const std::vector<double> &values)
{
    std::printf("%s", name);
    for (double value : values)
        std::printf(" %.4f", value);
    std::printf("\n");
}

// Times in milliseconds since begin.
std::vector<double> MillisecondsSince(Clock::time_point begin,
                                      const std::vector<Clock::time_point> &times)
{
    std::vector<double> out;
    for (const Clock::time_point time : times)
        out.push_back(SecondsBetween(begin, time) * 1000.0);
    return out;
}

// One animation at the given trackbar position; prints its samples.
bool Animate(TimingApplication &app, TControl_Panel &panel, int position, std::string &error)
{
    const int intervalMs = TickIntervalMs(position);
    panel.TrackBar1->setValue(position);
    panel.Button2->click();  // Setting
    if (!WaitForSettledTicks(panel, intervalMs, 3)) {
        error = "Timer1 did not settle on " + std::to_string(intervalMs) + " ms";
        return false;
    }
    // Right after a tick: the first frame is shown about one interval before
    // the tick that ends its wait, like every later one.
    app.recording = Recording{};
    app.recording.active = true;
    const double cpuBefore = ProcessCpuSeconds();
    const Clock::time_point begin = Clock::now();
    panel.Start_Button->click();  // Start: returns when the animation has ended
    const Clock::time_point end = Clock::now();
    const double cpu = ProcessCpuSeconds() - cpuBefore;
    app.recording.active = false;
    const Recording &r = app.recording;
    const int frames = FrameCount(panel.Scene.FixedRadius, panel.Scene.WheelRadius);

    PrintSamples("animation", {static_cast<double>(intervalMs), static_cast<double>(frames),
                               SecondsBetween(begin, end), cpu});
    PrintSamples("paint_at_ms", MillisecondsSince(begin, r.paints));
    PrintSamples("tick_at_ms", MillisecondsSince(begin, r.ticks));
    PrintSamples("paint_us", r.paintMicros);
    PrintSamples("update_request_us", r.updateMicros);
    PrintSamples("tick_event_us", r.tickMicros);
    return true;
}

std::vector<int> ParsePositions(const char *text)
{
    std::vector<int> positions;
    for (const char *p = text; *p;) {
        char *next = nullptr;
        const long value = std::strtol(p, &next, 10);
        if (next == p || value < 1 || value > 10)
            return {};
        positions.push_back(static_cast<int>(value));
        p = *next == ',' ? next + 1 : next;
    }
    return positions;
}

}  // namespace

int main(int argc, char *argv[])
{
    std::vector<int> positions = {1, 5};
    double idleSeconds = 5.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--positions") == 0)
            positions = ParsePositions(argv[i + 1]);
        else if (std::strcmp(argv[i], "--idle-seconds") == 0)
            idleSeconds = std::atof(argv[i + 1]);
    }
    if (positions.empty()) {
        std::fprintf(stderr, "usage: frame_pacing [--positions 1,5] [--idle-seconds 5]\n");
        return 2;
    }

    TimingApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    TControl_Panel panel;
    panel.show();
    app.panel = &panel;

    auto exposed = [&] {
        const QWindow *a = panel.windowHandle();
        const QWindow *b = panel.Draw2D->windowHandle();
        return a && b && a->isExposed() && b->isExposed();
    };
    std::string error;
    std::printf("platform %s\n", qPrintable(QGuiApplication::platformName()));

    QTimer::singleShot(0, &app, [&] {
        if (!RunUntil(exposed, 10000)) {
            error = "the windows were not exposed";
            app.exit(1);
            return;
        }
        for (std::size_t i = 0; i < positions.size() && error.empty(); ++i) {
            if (i == 0 && idleSeconds > 0) {
                // Idle after Setting, at the first position's interval.
                panel.TrackBar1->setValue(positions[0]);
                panel.Button2->click();
                if (!WaitForSettledTicks(panel, TickIntervalMs(positions[0]), 3)) {
                    error = "Timer1 did not settle before the idle measurement";
                    break;
                }
                int ticks = 0;
                const QMetaObject::Connection counter =
                    QObject::connect(panel.Timer1, &QTimer::timeout, &app, [&] { ++ticks; });
                const double cpuBefore = ProcessCpuSeconds();
                const Clock::time_point begin = Clock::now();
                QEventLoop loop;
                QTimer::singleShot(static_cast<int>(idleSeconds * 1000), Qt::PreciseTimer, &loop,
                                   &QEventLoop::quit);
                loop.exec();
                const double wall = SecondsBetween(begin, Clock::now());
                const double cpu = ProcessCpuSeconds() - cpuBefore;
                QObject::disconnect(counter);
                PrintSamples("idle", {static_cast<double>(TickIntervalMs(positions[0])), wall,
                                      static_cast<double>(ticks), cpu});
            }
            Animate(app, panel, positions[i], error);
        }
        app.exit(error.empty() ? 0 : 1);
    });
    const int status = app.exec();

    if (!error.empty())
        std::printf("error %s\n", error.c_str());
    std::fflush(stdout);
    // The panel's destructor deletes the drawing window; leave like Exit does.
    std::_Exit(status);
}
