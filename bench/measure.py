#!/usr/bin/env python3
"""Performance figures of rollwheel, all in one run.

    python3 bench/measure.py [BUILD_DIR]          (default: build/default)

BUILD_DIR must be a configured build tree of this repository (for instance
`cmake --preset default`).  The script lets CMake build the bench targets
(`cmake --build BUILD_DIR --target bench_programs`: frame_pacing,
floor_window, frame_bench and the program they are compared with), starts its
own Xvfb (-displayfd) and measures:

 1. frame periods of the real control panel at 20 ms and 100 ms per frame,
    and its CPU time during the 20 ms animation and while idle (frame_pacing);
 2. the CPU time of the real rollwheel program seen from outside
    (/proc/PID/stat), driven with xdotool;
 3. start-up to the first painted picture and peak resident memory of
    rollwheel against a minimal Qt Widgets window (floor_window);
 4. the cost of one frame's draw, step and erase and of one repaint
    (frame_bench, Google Benchmark);
 5. idle wake-ups per second, CPU per frame and peak memory of the program
    beside a matplotlib peer of the same scene (bench/matplotlib_peer.py),
    and the CPU per frame of a bare window that repaints the same area
    every 20 ms (floor_window --animate).

Writes bench/results.md and bench/frame-periods.png and prints the table.
These are figures to read, not tests: nothing here fails on a missed target.
Only the Python standard library, libX11 (through the shared
tests/e2e/xclient.py), xdotool, Xvfb and ImageMagick's convert are used; the
peer needs matplotlib with Tk (`scripts/install-deps.sh bench`).
"""

import datetime
import json
import os
import platform
import shlex
import statistics
import subprocess
import sys
import tempfile
import time

BENCH_DIR = os.path.dirname(os.path.abspath(__file__))
REPO_DIR = os.path.dirname(BENCH_DIR)
sys.path.insert(0, os.path.join(REPO_DIR, "tests", "e2e"))
import xclient  # noqa: E402  (the X client the end-to-end harness uses too)
RESULTS_MD = os.path.join(BENCH_DIR, "results.md")
PLOT_PNG = os.path.join(BENCH_DIR, "frame-periods.png")

PROGRAM_TITLE = "Vantrel"        # the program's drawing window
PANEL_TITLE = "Control panel"
FLOOR_TITLE = "Floor"
WINDOW_SIZE = (500, 500)
SETTING = (37, 26)               # panel client coordinates of the buttons
START = (107, 26)
EXIT = (179, 26)

STARTUP_RUNS = 7
IDLE_SECONDS = 5.0
ANIMATION_WINDOW = 5.9           # seconds of the ~6 s animation measured from outside
FRAME_SECONDS = 0.020            # the trackbar's fastest position: 20 ms per frame
CLK_TCK = os.sysconf("SC_CLK_TCK")


def log(message):
    print(message, file=sys.stderr, flush=True)


def spawn(argv, env, **kwargs):
    return subprocess.Popen(argv, env=env, preexec_fn=xclient.die_with_parent, **kwargs)


def stop(process, timeout=5):
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


# ------------------------------------------------------------------ /proc
def cpu_seconds(pid):
    """utime + stime of the whole process from /proc/PID/stat, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK  # fields 14 and 15


def run_seconds(pid):
    """Time on CPU of all threads of the process (schedstat, nanoseconds)."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/schedstat") as f:
                total += int(f.read().split()[0])
        except (OSError, ValueError, IndexError):
            pass
    return total / 1e9


def vm_hwm_kib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise RuntimeError(f"no VmHWM for {pid}")


def context_switches(pid):
    """Voluntary and involuntary context switches of all threads: each one
    is a wake-up of some thread of the process."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                total += sum(int(line.split()[1]) for line in f if "ctxt_switches" in line)
        except (OSError, ValueError, IndexError):
            pass
    return total


class WakeUpMeter:
    """Wake-ups per second of a process over an interval of wall time."""

    def __init__(self, pid):
        self.pid = pid
        self.wall = time.monotonic()
        self.switches = context_switches(pid)

    def read(self):
        wall = time.monotonic() - self.wall
        switches = context_switches(self.pid) - self.switches
        return {"wall_s": wall, "context_switches": switches, "per_s": switches / wall}


def cpu_per_frame_us(meter_reading, frames):
    """Process CPU (all threads, schedstat) per frame, in microseconds."""
    return 1e6 * meter_reading["sched_cpu_s"] / frames


def cpu_per_paced_frame_us(meter_reading):
    """The same for a reading taken while frames followed every 20 ms."""
    return cpu_per_frame_us(meter_reading, meter_reading["wall_s"] / FRAME_SECONDS)


class CpuMeter:
    """CPU time of a process over an interval of wall time."""

    def __init__(self, pid):
        self.pid = pid
        self.wall = time.monotonic()
        self.stat = cpu_seconds(pid)
        self.run = run_seconds(pid)

    def read(self):
        wall = time.monotonic() - self.wall
        stat = cpu_seconds(self.pid) - self.stat
        run = run_seconds(self.pid) - self.run
        return {"wall_s": wall, "stat_cpu_s": stat, "stat_percent": 100 * stat / wall,
                "sched_cpu_s": run, "sched_percent": 100 * run / wall}


# ------------------------------------------------------------------ X
class Xvfb:
    """Xvfb on a free display, through the harnesses' shared X client."""

    def __init__(self):
        self.server = None
        self.process = None
        self.display = None

    def __enter__(self):
        self.server = xclient.start_xvfb()
        self.process = self.server.process
        self.display = self.server.display
        return self

    def __exit__(self, *exc):
        self.server.stop()

    def env(self):
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        env.setdefault("XDG_RUNTIME_DIR", tempfile.gettempdir())
        return env


