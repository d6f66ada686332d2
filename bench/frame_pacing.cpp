// Frame pacing of the real control panel on a real display.
//
// Creates TControl_Panel as the program does, and for each trackbar position
// given: sets TrackBar1, clicks Setting, waits until the pacing timer ticks
// at position * 20 ms, then clicks Start right after a tick and records when
// each frame reaches the window (the paint event of the image control) and
// when each Timer1 tick ends a wait.  Before the first animation it also
// measures the process's CPU time while idle (the timer rests then).
//
// Prints one JSON object on stdout.  Run it on the xcb platform under an X
// server (bench/measure.py starts Xvfb for it).
//
//   frame_pacing [--positions 1,5] [--idle-seconds 5]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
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

// Linear interpolation between the closest ranks; values need not be sorted.
double Percentile(std::vector<double> values, double p)
{
    if (values.empty())
        return NAN;
    std::sort(values.begin(), values.end());
    const double position = p / 100.0 * static_cast<double>(values.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    const std::size_t above = std::min(below + 1, values.size() - 1);
    const double fraction = position - static_cast<double>(below);
    return values[below] + (values[above] - values[below]) * fraction;
}

std::vector<double> Periods(const std::vector<Clock::time_point> &times)
{
    std::vector<double> periods;
    for (std::size_t i = 1; i < times.size(); ++i)
        periods.push_back(SecondsBetween(times[i - 1], times[i]) * 1000.0);
    return periods;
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

std::string JsonNumber(double value)
{
    if (!std::isfinite(value))
        return "null";
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", value);
    return text;
}

std::string JsonArray(const std::vector<double> &values)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        char text[32];
        std::snprintf(text, sizeof text, "%.4f", values[i]);
        out += (i ? "," : "") + std::string(text);
    }
    return out + "]";
}

std::string Field(const char *name, const std::string &value)
{
    return std::string("\"") + name + "\": " + value;
}

std::string PeriodStats(const char *prefix, const std::vector<Clock::time_point> &times,
                        int intervalMs)
{
    const std::vector<double> periods = Periods(times);
    const double n = static_cast<double>(times.size());
    double drift = NAN;
    if (times.size() >= 2) {
        const double spanMs = SecondsBetween(times.front(), times.back()) * 1000.0;
        drift = (spanMs - (n - 1) * intervalMs) / (n * intervalMs) * 100.0;
    }
    const std::string p(prefix);
    std::string out;
    out += Field((p + "_count").c_str(), JsonNumber(n)) + ", ";
    out += Field((p + "_median_ms").c_str(), JsonNumber(Percentile(periods, 50))) + ", ";
    out += Field((p + "_p99_ms").c_str(), JsonNumber(Percentile(periods, 99))) + ", ";
    out += Field((p + "_min_ms").c_str(),
                 JsonNumber(periods.empty() ? NAN : *std::min_element(periods.begin(), periods.end()))) + ", ";
    out += Field((p + "_max_ms").c_str(),
                 JsonNumber(periods.empty() ? NAN : *std::max_element(periods.begin(), periods.end()))) + ", ";
    out += Field((p + "_drift_percent").c_str(), JsonNumber(drift)) + ", ";
    out += Field((p + "_periods_ms").c_str(), JsonArray(periods));
    return out;
}

std::string Costs(const char *name, const std::vector<double> &micros)
{
    double total = 0;
    for (double m : micros)
        total += m;
    const std::string p(name);
    return Field((p + "_count").c_str(), JsonNumber(static_cast<double>(micros.size()))) + ", " +
           Field((p + "_median_us").c_str(), JsonNumber(Percentile(micros, 50))) + ", " +
           Field((p + "_p99_us").c_str(), JsonNumber(Percentile(micros, 99))) + ", " +
           Field((p + "_total_ms").c_str(), JsonNumber(total / 1000.0));
}

// One animation at the given trackbar position; returns its JSON object.
std::string Animate(TimingApplication &app, TControl_Panel &panel, int position, std::string &error)
{
    const int intervalMs = position * 20;
    panel.TrackBar1->setValue(position);
    panel.Button2->click();  // Setting
    if (!WaitForSettledTicks(panel, intervalMs, 3)) {
        error = "Timer1 did not settle on " + std::to_string(intervalMs) + " ms";
        return {};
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
    const double wall = SecondsBetween(begin, end);

    std::string out = "{";
    out += Field("position", JsonNumber(position)) + ", ";
    out += Field("interval_ms", JsonNumber(intervalMs)) + ", ";
    out += Field("frames", JsonNumber(frames)) + ", ";
    out += Field("animation_wall_s", JsonNumber(wall)) + ", ";
    out += Field("cpu_s", JsonNumber(cpu)) + ", ";
    out += Field("cpu_percent_of_core", JsonNumber(cpu / wall * 100.0)) + ", ";
    out += Field("cpu_us_per_frame", JsonNumber(cpu / frames * 1e6)) + ", ";
    out += PeriodStats("frame", r.paints, intervalMs) + ", ";
    out += PeriodStats("tick", r.ticks, intervalMs) + ", ";
    // Delay from each tick to the paint of the frame drawn after it.
    std::vector<double> latency;
    for (std::size_t i = 0; i + 1 < r.ticks.size() && i + 1 < r.paints.size(); ++i)
        latency.push_back(SecondsBetween(r.ticks[i], r.paints[i + 1]) * 1e6);
    out += Field("tick_to_paint_median_us", JsonNumber(Percentile(latency, 50))) + ", ";
    out += Field("tick_to_paint_p99_us", JsonNumber(Percentile(latency, 99))) + ", ";
    out += Costs("paint", r.paintMicros) + ", ";
    out += Costs("update_request", r.updateMicros) + ", ";
    out += Costs("tick_event", r.tickMicros);
    return out + "}";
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
    std::string runs;
    std::string idle = "null";
    const std::string platform = QGuiApplication::platformName().toStdString();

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
                if (!WaitForSettledTicks(panel, positions[0] * 20, 3)) {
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
                idle = "{" + Field("position", JsonNumber(positions[0])) + ", " +
                       Field("wall_s", JsonNumber(wall)) + ", " + Field("ticks", JsonNumber(ticks)) +
                       ", " + Field("cpu_s", JsonNumber(cpu)) + ", " +
                       Field("cpu_percent_of_core", JsonNumber(cpu / wall * 100.0)) + "}";
            }
            const std::string run = Animate(app, panel, positions[i], error);
            if (!run.empty())
                runs += (runs.empty() ? "" : ", ") + run;
        }
        app.exit(error.empty() ? 0 : 1);
    });
    const int status = app.exec();

    std::printf("{%s, %s, %s, %s}\n", Field("platform", "\"" + platform + "\"").c_str(),
                Field("error", error.empty() ? "null" : "\"" + error + "\"").c_str(),
                Field("idle", idle).c_str(), Field("runs", "[" + runs + "]").c_str());
    std::fflush(stdout);
    // The panel's destructor deletes the drawing window; leave like Exit does.
    std::_Exit(status);
}