class XlibProbe:
    """Finds a window by exact title and reads its pixels straight through
    libX11 (a round trip of a few milliseconds, no process per poll)."""

    method = "libX11 through ctypes (tests/e2e/xclient.py): window lookup by title + XGetImage"

    def __init__(self, display):
        self.client = xclient.XClient(display)

    def close(self):
        self.client.close()

    def find_visible(self, title):
        """The viewable top-level window titled exactly `title`, or None."""
        return self.client.find_window(title)

    def is_white(self, window, width, height):
        """True when every pixel of the window's width x height client area is white."""
        rgb = self.client.capture_area(0, 0, width, height, window)
        return rgb is not None and rgb.count(255) == len(rgb)


def make_probe(display):
    return XlibProbe(display)


def wait_for_window(probe, title, timeout=10.0):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        window = probe.find_visible(title)
        if window:
            return window
        time.sleep(0.01)
    raise RuntimeError(f"no visible window titled {title!r}")


def xdotool_click(env, window, point):
    subprocess.run(["xdotool", "mousemove", "--window", str(window), str(point[0]), str(point[1]),
                    "click", "1"], env=env, check=True)


# ------------------------------------------------------------------ 1
def measure_frame_pacing(build, xvfb):
    log("frame pacing: frame_pacing at trackbar positions 1 and 5 (~45 s)")
    program = os.path.join(build, "bench", "frame_pacing")
    result = subprocess.run([program, "--positions", "1,5", "--idle-seconds", str(IDLE_SECONDS)],
                            env=xvfb.env(), capture_output=True, text=True, timeout=180,
                            preexec_fn=xclient.die_with_parent)
    if result.returncode != 0:
        raise RuntimeError(f"frame_pacing failed ({result.returncode}): {result.stdout}{result.stderr}")
    data = json.loads(result.stdout)
    if data.get("error"):
        raise RuntimeError(f"frame_pacing: {data['error']}")
    data["runs"] = {run["interval_ms"]: run for run in data["runs"]}
    return data


# ------------------------------------------------------------------ 2
def measure_program_cpu(build, xvfb, probe):
    log("program CPU: rollwheel driven with xdotool (~16 s)")
    env = xvfb.env()
    program = os.path.join(build, "panel", "rollwheel")
    spawned = time.monotonic()
    process = spawn([program], env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        panel = wait_for_window(probe, PANEL_TITLE)
        wait_for_window(probe, PROGRAM_TITLE)
        # The pacing timer first ticks after 1000 ms and then settles on 20 ms.
        time.sleep(max(0.0, spawned + 1.6 - time.monotonic()))
        xdotool_click(env, panel, SETTING)
        time.sleep(0.5)
        xvfb_idle = CpuMeter(xvfb.process.pid)
        idle_meter = CpuMeter(process.pid)
        wake_meter = WakeUpMeter(process.pid)
        time.sleep(IDLE_SECONDS)
        idle = idle_meter.read()
        idle["wakeups"] = wake_meter.read()
        idle["xvfb"] = xvfb_idle.read()

        xvfb_animation = CpuMeter(xvfb.process.pid)
        animation_meter = CpuMeter(process.pid)
        xdotool_click(env, panel, START)
        time.sleep(max(0.0, animation_meter.wall + ANIMATION_WINDOW - time.monotonic()))
        animation = animation_meter.read()
        animation["cpu_per_frame_us"] = cpu_per_paced_frame_us(animation)
        animation["xvfb"] = xvfb_animation.read()
        time.sleep(0.7)  # past the end of the 6 s animation
        hwm = vm_hwm_kib(process.pid)
        xdotool_click(env, panel, EXIT)
        try:
            code = process.wait(5)
        except subprocess.TimeoutExpired:
            code = None
        return {"idle": idle, "animation": animation, "vm_hwm_after_animation_kib": hwm,
                "exit_code": code}
    finally:
        stop(process)


def measure_floor_cpu(build, xvfb, probe, square, without_shared_memory):
    """CPU per frame of the toolkit alone: floor_window --animate repaints
    a square of the size one of the program's frames changes every 20 ms,
    measured from outside like the program; with Qt's defaults, or sending
    its images over the X connection as the program does."""
    log(f"floor CPU: floor_window --animate {square}"
        f"{' with QT_XCB_NO_MITSHM=1' if without_shared_memory else ''} (~8 s)")
    env = xvfb.env()
    env.pop("QT_XCB_NO_MITSHM", None)
    if without_shared_memory:
        env["QT_XCB_NO_MITSHM"] = "1"
    floor = spawn([os.path.join(build, "bench", "floor_window"), "--animate", square], env,
                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for_window(probe, FLOOR_TITLE)
        time.sleep(1.0)
        meter = CpuMeter(floor.pid)
        time.sleep(ANIMATION_WINDOW)
        animation = meter.read()
        animation["cpu_per_frame_us"] = cpu_per_paced_frame_us(animation)
        animation["square"] = square
        return animation
    finally:
        stop(floor)


# ------------------------------------------------------------------ 2b
PEER_FRAMES = 300


def peer_python():
    """This Python if it has matplotlib, else the system's (where the Debian
    package puts it)."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import matplotlib, tkinter"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return python
    raise RuntimeError("no Python with matplotlib and tkinter: scripts/install-deps.sh bench")


def measure_peer(xvfb):
    """The matplotlib peer of the same scene (bench/matplotlib_peer.py) under
    the same X server, measured from outside the same way as the program:
    idle after the scene is shown, then the 300 frames at 20 ms."""
    log("peer: matplotlib FuncAnimation with blitting (~12 s)")
    peer = spawn([peer_python(), os.path.join(BENCH_DIR, "matplotlib_peer.py")], xvfb.env(),
                 stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
    try:
        if peer.stdout.readline().strip() != "shown":
            raise RuntimeError("the matplotlib peer did not show its scene")
        time.sleep(0.5)
        idle_meter, wake_meter = CpuMeter(peer.pid), WakeUpMeter(peer.pid)
        time.sleep(IDLE_SECONDS)
        idle = idle_meter.read()
        idle["wakeups"] = wake_meter.read()
        animation_meter = CpuMeter(peer.pid)
        peer.stdin.write("start\n")
        peer.stdin.flush()
        if peer.stdout.readline().strip() != "done":
            raise RuntimeError("the matplotlib peer did not finish its animation")
        animation = animation_meter.read()
        animation["cpu_per_frame_us"] = cpu_per_frame_us(animation, PEER_FRAMES)
        hwm = vm_hwm_kib(peer.pid)
        peer.stdin.write("quit\n")
        peer.stdin.flush()
        return {"idle": idle, "animation": animation, "vm_hwm_kib": hwm}
    finally:
        stop(peer)


# ------------------------------------------------------------------ 3
def startup_once(argv, title, env, probe):
    """Milliseconds from spawn to the window mapped and to its client area
    white, and VmHWM (KiB) read just before closing it."""
    time.sleep(0.2)  # let the previous run's traces settle
    begin = time.monotonic()
    process = spawn(argv, env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = None
        deadline = begin + 15
        while True:
            now = time.monotonic()
            if now > deadline:
                raise RuntimeError(f"{argv[0]}: no white window {title!r} after 15 s")
            window = probe.find_visible(title)
            if window:
                if mapped is None:
                    mapped = now
                if probe.is_white(window, *WINDOW_SIZE):
                    painted = time.monotonic()
                    break
            time.sleep(0.001)
        time.sleep(0.3)  # what follows the first paint counts for the memory too
        hwm = vm_hwm_kib(process.pid)
        return {"mapped_ms": 1000 * (mapped - begin), "painted_ms": 1000 * (painted - begin),
                "vm_hwm_kib": hwm}
    finally:
        stop(process)


def measure_startup(build, xvfb, probe):
    log(f"start-up and memory: {STARTUP_RUNS} runs each of rollwheel, floor_window and floor_window --label, interleaved")
    env = xvfb.env()
    subjects = {
        "program": ([os.path.join(build, "panel", "rollwheel")], PROGRAM_TITLE),
        "floor": ([os.path.join(build, "bench", "floor_window")], FLOOR_TITLE),
        "floor_label": ([os.path.join(build, "bench", "floor_window"), "--label"], FLOOR_TITLE),
    }
    runs = {name: [] for name in subjects}
    for name, (argv, title) in subjects.items():  # one warm-up run each, not counted
        startup_once(argv, title, env, probe)
    for _ in range(STARTUP_RUNS):
        for name, (argv, title) in subjects.items():
            runs[name].append(startup_once(argv, title, env, probe))
    summary = {}
    for name, samples in runs.items():
        summary[name] = {
            "painted_ms": statistics.median(s["painted_ms"] for s in samples),
            "mapped_ms": statistics.median(s["mapped_ms"] for s in samples),
            "vm_hwm_kib": statistics.median(s["vm_hwm_kib"] for s in samples),
            "painted_all_ms": [round(s["painted_ms"], 1) for s in samples],
            "vm_hwm_all_kib": [s["vm_hwm_kib"] for s in samples],
        }
    return summary


# ------------------------------------------------------------------ 4
def measure_frame_bench(build):
    log("frame cost: frame_bench, 5 repetitions (~20 s)")
    with tempfile.NamedTemporaryFile(suffix=".json") as out:
        subprocess.run([os.path.join(build, "bench", "frame_bench"), "--benchmark_repetitions=5",
                        "--benchmark_min_time=0.1", "--benchmark_report_aggregates_only=true",
                        f"--benchmark_out={out.name}", "--benchmark_out_format=json"],
                       check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=300)
        data = json.load(open(out.name))
    scale = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    medians = {}
    for b in data["benchmarks"]:
        if b.get("aggregate_name") != "median":
            continue
        name = b["run_name"].replace("/process_time", "").replace("/real_time", "")
        medians[name] = {"real_us": b["real_time"] * scale[b["time_unit"]],
                         "cpu_us": b["cpu_time"] * scale[b["time_unit"]],
                         "label": b.get("label", "")}
    return medians


# ------------------------------------------------------------------ 5
def plot(pacing, path):
    """Histograms of the frame periods at 20 ms and 100 ms per frame,
    side by side, drawn as MVG and rendered by ImageMagick's convert."""
    width, height = 800, 400
    font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
    mvg = [f"viewbox 0 0 {width} {height}", "fill white", f"rectangle 0,0 {width},{height}",
           "stroke-antialias 0"]
    if os.path.exists(font):
        mvg.append(f"font '{font}'")
    mvg.append("font-size 11")

    def text(x, y, s, size=11, anchor="start", rotate=None, colour="black"):
        s = s.replace("\\", "\\\\").replace("'", "\\'")
        mvg.extend(["push graphic-context", f"fill {colour}", "stroke none",
                    f"font-size {size}", f"text-anchor {anchor}", f"translate {x:.1f},{y:.1f}"])
        if rotate:
            mvg.append(f"rotate {rotate}")
        mvg.extend([f"text 0,0 '{s}'", "pop graphic-context"])

    def line(x1, y1, x2, y2, colour="black", w=1, dash=None):
        mvg.extend(["push graphic-context", f"stroke {colour}", f"stroke-width {w}", "fill none"])
        if dash:
            mvg.append(f"stroke-dasharray {dash}")
        mvg.extend([f"line {x1:.1f},{y1:.1f} {x2:.1f},{y2:.1f}", "pop graphic-context"])

    text(width / 2, 20, "Frame periods of the real control panel under Xvfb (300 frames each)",
         size=14, anchor="middle")
    panels = [(20, "#1f5fbf"), (100, "#d0641a")]
    panel_w = width / len(panels)
    for index, (interval, colour) in enumerate(panels):
        run = pacing["runs"].get(interval)
        left = index * panel_w + 62
        right = (index + 1) * panel_w - 18
        top, bottom = 50, height - 58
        if not run:
            continue
        periods = run["frame_periods_ms"]
        lo = min(min(periods), interval - 1.0)
        lo = max(lo, interval - 4.0)
        hi = max(max(periods), interval + 1.0)
        hi = min(hi, interval + 6.0)
        span = hi - lo
        step = next(s for s in (0.05, 0.1, 0.2, 0.25, 0.5, 1.0, 2.0) if span / s <= 60)
        lo = step * int(lo // step)
        bins = int(-(-(hi - lo) // step))
        hi = lo + bins * step
        counts = [0] * bins
        below = above = 0
        for p in periods:
            if p < lo:
                below += 1
                counts[0] += 1
            elif p >= hi:
                above += 1
                counts[-1] += 1
            else:
                counts[min(bins - 1, int((p - lo) / step))] += 1
        top_count = max(counts)
        ymax = next(m for m in (4, 8, 12, 20, 40, 60, 80, 100, 120, 160, 200, 240, 320, 400) if m >= top_count)

        def X(v):
            return left + (v - lo) / (hi - lo) * (right - left)

        def Y(c):
            return bottom - c / ymax * (bottom - top)

        for i, c in enumerate(counts):
            if c:
                mvg.extend([f"fill {colour}", "stroke none",
                            f"rectangle {X(lo + i * step) + 0.5:.1f},{Y(c):.1f} "
                            f"{X(lo + (i + 1) * step) - 0.5:.1f},{bottom:.1f}"])
        # Axes, ticks and labels.
        line(left, bottom, right, bottom)
        line(left, top, left, bottom)
        tick = next(t for t in (0.25, 0.5, 1.0, 2.0, 5.0) if (hi - lo) / t <= 8)
        v = tick * -(-lo // tick)
        while v <= hi + 1e-9:
            line(X(v), bottom, X(v), bottom + 4)
            text(X(v), bottom + 16, f"{v:g}", anchor="middle")
            v += tick
        for k in range(0, 5):
            c = ymax * k / 4
            line(left - 4, Y(c), left, Y(c))
            text(left - 7, Y(c) + 4, f"{c:g}", anchor="end")
        line(X(interval), top, X(interval), bottom, colour="#444444", dash="4 3")
        median = run["frame_median_ms"]
        line(X(median), top, X(median), bottom, colour="#c01010")
        text((left + right) / 2, bottom + 34, "frame period (ms)", anchor="middle")
        text(left - 38, (top + bottom) / 2, "frames", anchor="middle", rotate=-90)
        text(left + 6, top - 6, f"{interval} ms per frame (trackbar position {interval // 20})",
             size=12)
        notes = [f"median {median:.2f} ms", f"p99 {run['frame_p99_ms']:.2f} ms",
                 f"max {run['frame_max_ms']:.2f} ms", f"drift {run['frame_drift_percent']:+.3f} %"]
        if below:
            notes.append(f"{below} below {lo:g} in first bin")
        if above:
            notes.append(f"{above} above {hi:g} in last bin")
        for k, note in enumerate(notes):
            text(right - 4, top + 14 + 14 * k, note, anchor="end", size=10)
    text(width / 2, height - 8, "dashed: the interval; red: the median", anchor="middle", size=10,
         colour="#444444")
    with tempfile.NamedTemporaryFile("w", suffix=".mvg", delete=False) as f:
        f.write("\n".join(mvg) + "\n")
        name = f.name
    try:
        subprocess.run(["convert", f"mvg:{name}", path], check=True)
    finally:
        os.unlink(name)


# ------------------------------------------------------------------ 6
def verdict(ok):
    return "pass" if ok else "**FAIL**"


def machine_description():
    model = "unknown"
    try:
        with open("/proc/cpuinfo") as f:
            for line in f:
                if line.startswith("model name"):
                    model = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{os.cpu_count()} CPUs (nproc), {model}, Linux {platform.release()}"


def build_table(pacing, program_cpu, startup, bench):
    rows = []

    def row(area, measure, value, target="—", result="—"):
        rows.append((area, measure, value, target, result))

    for interval in (20, 100):
        run = pacing["runs"][interval]
        median, p99 = run["frame_median_ms"], run["frame_p99_ms"]
        drift = run["frame_drift_percent"]
        tag = f"{interval} ms"
        row("1 pacing", f"frame period median, {tag} (n={run['frame_count']:.0f} frames)",
            f"{median:.2f} ms", f"{interval - 1}–{interval + 1} ms", verdict(abs(median - interval) <= 1))
        row("1 pacing", f"frame period p99, {tag}", f"{p99:.2f} ms", f"{interval - 4}–{interval + 4} ms",
            verdict(abs(p99 - interval) <= 4))
        row("1 pacing", f"frame period max, {tag}", f"{run['frame_max_ms']:.2f} ms")
        row("1 pacing", f"drift, {tag}", f"{drift:+.3f} %", "within ±2 %", verdict(abs(drift) <= 2))

    def cpu_row(area, measure, percent, limit, older=None, value=None):
        result = verdict(percent <= limit)
        target = f"≤ {limit:g} % of a core"
        if older is not None:
            target += f" (older: ≤ {older:g} %)"
            if percent > limit:
                result += f" (older target: {'pass' if percent <= older else 'FAIL'})"
        row(area, measure, value or f"{percent:.2f} % of a core", target, result)

    a20 = pacing["runs"][20]
    cpu_row("1 CPU in-process", "CPU during animation at 20 ms (getrusage, "
            f"{a20['cpu_us_per_frame']:.0f} µs per frame)", a20["cpu_percent_of_core"], 3, 5)
    cpu_row("1 CPU in-process", f"CPU idle after Setting at {pacing['idle']['position'] * 20} ms per frame "
            f"(getrusage, {pacing['idle']['wall_s']:.0f} s)", pacing["idle"]["cpu_percent_of_core"], 0.5)
    # /proc/PID/stat counts in 10 ms clock ticks: over 5 s that is 0.2 % of a
    # core per tick, so the verdict uses the nanosecond schedstat sum.
    for key, measure in (("animation", f"rollwheel during animation at 20 ms"),
                         ("idle", "rollwheel idle after Setting at 20 ms per frame")):
        m = program_cpu[key]
        cpu_row("2 CPU from outside", f"{measure} ({m['wall_s']:.1f} s; /proc/PID/stat, and schedstat)",
                m["sched_percent"], 3 if key == "animation" else 0.5, 5 if key == "animation" else None,
                f"{m['stat_percent']:.2f} % (stat), {m['sched_percent']:.2f} % (schedstat) of a core")

    prog, floor = startup["program"], startup["floor"]
    row("3 start-up", f"rollwheel: spawn → \"{PROGRAM_TITLE}\" mapped and white (median of {STARTUP_RUNS})",
        f"{prog['painted_ms']:.0f} ms")
    row("3 start-up", f"floor_window: spawn → \"{FLOOR_TITLE}\" mapped and white (median of {STARTUP_RUNS})",
        f"{floor['painted_ms']:.0f} ms")
    ratio = prog["painted_ms"] / floor["painted_ms"]
    row("3 start-up", "start-up ratio program / floor", f"{ratio:.2f}", "≤ 1.2", verdict(ratio <= 1.2))
    label = startup["floor_label"]
    row("3 start-up", "informative: floor_window --label (floor + one text label in a second window)",
        f"{label['painted_ms']:.0f} ms (program / this: {prog['painted_ms'] / label['painted_ms']:.2f})")
    row("3 memory", "rollwheel peak RSS (VmHWM, median)", f"{prog['vm_hwm_kib'] / 1024:.1f} MiB")
    row("3 memory", "floor_window peak RSS (VmHWM, median)", f"{floor['vm_hwm_kib'] / 1024:.1f} MiB")
    mratio = prog["vm_hwm_kib"] / floor["vm_hwm_kib"]
    row("3 memory", "peak memory ratio program / floor", f"{mratio:.2f}", "≤ 1.2", verdict(mratio <= 1.2))
    row("3 memory", "informative: floor_window --label peak RSS",
        f"{label['vm_hwm_kib'] / 1024:.1f} MiB (program / this: {prog['vm_hwm_kib'] / label['vm_hwm_kib']:.2f})")

    def bench_row(name, measure):
        b = bench.get(name)
        if b:
            row("4 frame cost", measure + (f" [{b['label']}]" if b["label"] else ""),
                f"{b['real_us']:.1f} µs (CPU {b['cpu_us']:.1f} µs)")

    bench_row("BM_FrameDrawStepErase", "draw + step + erase of one frame (median of 5)")
    bench_row("BM_RepaintPicture/0", "repaint of the wheel's dirty area, render() to QImage (median of 5)")
    bench_row("BM_RepaintPicture/1", "repaint of the whole picture, render() to QImage (median of 5)")
    bench_row("BM_RepaintShownView/0", "repaint() of the dirty area, offscreen backing store (median of 5)")
    bench_row("BM_RepaintShownView/1", "repaint() of the whole picture, offscreen backing store (median of 5)")

    lines = ["| Area | Measure | Value | Target | Result |", "| --- | --- | --- | --- | --- |"]
    lines += [f"| {a} | {m} | {v} | {t} | {r} |" for a, m, v, t, r in rows]
    return "\n".join(lines)


def build_peer_table(program_cpu, startup, peer):
    """The program beside the matplotlib peer of the same scene, all taken
    from outside: /proc/PID/task/*/status and schedstat, VmHWM."""
    floor, label = startup["floor"]["vm_hwm_kib"], startup["floor_label"]["vm_hwm_kib"]
    program_hwm = max(startup["program"]["vm_hwm_kib"], program_cpu["vm_hwm_after_animation_kib"])
    sides = [(program_cpu, program_hwm), (peer, peer["vm_hwm_kib"])]

    def both(format_one):
        return [format_one(data, hwm) for data, hwm in sides]

    wakeups = both(lambda d, _: d["idle"]["wakeups"]["per_s"])
    per_frame = both(lambda d, _: d["animation"]["cpu_per_frame_us"])
    rows = [
        ("idle wake-ups per second, all threads (context switches over "
         f"{IDLE_SECONDS:g} s, idle after Setting / after the scene is shown)",
         *[f"{w:.1f}" for w in wakeups], "≤ 2", verdict(wakeups[0] <= 2)),
        ("CPU per frame at 20 ms (schedstat, all threads)",
         *[f"{us:.0f} µs" for us in per_frame], "≤ 200 µs", verdict(per_frame[0] <= 200)),
        *[(f"CPU per frame / bare window repainting {bare['square']} pixels every 20 ms, "
           f"{how} (floor_window --animate: {bare['cpu_per_frame_us']:.0f} µs)",
           *[f"{us / bare['cpu_per_frame_us']:.2f}" for us in per_frame], "—", "—")
          for bare, how in zip(program_cpu["floors"],
                                ("Qt's defaults", "images over the X connection as the program"))],
        ("CPU while animating at 20 ms",
         *both(lambda d, _: f"{d['animation']['sched_percent']:.2f} % of a core"), "—", "—"),
        ("CPU while idle",
         *both(lambda d, _: f"{d['idle']['sched_percent']:.3f} % of a core"), "—", "—"),
        ("peak RSS (VmHWM, after the animation)",
         *both(lambda _, hwm: f"{hwm / 1024:.1f} MiB"), "—", "—"),
        ("peak RSS / bare window (floor_window)",
         *both(lambda _, hwm: f"{hwm / floor:.2f}"), "≤ 1.1", verdict(program_hwm <= 1.1 * floor)),
        ("peak RSS / bare window with one label (floor_window --label)",
         *both(lambda _, hwm: f"{hwm / label:.2f}"), "≤ 1.05", verdict(program_hwm <= 1.05 * label)),
    ]
    lines = ["| Measure | rollwheel | matplotlib peer | Target (rollwheel) | Result |",
             "| --- | --- | --- | --- | --- |"]
    lines += [f"| {m} | {a} | {b} | {t} | {r} |" for m, a, b, t, r in rows]
    return "\n".join(lines)


def write_results(command, table, pacing, program_cpu, startup, probe_method, started):
    a20, a100 = pacing["runs"][20], pacing["runs"][100]
    anim = program_cpu["animation"]
    prog, floor, label = startup["program"], startup["floor"], startup["floor_label"]

    def frame_breakdown(run):
        return (f"per frame at {run['interval_ms']} ms: tick → paint median {run['tick_to_paint_median_us']:.0f} µs; "
                f"UpdateRequest (paint + flush to X) median {run['update_request_median_us']:.0f} µs "
                f"(p99 {run['update_request_p99_us']:.0f}); image control paint median "
                f"{run['paint_median_us']:.0f} µs; Timer1 event median {run['tick_event_median_us']:.0f} µs; "
                f"process CPU {run['cpu_us_per_frame']:.0f} µs per frame "
                f"({run['cpu_percent_of_core']:.2f} % of a core)")

    text = f"""# rollwheel performance figures

Command (from the repository root; BUILD_DIR defaults to `build/default` and
must be configured, e.g. `cmake --preset default`):

    {command}

- Date: {started:%Y-%m-%d %H:%M} (local), one run of about {pacing.get('_elapsed', 0):.0f} s
- Machine: {machine_description()}; load average at start {os.getloadavg()[0]:.2f}
- Qt platform: {pacing['platform']} under Xvfb 1280x1024x24, no window manager
- Figures, not tests: nothing here is registered with CTest. The machine has
  2 shared, noisy cores: read medians and percentiles, and expect a few
  tenths of a percent of CPU and tens of milliseconds of start-up to move
  between runs.

{table}

![Frame periods](frame-periods.png)

## How each figure is taken

1. `frame_pacing` (bench/frame_pacing.cpp) creates the real `TControl_Panel`
   on xcb, sets TrackBar1, clicks Setting, waits until three ticks of the
   pacing timer have fallen at position × 20 ms (it rests while idle: the
   ticks are read from its schedule) and clicks Start right after a tick. A frame's time is
   the start of the image control's paint event that shows it (the tick
   that ends each wait is recorded too: tick medians {a20['tick_median_ms']:.2f} ms
   and {a100['tick_median_ms']:.2f} ms, p99 {a20['tick_p99_ms']:.2f} ms and
   {a100['tick_p99_ms']:.2f} ms). Periods are the differences of consecutive
   frame times; p99 interpolates between ranks; drift is
   ((last − first) − (n − 1) × interval) / (n × interval). CPU is getrusage
   (RUSAGE_SELF, user + sys, all threads) over the whole animation, and over
   {IDLE_SECONDS:g} s after Setting with no animation.
   - {frame_breakdown(a20)}
   - {frame_breakdown(a100)}
2. The real `rollwheel` under the same Xvfb, clicked with xdotool: Setting
   after the timer has settled, {IDLE_SECONDS:g} s idle, Start, then
   {ANIMATION_WINDOW:g} s inside the 6 s animation. CPU from
   /proc/PID/stat (utime + stime, 10 ms ticks) and, finer, the sum of
   /proc/PID/task/*/schedstat. The X server's own CPU over the same
   windows: {anim['xvfb']['sched_percent']:.2f} % during the animation,
   {program_cpu['idle']['xvfb']['sched_percent']:.2f} % idle. Peak RSS after the
   animation: {program_cpu['vm_hwm_after_animation_kib'] / 1024:.1f} MiB.
3. Start-up: from spawning the process until a viewable top-level window
   with the exact title exists and all 500 × 500 pixels of its client area
   read white; polled about every millisecond by {probe_method}; the same
   method for every program; one warm-up run each, then {STARTUP_RUNS} runs
   of each, interleaved. `floor_window --label` adds a second window with
   one label in the panel's font: it tells the cost of the text stack
   (fontconfig, font files, shaping), which the bare floor never loads.
   Window mapped (median): program {prog['mapped_ms']:.0f} ms, floor
   {floor['mapped_ms']:.0f} ms, floor with label {label['mapped_ms']:.0f} ms. All runs,
   painted (ms): program {prog['painted_all_ms']}, floor {floor['painted_all_ms']},
   floor with label {label['painted_all_ms']}. VmHWM is read from
   /proc/PID/status 0.3 s after the window read white, just before closing
   it (KiB): program {prog['vm_hwm_all_kib']}, floor {floor['vm_hwm_all_kib']},
   floor with label {label['vm_hwm_all_kib']}.
4. `frame_bench` (bench/frame_bench.cpp, Google Benchmark,
   `--benchmark_repetitions=5 --benchmark_min_time=0.1`, medians; Qt on the
   offscreen platform): one frame of Roll's loop without the wait on a
   500 × 500 surface after Setting with the start-up texts, and one repaint
   of TPictureView of the largest area one frame invalidates and of the
   whole picture. Times are wall time; CPU counts every thread of the
   process (the toolkit converts large images on worker threads).
5. The program beside its peer: `bench/matplotlib_peer.py` draws the same
   scene (world -6..6, R = 3 red, the green start figure, the dark blue
   wheel with its diameters) in a 500 × 500 TkAgg canvas and animates 300
   frames at 20 ms with FuncAnimation and blitting. Both are measured from
   outside under the same Xvfb: wake-ups are the context switches of all
   threads (/proc/PID/task/*/status) over {IDLE_SECONDS:g} s idle (the program
   after Setting, the peer after its scene is shown); CPU per frame is the
   schedstat CPU of all threads over the animation divided by its frames
   (the program: {ANIMATION_WINDOW:g} s of its animation at 20 ms per frame;
   the peer: its whole animation); peak RSS is VmHWM after the animation.
   The toolkit's own cost of a frame is measured the same way on
   `floor_window --animate {program_cpu['floors'][0]['square']}`, right after the program: a 500 × 500
   window whose precise 20 ms timer inverts a square of the size of the
   program's repaint area (item 4) and repaints just that square; once with
   Qt's defaults (X shared-memory images) and once with
   `QT_XCB_NO_MITSHM=1`, which the program sets for itself.
"""
    with open(RESULTS_MD, "w") as f:
        f.write(text)


def main():
    started_wall = time.monotonic()
    started = datetime.datetime.now()
    args = sys.argv[1:]
    if args and args[0] in ("-h", "--help"):
        print(__doc__)
        return 0
    build = os.path.abspath(args[0] if args else os.path.join(REPO_DIR, "build", "default"))
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        log(f"{build} is not a configured build tree; run for instance: cmake --preset default")
        return 2
    command = "python3 bench/measure.py" + (" " + shlex.quote(args[0]) if args else "")

    log(f"building the bench targets in {build}")
    subprocess.run(["cmake", "--build", build, "--target", "bench_programs"], check=True,
                   stdout=subprocess.DEVNULL)

    bench = measure_frame_bench(build)
    with Xvfb() as xvfb:
        probe = make_probe(xvfb.display)
        try:
            pacing = measure_frame_pacing(build, xvfb)
            program_cpu = measure_program_cpu(build, xvfb, probe)
            square = bench["BM_RepaintShownView/0"]["label"]
            program_cpu["floors"] = [measure_floor_cpu(build, xvfb, probe, square, no_shm)
                                     for no_shm in (False, True)]
            peer = measure_peer(xvfb)
            startup = measure_startup(build, xvfb, probe)
        finally:
            probe.close()

    plot(pacing, PLOT_PNG)
    pacing["_elapsed"] = time.monotonic() - started_wall
    table = build_table(pacing, program_cpu, startup, bench)
    table += "\n\nThe program beside its matplotlib peer (bench/matplotlib_peer.py):\n\n"
    table += build_peer_table(program_cpu, startup, peer)
    write_results(command, table, pacing, program_cpu, startup, probe.method, started)
    print(table)
    print(f"\nwritten: {os.path.relpath(RESULTS_MD)}, {os.path.relpath(PLOT_PNG)} "
          f"({pacing['_elapsed']:.0f} s)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
