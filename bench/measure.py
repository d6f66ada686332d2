#!/usr/bin/env python3
"""Performance figures of rollwheel, all in one run.

    python3 bench/measure.py [--only GROUP,...] [BUILD_DIR]   (default: build/default)

BUILD_DIR must be a configured build tree of this repository (for instance
`cmake --preset default`).  The script lets CMake build the bench targets
(`bench_programs`: frame_pacing, floor_window, frame_bench and the program),
starts a session of the end-to-end harness (its own Xvfb, no window manager)
and takes every figure of the table MEASURES below; each measure_* function
says how it takes its figures.  It writes bench/results.md (the whole table),
bench/frame-periods.png (drawn with matplotlib by bench/plot_periods.py) and
the summary in README.md between its "performance figures" marks, and prints
the table.  The browser group measures the page (build/web/web/rollwheel.html
of the web preset, or ROLLWHEEL_PAGE) in headless Chromium beside a canvas
peer (bench/browser_costs.mjs, bench/canvas_peer.html), with the browser
tests' npm packages (tests/browser: npm ci).  These are figures to read, not tests: nothing fails on a missed
target.  The peer and the plot need matplotlib with Tk
(`scripts/install-deps.sh bench`).  --only takes the figures of some groups
(bench, pacing, program, floor, peer, startup, extras: the drawing window's
trace and recording, projector: the projector view in full screen, browser:
the page in headless Chromium) and puts their rows into the existing results.md and
summary.
"""

import collections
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
E2E_DIR = os.path.join(REPO_DIR, "tests", "e2e")
sys.path.insert(0, E2E_DIR)  # the end-to-end harness's session and designed values

from design import (  # noqa: E402
    DARK_BLUE, DRAWING_SIZE, DRAWING_TITLE, GREEN, RED, STARTUP_TEXTS, STEPS_PER_UNIT_RADIUS)
from harness import Rollwheel, status_kib  # noqa: E402
from session import HarnessError, Session, poll  # noqa: E402
from xclient import stop_process  # noqa: E402

RESULTS_MD = os.path.join(BENCH_DIR, "results.md")
PLOT_PNG = os.path.join(BENCH_DIR, "frame-periods.png")
README_MD = os.path.join(REPO_DIR, "README.md")
README_MARKS = ("<!-- performance figures: written by bench/measure.py -->",
                "<!-- end of performance figures -->")

FLOOR_TITLE = "Floor"
STARTUP_RUNS = 7
IDLE_SECONDS = 5.0
ANIMATION_WINDOW = 5.9           # seconds of the ~6 s animation measured from outside
FRAME_SECONDS = 0.020            # the trackbar's fastest position: 20 ms per frame
PACED_INTERVALS_MS = (20, 100)   # trackbar positions 1 and 5
PEER_FRAMES = 300
EXTRAS_ROUNDS = 5                # plain, traced and recorded rolls, interleaved
LONG_ROLL_WHEEL = "0.1"          # r for 100 R / r = 3,000 frames with R = 3
LONG_ROLL_FRAMES = 3000
PROJECTOR_SCREENS = ("1024x768x24", "1920x1080x24")
PROJECTOR_ROUNDS = 4             # exact and smooth views, interleaved in one long roll
PROJECTOR_WINDOW = 4.0           # seconds measured in each view
BROWSER_OPENS = 5                # fresh contexts opening the page
BROWSER_ROLLS = 4                # rolls one after another in one page: the first, and 3 later
FLOOR_BLOCK = 90                 # px: about a frame's changed area at the start-up values
CLK_TCK = os.sysconf("SC_CLK_TCK")


def log(message):
    print(message, file=sys.stderr, flush=True)


# ------------------------------------------------------------------ /proc
def cpu_seconds(pid):
    """utime + stime of the whole process from /proc/PID/stat, in seconds."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK  # fields 14 and 15


def threads_sum(pid, file_name, count):
    """The sum of count(text) over the file /proc/PID/task/TID/file_name of
    every thread; a thread that ends meanwhile counts nothing."""
    total = 0
    for tid in os.listdir(f"/proc/{pid}/task"):
        try:
            with open(f"/proc/{pid}/task/{tid}/{file_name}") as f:
                total += count(f.read())
        except (OSError, ValueError, IndexError):
            pass
    return total


def run_seconds(pid):
    """Time on CPU of all threads of the process (schedstat, nanoseconds)."""
    return threads_sum(pid, "schedstat", lambda text: int(text.split()[0])) / 1e9


def vm_hwm_kib(pid):
    return status_kib(pid, "VmHWM")["VmHWM"]


def memory_kib(pid):
    """{VmRSS, RssAnon (the heap and other anonymous memory), RssFile} in KiB."""
    return status_kib(pid, "VmRSS", "RssAnon", "RssFile")


def context_switches(pid):
    """Voluntary and involuntary context switches of all threads: each one
    is a wake-up of some thread of the process."""
    return threads_sum(pid, "status", lambda text: sum(
        int(line.split()[1]) for line in text.splitlines() if "ctxt_switches" in line))


def cpu_per_frame_us(meter_reading, frames):
    """Process CPU (all threads, schedstat) per frame, in microseconds."""
    return 1e6 * meter_reading["sched_cpu_s"] / frames


def cpu_per_paced_frame_us(meter_reading):
    """The same for a reading taken while frames followed every 20 ms."""
    return cpu_per_frame_us(meter_reading, meter_reading["wall_s"] / FRAME_SECONDS)


class ProcessMeter:
    """CPU time and wake-ups of a process over an interval of wall time."""

    def __init__(self, pid):
        self.pid = pid
        self.wall = time.monotonic()
        self.stat = cpu_seconds(pid)
        self.run = run_seconds(pid)
        self.switches = context_switches(pid)

    def read(self):
        wall = time.monotonic() - self.wall
        stat = cpu_seconds(self.pid) - self.stat
        run = run_seconds(self.pid) - self.run
        switches = context_switches(self.pid) - self.switches
        return {"wall_s": wall, "stat_cpu_s": stat, "stat_percent": 100 * stat / wall,
                "sched_cpu_s": run, "sched_percent": 100 * run / wall,
                "wakeups": {"wall_s": wall, "context_switches": switches,
                            "per_s": switches / wall}}


# ------------------------------------------------------------------ statistics
def percentile(values, p):
    """Linear interpolation between the closest ranks."""
    return statistics.quantiles(values, n=100, method="inclusive")[p - 1]


def period_figures(times_ms, interval_ms):
    """Median, 99th percentile and largest of the periods between
    consecutive times, and the drift: ((last - first) - (n - 1) x interval)
    / (n x interval), in per cent."""
    periods = [b - a for a, b in zip(times_ms, times_ms[1:])]
    n = len(times_ms)
    return {"median_ms": statistics.median(periods), "p99_ms": percentile(periods, 99),
            "max_ms": max(periods), "count": n, "periods_ms": periods,
            "drift_percent": 100 * ((times_ms[-1] - times_ms[0]) - (n - 1) * interval_ms)
            / (n * interval_ms)}


# ------------------------------------------------------------------ 1
def measure_frame_pacing(build, session):
    """frame_pacing (bench/frame_pacing.cpp) creates the real panel on xcb,
    sets the trackbar, clicks Setting, waits until three ticks of the pacing
    timer have fallen at the interval and clicks Start right after a tick.
    A frame's time is the start of the image control's paint event that
    shows it; CPU is getrusage over the whole animation, and over
    IDLE_SECONDS after Setting with no animation."""
    log("frame pacing: frame_pacing at trackbar positions 1 and 5 (~45 s)")
    positions = ",".join(str(ms // 20) for ms in PACED_INTERVALS_MS)
    result = subprocess.run(
        [os.path.join(build, "bench", "frame_pacing"), "--positions", positions,
         "--idle-seconds", str(IDLE_SECONDS)],
        env=session.child_env(for_program=True), capture_output=True, text=True, timeout=180)
    samples = collections.defaultdict(list)
    runs = []
    for line in result.stdout.splitlines():
        name, *values = line.split(" ", 1)
        if name in ("platform", "error"):
            samples[name] = values[0] if values else ""
            continue
        numbers = [float(v) for v in values[0].split()] if values else []
        if name == "animation":
            runs.append({"animation": numbers})
        elif name == "idle":
            samples["idle"] = numbers
        else:
            runs[-1][name] = numbers
    if result.returncode != 0 or samples.get("error"):
        raise HarnessError(f"frame_pacing failed ({result.returncode}): {samples.get('error')} "
                           f"{result.stderr}")
    pacing = {"platform": samples["platform"]}
    interval, wall, _, cpu = samples["idle"]
    pacing["idle_percent"] = 100 * cpu / wall
    for run in runs:
        interval, frames, wall, cpu = run["animation"]
        paints, ticks = run["paint_at_ms"], run["tick_at_ms"]
        pacing[int(interval)] = {
            "frames": period_figures(paints, interval),
            "cpu_percent": 100 * cpu / wall, "cpu_per_frame_us": 1e6 * cpu / frames,
            "tick_to_paint_median_us": statistics.median(
                1000 * (paint - tick) for tick, paint in zip(ticks, paints[1:])),
            "update_request_median_us": statistics.median(run["update_request_us"]),
        }
    return pacing


# ------------------------------------------------------------------ 2
def measure_program_cpu(build, session):
    """The real program, clicked with xdotool: Setting once the pacing
    timer has settled, IDLE_SECONDS idle, Start, then ANIMATION_WINDOW
    seconds inside its 6 s animation; CPU from /proc/PID/stat and, finer,
    schedstat of all threads; wake-ups are the context switches of all
    threads; peak RSS (VmHWM) after the animation."""
    log("program CPU: rollwheel driven with xdotool (~16 s)")
    spawned = time.monotonic()
    with Rollwheel(os.path.join(build, "panel", "rollwheel"), session=session) as app:
        pid = app.pid
        # The pacing timer first ticks after 1000 ms and then settles on 20 ms.
        time.sleep(max(0.0, spawned + 1.6 - time.monotonic()))
        app.click_control("Setting")
        time.sleep(0.5)
        idle_meter = ProcessMeter(pid)
        time.sleep(IDLE_SECONDS)
        idle = idle_meter.read()
        animation_meter = ProcessMeter(pid)
        app.click_control("Start")
        time.sleep(max(0.0, animation_meter.wall + ANIMATION_WINDOW - time.monotonic()))
        animation = animation_meter.read()
        animation["cpu_per_frame_us"] = cpu_per_paced_frame_us(animation)
        time.sleep(0.7)  # past the end of the 6 s animation
        hwm = vm_hwm_kib(pid)
        app.click_control("Exit")
        if app.wait_exit(5) != 0:
            raise HarnessError("Exit did not end the program with status 0")
    return {"idle": idle, "animation": animation, "vm_hwm_kib": hwm}


def measure_floor_cpu(build, session, square, without_shared_memory):
    """CPU per frame of the toolkit alone: floor_window --animate repaints
    a square of the size one of the program's frames changes every 20 ms,
    measured from outside like the program; with Qt's defaults, or sending
    its images over the X connection as the program does."""
    log(f"floor CPU: floor_window --animate {square}"
        f"{' with QT_XCB_NO_MITSHM=1' if without_shared_memory else ''} (~8 s)")
    env = session.child_env(for_program=True)
    env.pop("QT_XCB_NO_MITSHM", None)
    if without_shared_memory:
        env["QT_XCB_NO_MITSHM"] = "1"
    floor = session.start([os.path.join(build, "bench", "floor_window"), "--animate", square],
                          "floor.txt", env=env)
    try:
        session.wait_for_window(FLOOR_TITLE, 10, 0.01)
        time.sleep(1.0)
        meter = ProcessMeter(floor.pid)
        time.sleep(ANIMATION_WINDOW)
        animation = meter.read()
        return cpu_per_paced_frame_us(animation)
    finally:
        stop_process(floor)


def peer_python():
    """This Python if it has matplotlib, else the system's (where the Debian
    package puts it)."""
    for python in (sys.executable, "/usr/bin/python3"):
        if subprocess.run([python, "-c", "import matplotlib, tkinter"],
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode == 0:
            return python
    raise HarnessError("no Python with matplotlib and tkinter: scripts/install-deps.sh bench")


def measure_peer(session):
    """The matplotlib peer of the same scene (bench/matplotlib_peer.py),
    measured from outside the same way as the program: idle after the scene
    is shown, then its 300 frames at 20 ms; VmHWM after them."""
    log("peer: matplotlib FuncAnimation with blitting (~12 s)")
    env = session.child_env()
    env["PYTHONPATH"] = E2E_DIR
    peer = session.start([peer_python(), os.path.join(BENCH_DIR, "matplotlib_peer.py")], "peer.txt",
                         env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, text=True)
    try:
        if peer.stdout.readline().strip() != "shown":
            raise HarnessError("the matplotlib peer did not show its scene")
        time.sleep(0.5)
        idle_meter = ProcessMeter(peer.pid)
        time.sleep(IDLE_SECONDS)
        idle = idle_meter.read()
        animation_meter = ProcessMeter(peer.pid)
        peer.stdin.write("start\n")
        peer.stdin.flush()
        if peer.stdout.readline().strip() != "done":
            raise HarnessError("the matplotlib peer did not finish its animation")
        animation = animation_meter.read()
        animation["cpu_per_frame_us"] = cpu_per_frame_us(animation, PEER_FRAMES)
        hwm = vm_hwm_kib(peer.pid)
        peer.stdin.write("quit\n")
        peer.stdin.flush()
        return {"idle": idle, "animation": animation, "vm_hwm_kib": hwm}
    finally:
        stop_process(peer)


# ------------------------------------------------------------------ 3
def startup_once(session, argv, title):
    """Milliseconds from spawn until a viewable window titled exactly title
    shows its whole client area white (polled about every millisecond
    through libX11), and VmHWM (KiB) 0.3 s later."""
    time.sleep(0.2)  # let the previous run's traces settle
    begin = time.monotonic()
    process = session.start(argv, "startup.txt")
    try:
        deadline = begin + 15
        while True:
            if time.monotonic() > deadline:
                raise HarnessError(f"{argv[0]}: no white window {title!r} after 15 s")
            window = session.x.find_window(title)
            rgb = window and session.x.capture_area(0, 0, *DRAWING_SIZE, window)
            if rgb and rgb.count(255) == len(rgb):
                painted = time.monotonic()
                break
            time.sleep(0.001)
        time.sleep(0.3)  # what follows the first paint counts for the memory too
        return {"painted_ms": 1000 * (painted - begin), "vm_hwm_kib": vm_hwm_kib(process.pid)}
    finally:
        stop_process(process)


def measure_startup(build, session):
    """Start-up to the first painted picture and peak memory of the program,
    the bare window (floor_window) and the bare window with one label in the
    panel's font (floor_window --label: the cost of the text stack); one
    warm-up run each, then STARTUP_RUNS of each, interleaved; medians."""
    log(f"start-up and memory: {STARTUP_RUNS} runs each of rollwheel, floor_window and "
        "floor_window --label, interleaved")
    floor = os.path.join(build, "bench", "floor_window")
    subjects = {
        "program": ([os.path.join(build, "panel", "rollwheel")], DRAWING_TITLE),
        "floor": ([floor], FLOOR_TITLE),
        "floor_label": ([floor, "--label"], FLOOR_TITLE),
    }
    runs = {name: [] for name in subjects}
    for argv, title in subjects.values():  # one warm-up run each, not counted
        startup_once(session, argv, title)
    for _ in range(STARTUP_RUNS):
        for name, (argv, title) in subjects.items():
            runs[name].append(startup_once(session, argv, title))
    return {name: {key: statistics.median(run[key] for run in samples)
                   for key in ("painted_ms", "vm_hwm_kib")}
            for name, samples in runs.items()}


# ------------------------------------------------------------------ 4
def measure_frame_bench(build):
    """frame_bench (bench/frame_bench.cpp, Google Benchmark, medians of 5,
    Qt offscreen): one frame's draw, step and erase, and the repaint of one
    frame's changed area and of the whole picture."""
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
        if b.get("aggregate_name") == "median":
            name = b["run_name"].replace("/process_time", "").replace("/real_time", "")
            medians[name] = {"cpu_us": b["cpu_time"] * scale[b["time_unit"]],
                             "label": b.get("label", "")}
    return medians


# ------------------------------------------------------------------ 5
def measured_roll(app):
    """CPU per frame over ANIMATION_WINDOW seconds of a 300-frame roll at 20
    ms per frame (schedstat, all threads), then the roll's end."""
    meter = ProcessMeter(app.pid)
    app.click_control("Start")
    time.sleep(max(0.0, meter.wall + ANIMATION_WINDOW - time.monotonic()))
    reading = meter.read()
    app.wait_for_roll_end()
    return cpu_per_paced_frame_us(reading)


def ask_for_recording(app, name):
    """Ctrl+R in the drawing window and name given in its dialog; the path."""
    app.drawing_key("ctrl+r")
    path = app.answer_file_dialog("Record the next roll", name)
    app.wait_until_idle()
    return path


def measure_extras_cpu(build, session):
    """The drawing window's functions against the plain roll, in one
    program: EXTRAS_ROUNDS rounds of a plain roll, a roll with the trace on
    (T) and a recorded roll (Ctrl+R, trace off), each measured like the
    program's CPU per frame (measured_roll); medians."""
    log(f"trace and recording CPU: {EXTRAS_ROUNDS} rounds of three rolls (~{EXTRAS_ROUNDS * 35} s)")
    rolls = collections.defaultdict(list)
    with Rollwheel(os.path.join(build, "panel", "rollwheel"), session=session) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        for round_ in range(EXTRAS_ROUNDS):
            rolls["plain"].append(measured_roll(app))
            app.drawing_key("t")
            rolls["traced"].append(measured_roll(app))
            app.drawing_key("t")
            app.click_control("Setting")  # forgets the trace
            path = ask_for_recording(app, f"round{round_}.gif")
            rolls["recorded"].append(measured_roll(app))
            if not poll(lambda: os.path.exists(path), 30, 0.1):
                raise HarnessError(f"no GIF written at {path}")
            rolls["gif_kib"].append(os.path.getsize(path) / 1024)
            os.remove(path)
    return {name: statistics.median(values) for name, values in rolls.items()}


def measure_projector_cpu(build, screen):
    """CPU per frame (schedstat, all threads) of the full screen's exact view
    (whole blocks) and of the projector view (P: drawn from the figures,
    filling the screen's height), the trace on, on a screen of the given
    size: PROJECTOR_ROUNDS rounds of PROJECTOR_WINDOW seconds in each view,
    interleaved in one 3,000-frame roll at 20 ms per frame; medians."""
    log(f"projector view CPU on {screen}: {PROJECTOR_ROUNDS} rounds of both views in one roll")
    views = collections.defaultdict(list)
    with Session(window_manager=True, screen=screen) as session, \
            Rollwheel(os.path.join(build, "panel", "rollwheel"), session=session) as app:
        app.traced_setting()
        app.type_into("EditR", LONG_ROLL_WHEEL)
        app.click_control("Start")
        if not app.wait_for_picture(lambda p: p.count(DARK_BLUE) > 0, 60, 0.05):
            raise HarnessError("the long roll did not start")
        app.drawing_key("F11")
        for round_ in range(2 * PROJECTOR_ROUNDS):
            time.sleep(0.5)  # the switch's whole repaint left out
            meter = ProcessMeter(app.process.pid)
            time.sleep(PROJECTOR_WINDOW)
            views["smooth" if round_ % 2 else "exact"].append(cpu_per_paced_frame_us(meter.read()))
            app.drawing_key("p")
        if app.capture().count(DARK_BLUE) == 0:
            raise HarnessError("the roll ended before the views were measured")
    return {name: statistics.median(values) for name, values in views.items()}


def long_roll_memory(build, session, traced_and_recorded):
    """Memory (memory_kib) of a program after Setting, after the drawing
    window's functions were asked for (the trace, the recording's dialog)
    and after a 3,000-frame roll; the GIF's size."""
    with Rollwheel(os.path.join(build, "panel", "rollwheel"), session=session) as app:
        app.type_into("EditR", LONG_ROLL_WHEEL)
        app.click_control("Setting")
        app.wait_until_idle()
        time.sleep(0.5)
        figures = {"setting": memory_kib(app.pid)}
        path = None
        if traced_and_recorded:
            app.drawing_key("t")
            path = ask_for_recording(app, "long.gif")
        time.sleep(0.5)
        figures["asked"] = memory_kib(app.pid)
        app.click_control("Start")
        app.wait_for_roll_end(timeout=LONG_ROLL_FRAMES * FRAME_SECONDS + 120)
        time.sleep(0.5)
        figures["rolled"] = memory_kib(app.pid)
        if path:
            if not poll(lambda: os.path.exists(path), 30, 0.1):
                raise HarnessError(f"no GIF written at {path}")
            figures["gif_kib"] = os.path.getsize(path) / 1024
            os.remove(path)
        return figures


def measure_extras_memory(build, session):
    """Memory after a 3,000-frame roll: a program that rolled plain, and
    one that rolled with the trace on and recorded (long_roll_memory)."""
    log("trace and recording memory: two 3,000-frame rolls (~2.5 min)")
    return {"plain": long_roll_memory(build, session, False),
            "extras": long_roll_memory(build, session, True)}


# ------------------------------------------------------------------ the table
def measure_browser():
    """The page in headless Chromium, the canvas peer and the browser's
    floor (a bare canvas changing one block a frame) in the same browser
    (bench/browser_costs.mjs says how): the opening times, and for
    BROWSER_ROLLS 300-frame rolls at 20 ms of each in one page, the first
    roll's frame periods, the CPU of all the browser's processes per frame
    in the first roll and in the later ones (median; the engine's optimising
    compile is done by then), and the renderer's peak memory."""
    page = os.environ.get("ROLLWHEEL_PAGE",
                          os.path.join(REPO_DIR, "build", "web", "web", "rollwheel.html"))
    if not os.path.exists(page):
        raise HarnessError(f"no page at {page}: build it with the web preset (or ROLLWHEEL_PAGE)")
    log("browser: the page and the canvas peer in headless Chromium (~40 s)")
    design = {"size": DRAWING_SIZE[0], "half_width": float(STARTUP_TEXTS["EditX2"]),
              "fixed_radius": float(STARTUP_TEXTS["EditR0"]),
              "wheel_radius": float(STARTUP_TEXTS["EditR"]),
              "steps_per_unit_radius": STEPS_PER_UNIT_RADIUS, "frames": PEER_FRAMES,
              "interval_ms": FRAME_SECONDS * 1000, "red": RED, "green": GREEN,
              "dark_blue": DARK_BLUE, "changed_side": FLOOR_BLOCK}
    settings = {"page": page, "peer": os.path.join(BENCH_DIR, "canvas_peer.html"),
                "floor": os.path.join(BENCH_DIR, "canvas_floor.html"),
                "design": design, "rolls": BROWSER_ROLLS, "opens": BROWSER_OPENS}
    taken = json.loads(subprocess.run(
        ["node", os.path.join(BENCH_DIR, "browser_costs.mjs"), json.dumps(settings)],
        check=True, stdout=subprocess.PIPE, text=True).stdout)
    figures = {"open_ms": statistics.median(taken["open_ms"]), "version": taken["version"]}
    for who in ("page", "peer", "floor"):
        first, *later = taken[who]["rolls"]
        per_frame = [1e6 * roll["cpu_s"] / len(roll["times_ms"]) for roll in taken[who]["rolls"]]
        figures[who] = {"frames": period_figures(first["times_ms"], FRAME_SECONDS * 1000),
                        "cpu_per_frame_us": per_frame[0],
                        "later_cpu_per_frame_us": statistics.median(per_frame[1:]),
                        "renderer_vm_hwm_kib": taken[who]["renderer_vm_hwm_kib"],
                        "js_heap_bytes": taken[who]["js_heap_bytes"]}
    return figures


Target = collections.namedtuple("Target", "text holds")


def at_most(limit, unit=""):
    return Target(f"at most {limit:g}{unit}", lambda value: value <= limit)


def within(limit, of, unit):
    return Target(f"within {limit:g}{unit} of {of:g}{unit}" if of else f"within ±{limit:g}{unit}",
                  lambda value: abs(value - of) <= limit)


# A row: what is measured (and how), the program's figure and the peer's
# (functions of all figures, or None), how a figure shows, its target, and
# whether README's summary shows it.
Measure = collections.namedtuple("Measure", "what program peer shown target summary",
                                 defaults=(None, False))


def ratio(a, b):
    return a / b


def browser_cpu(figures, who, roll="later"):
    """The browser group's CPU per frame of who (page, peer or floor), in
    its first roll or the median of its later ones."""
    key = "cpu_per_frame_us" if roll == "first" else "later_cpu_per_frame_us"
    return figures["browser"][who][key]


def memory_mib(kib):
    return kib / 1024


def paced_rows(interval):
    run = lambda f: f["pacing"][interval]["frames"]  # noqa: E731
    return [
        Measure(f"Frame period at {interval} ms per frame: median",
                lambda f: run(f)["median_ms"], None, "{:.2f} ms", within(1, interval, " ms"),
                interval == 20),
        Measure(f"Frame period at {interval} ms per frame: 99th percentile",
                lambda f: run(f)["p99_ms"], None, "{:.2f} ms", within(4, interval, " ms"),
                interval == 20),
        Measure(f"Frame period at {interval} ms per frame: largest",
                lambda f: run(f)["max_ms"], None, "{:.2f} ms"),
        Measure(f"Drift at {interval} ms per frame",
                lambda f: run(f)["drift_percent"], None, "{:+.2f} %", within(2, 0, " %")),
    ]


MEASURES = [
    Measure("Idle wake-ups per second, all threads (context switches over 5 s after Setting)",
            lambda f: f["program"]["idle"]["wakeups"]["per_s"],
            lambda f: f["peer"]["idle"]["wakeups"]["per_s"], "{:.1f}", at_most(2), True),
    Measure("CPU per frame at 20 ms per frame (schedstat, all threads)",
            lambda f: f["program"]["animation"]["cpu_per_frame_us"],
            lambda f: f["peer"]["animation"]["cpu_per_frame_us"], "{:.0f} µs",
            at_most(200, " µs"), True),
    Measure("CPU per frame against a bare window repainting the same area every 20 ms, its "
            "images sent over the X connection as the program does (floor_window --animate)",
            lambda f: ratio(f["program"]["animation"]["cpu_per_frame_us"], f["floor_cpu"][1]),
            lambda f: ratio(f["peer"]["animation"]["cpu_per_frame_us"], f["floor_cpu"][1]),
            "{:.2f} x", None, True),
    Measure("CPU per frame against that bare window with Qt's defaults (shared-memory images)",
            lambda f: ratio(f["program"]["animation"]["cpu_per_frame_us"], f["floor_cpu"][0]),
            lambda f: ratio(f["peer"]["animation"]["cpu_per_frame_us"], f["floor_cpu"][0]),
            "{:.2f} x"),
    Measure("CPU while animating at 20 ms per frame (schedstat)",
            lambda f: f["program"]["animation"]["sched_percent"],
            lambda f: f["peer"]["animation"]["sched_percent"], "{:.2f} % of a core",
            at_most(3, " % of a core"), True),
    Measure("CPU while idle (schedstat)",
            lambda f: f["program"]["idle"]["sched_percent"],
            lambda f: f["peer"]["idle"]["sched_percent"], "{:.3f} % of a core",
            at_most(0.5, " % of a core"), True),
    Measure("CPU while animating at 20 ms per frame, in-process (getrusage)",
            lambda f: f["pacing"][20]["cpu_percent"], None, "{:.2f} % of a core"),
    Measure("CPU while idle after Setting, in-process (getrusage)",
            lambda f: f["pacing"]["idle_percent"], None, "{:.3f} % of a core"),
    Measure("Peak resident memory after the animation (VmHWM)",
            lambda f: memory_mib(f["program"]["vm_hwm_kib"]),
            lambda f: memory_mib(f["peer"]["vm_hwm_kib"]), "{:.1f} MiB", None, True),
    Measure("Peak memory against a bare 500 x 500 window (floor_window; this or the next)",
            lambda f: ratio(f["program"]["vm_hwm_kib"], f["startup"]["floor"]["vm_hwm_kib"]),
            lambda f: ratio(f["peer"]["vm_hwm_kib"], f["startup"]["floor"]["vm_hwm_kib"]),
            "{:.2f} x", at_most(1.1, " x"), True),
    Measure("Peak memory against the bare window with one label (floor_window --label)",
            lambda f: ratio(f["program"]["vm_hwm_kib"], f["startup"]["floor_label"]["vm_hwm_kib"]),
            lambda f: ratio(f["peer"]["vm_hwm_kib"], f["startup"]["floor_label"]["vm_hwm_kib"]),
            "{:.2f} x", at_most(1.05, " x"), True),
    *paced_rows(20),
    *paced_rows(100),
    Measure("Tick to the paint of the frame drawn after it, at 20 ms (median)",
            lambda f: f["pacing"][20]["tick_to_paint_median_us"], None, "{:.0f} µs"),
    Measure("Paint and flush to the X server of a frame, at 20 ms (UpdateRequest, median)",
            lambda f: f["pacing"][20]["update_request_median_us"], None, "{:.0f} µs"),
    Measure(f"Start-up to the first painted picture (median of {STARTUP_RUNS})",
            lambda f: f["startup"]["program"]["painted_ms"], None, "{:.0f} ms"),
    Measure("Start-up against the bare window",
            lambda f: ratio(f["startup"]["program"]["painted_ms"],
                            f["startup"]["floor"]["painted_ms"]),
            None, "{:.2f} x", at_most(1.2, " x"), True),
    Measure("CPU per frame with the trace on, against the plain roll (schedstat, medians of "
            f"{EXTRAS_ROUNDS} interleaved rolls at 20 ms per frame)",
            lambda f: ratio(f["extras_cpu"]["traced"], f["extras_cpu"]["plain"]), None,
            "{:.2f} x", at_most(1.1, " x"), True),
    Measure("CPU per frame while recording a GIF, against the plain roll (the same way)",
            lambda f: ratio(f["extras_cpu"]["recorded"], f["extras_cpu"]["plain"]), None,
            "{:.2f} x", at_most(2, " x"), True),
    Measure("CPU per frame of those plain rolls", lambda f: f["extras_cpu"]["plain"], None,
            "{:.0f} µs"),
    Measure("Resident memory after a 3,000-frame roll traced and recorded, above the plain "
            "roll's (VmRSS, two programs)",
            lambda f: memory_mib(f["extras_memory"]["extras"]["rolled"]["VmRSS"]
                                 - f["extras_memory"]["plain"]["rolled"]["VmRSS"]), None,
            "{:+.1f} MiB", at_most(2, " MiB"), True),
    Measure("The same, anonymous memory only (RssAnon: the heap, no libraries)",
            lambda f: memory_mib(f["extras_memory"]["extras"]["rolled"]["RssAnon"]
                                 - f["extras_memory"]["plain"]["rolled"]["RssAnon"]), None,
            "{:+.1f} MiB", at_most(2, " MiB")),
    Measure("Of that: the recording's dialog and the trace switched on, before the roll "
            "(VmRSS, against Setting)",
            lambda f: memory_mib(f["extras_memory"]["extras"]["asked"]["VmRSS"]
                                 - f["extras_memory"]["extras"]["setting"]["VmRSS"]), None,
            "{:+.1f} MiB"),
    Measure("Of that: the traced and recorded roll's growth above the plain roll's growth "
            "(VmRSS)",
            lambda f: memory_mib((f["extras_memory"]["extras"]["rolled"]["VmRSS"]
                                  - f["extras_memory"]["extras"]["asked"]["VmRSS"])
                                 - (f["extras_memory"]["plain"]["rolled"]["VmRSS"]
                                    - f["extras_memory"]["plain"]["asked"]["VmRSS"])), None,
            "{:+.1f} MiB", at_most(2, " MiB")),
    Measure("GIF of a 300-frame roll; of the 3,000-frame roll",
            lambda f: (f["extras_cpu"]["gif_kib"], f["extras_memory"]["extras"]["gif_kib"]),
            None, "{0[0]:.0f} KiB; {0[1]:.0f} KiB"),
    *[row_ for screen in PROJECTOR_SCREENS for row_ in (
        Measure(f"CPU per frame in full screen on {screen[:-3]}, the trace on: the exact view "
                "(whole blocks; schedstat, medians of "
                f"{PROJECTOR_ROUNDS} interleaved spans of one roll at 20 ms per frame)",
                lambda f, s=screen: f["projector"][s]["exact"], None, "{:.0f} µs"),
        Measure(f"The same in the projector view (drawn from the figures, {screen[:-3]})",
                lambda f, s=screen: f["projector"][s]["smooth"], None, "{:.0f} µs"),
    )],
    Measure("One frame's draw, step and erase (CPU, frame_bench)",
            lambda f: f["bench"]["BM_FrameDrawStepErase"]["cpu_us"], None, "{:.1f} µs"),
    Measure("Repaint of one frame's changed area (CPU, frame_bench)",
            lambda f: f["bench"]["BM_RepaintShownView/0"]["cpu_us"], None, "{:.1f} µs"),
    Measure("Repaint of the whole picture (CPU, frame_bench)",
            lambda f: f["bench"]["BM_RepaintShownView/1"]["cpu_us"], None, "{:.1f} µs"),
    Measure("Page in headless Chromium (peer: canvas 2D drawing the whole scene each frame, "
            "bench/canvas_peer.html): frame period at 20 ms per frame, median",
            lambda f: f["browser"]["page"]["frames"]["median_ms"],
            lambda f: f["browser"]["peer"]["frames"]["median_ms"], "{:.2f} ms",
            within(1, 20, " ms"), True),
    Measure("Page in headless Chromium: frame period at 20 ms per frame, 99th percentile",
            lambda f: f["browser"]["page"]["frames"]["p99_ms"],
            lambda f: f["browser"]["peer"]["frames"]["p99_ms"], "{:.2f} ms", within(4, 20, " ms")),
    Measure("Page in headless Chromium: CPU per frame at 20 ms per frame, the first roll after "
            "opening (all the browser's processes and threads, schedstat)",
            lambda f: browser_cpu(f, "page", "first"),
            lambda f: browser_cpu(f, "peer", "first"), "{:.0f} µs"),
    Measure("Page in headless Chromium: CPU per frame against the canvas peer's, the first roll",
            lambda f: ratio(browser_cpu(f, "page", "first"), browser_cpu(f, "peer", "first")),
            None, "{:.2f} x",
            at_most(0.2, " x"), True),
    Measure(f"Page in headless Chromium: CPU per frame, the median of the {BROWSER_ROLLS - 1} "
            "later rolls in the same page (the engine's optimising compile done)",
            lambda f: browser_cpu(f, "page"), lambda f: browser_cpu(f, "peer"), "{:.0f} µs"),
    Measure("Page in headless Chromium: CPU per frame against the canvas peer's, the later rolls",
            lambda f: ratio(browser_cpu(f, "page"), browser_cpu(f, "peer")), None, "{:.2f} x",
            at_most(0.2, " x"), True),
    Measure(f"Headless Chromium's floor: a bare desynchronized canvas putting one {FLOOR_BLOCK} x "
            f"{FLOOR_BLOCK} block every 20 ms and nothing else (bench/canvas_floor.html), CPU per "
            "frame, the later rolls",
            lambda f: browser_cpu(f, "floor"), None, "{:.0f} µs"),
    Measure("That floor against the canvas peer's CPU per frame (about the least a page "
            "changing its canvas each frame costs)",
            lambda f: ratio(browser_cpu(f, "floor"), browser_cpu(f, "peer")), None, "{:.2f} x",
            None, True),
    Measure("Page in headless Chromium: CPU per frame above that floor, the later rolls (the "
            "page's own work)",
            lambda f: browser_cpu(f, "page") - browser_cpu(f, "floor"), None, "{:.0f} µs"),
    Measure(f"Page in headless Chromium: opening rollwheel.html from file:// to the page ready "
            f"with its picture (median of {BROWSER_OPENS} fresh contexts)",
            lambda f: f["browser"]["open_ms"], None, "{:.0f} ms", None, True),
    Measure("Page in headless Chromium: the renderer's peak resident memory after the roll "
            "(VmHWM)",
            lambda f: memory_mib(f["browser"]["page"]["renderer_vm_hwm_kib"]),
            lambda f: memory_mib(f["browser"]["peer"]["renderer_vm_hwm_kib"]), "{:.1f} MiB",
            None, True),
    Measure("Page in headless Chromium: JavaScript heap in use after the roll",
            lambda f: f["browser"]["page"]["js_heap_bytes"] / 2**20,
            lambda f: f["browser"]["peer"]["js_heap_bytes"] / 2**20, "{:.1f} MiB"),
]


def row(m, figures):
    """A measure's line of the table; None when its figures were not taken."""
    try:
        value = m.program(figures)
        peer = m.shown.format(m.peer(figures)) if m.peer else ""
    except KeyError:
        return None
    target = ""
    if m.target:
        target = m.target.text + ("" if m.target.holds(value) else " (missed)")
    return f"| {m.what} | {m.shown.format(value)} | {peer} | {target} |"


TABLE_HEAD = ("| Measure | rollwheel | matplotlib peer | Target (rollwheel) |\n"
              "| --- | --- | --- | --- |")


def updated_rows(text, figures, summary_only=False):
    """text with the lines of the measures whose figures were taken put in
    place of their old lines, or after the table's last line (an empty
    table: TABLE_HEAD)."""
    lines = text.split("\n")
    for m in MEASURES:
        line = row(m, figures)
        if line is None or (summary_only and not m.summary):
            continue
        at = [i for i, old in enumerate(lines) if old.startswith(f"| {m.what} |")]
        if at:
            lines[at[0]] = line
        else:
            last = max(i for i, old in enumerate(lines) if old.startswith("| "))
            lines.insert(last + 1, line)
    return "\n".join(lines)


# ------------------------------------------------------------------ output
def machine_description():
    model = "unknown"
    with open("/proc/cpuinfo") as f:
        for line in f:
            if line.startswith("model name"):
                model = line.split(":", 1)[1].strip()
                break
    return f"{os.cpu_count()} CPUs, {model}, Linux {platform.release()}"


def write_whole(path, text):
    """Writes the file whole or not at all."""
    with open(path + ".new", "w") as f:
        f.write(text)
    os.replace(path + ".new", path)


def whole_run_page(command, figures, started, load, seconds):
    """results.md of a run of every group, its table still empty."""
    return f"""# rollwheel performance figures

Written by `{command}` (from the repository root) on {started:%Y-%m-%d %H:%M},
in {seconds:.0f} s; {machine_description()}; load average {load:.2f} at the
start; Qt's {figures['pacing']['platform']} platform under Xvfb 1280x1024x24,
no window manager. How each figure is taken: the measure_* functions of
bench/measure.py. Figures, not tests: the cores are shared and noisy, so read
medians and percentiles.

{TABLE_HEAD}

![Frame periods at 20 ms and 100 ms per frame](frame-periods.png)
"""


def noted_page(command, started, load):
    """results.md as it stands, with a note of when a run of some groups
    took their rows again (in place of an older note of the same run)."""
    with open(RESULTS_MD) as f:
        lines = f.read().split("\n")
    note = f"Rows taken again by `{command}`"
    kept = []
    for line in lines:
        # The older note goes with the blank line after it.
        if line.startswith(note) or (line == "" and kept and kept[-1] is None):
            kept.append(None)
        else:
            kept.append(line)
    kept = [line for line in kept if line is not None]
    at = kept.index(next(line for line in kept if line.startswith("| Measure |")))
    kept[at:at] = [f"{note} on {started:%Y-%m-%d %H:%M}, load average {load:.2f} at the "
                   "start.", ""]
    return "\n".join(kept)


def whole_run_summary(started, load):
    """README's summary of a run of every group, its table still empty."""
    return (f"{README_MARKS[0]}\nOne run on {started:%Y-%m-%d}, load average {load:.1f} on "
            f"{os.cpu_count()} cores (the full table: [bench/results.md](bench/results.md)):\n\n"
            f"{TABLE_HEAD}\n")


def write_figures(command, figures, started, load, seconds, whole_run):
    """Puts the rows of the figures taken into bench/results.md and into the
    summary in README.md: into fresh ones after a run of every group, into
    the ones there after a run of some."""
    if whole_run:
        page = whole_run_page(command, figures, started, load, seconds)
    else:
        page = noted_page(command, started, load)
    write_whole(RESULTS_MD, updated_rows(page, figures))
    with open(README_MD) as f:
        readme = f.read()
    begin, end = (readme.index(mark) for mark in README_MARKS)
    summary = whole_run_summary(started, load) if whole_run else readme[begin:end]
    write_whole(README_MD, readme[:begin] + updated_rows(summary, figures, summary_only=True)
                + readme[end:])


def plot(figures):
    """The frame periods' histograms, drawn by bench/plot_periods.py with
    matplotlib."""
    periods = {interval: figures["pacing"][interval]["frames"]["periods_ms"]
               for interval in PACED_INTERVALS_MS}
    subprocess.run([peer_python(), os.path.join(BENCH_DIR, "plot_periods.py"), PLOT_PNG],
                   input=json.dumps(periods), text=True, check=True)


# The groups of figures, each taken by its measure_* functions.
GROUPS = ("bench", "pacing", "program", "floor", "peer", "startup", "extras", "projector",
          "browser")


def take_figures(build, groups):
    figures = {}
    if "bench" in groups or "floor" in groups:  # the floor repaints the bench's square
        figures["bench"] = measure_frame_bench(build)
    if set(groups) & {"pacing", "program", "floor", "peer", "startup"}:
        with Session() as session:
            if "pacing" in groups:
                figures["pacing"] = measure_frame_pacing(build, session)
            if "program" in groups:
                figures["program"] = measure_program_cpu(build, session)
            if "floor" in groups:
                square = figures["bench"]["BM_RepaintShownView/0"]["label"]
                figures["floor_cpu"] = [measure_floor_cpu(build, session, square, no_shm)
                                        for no_shm in (False, True)]
            if "peer" in groups:
                figures["peer"] = measure_peer(session)
            if "startup" in groups:
                figures["startup"] = measure_startup(build, session)
    if "extras" in groups:
        # The drawing window's keys and dialogs need a window manager.
        with Session(window_manager=True) as session:
            figures["extras_cpu"] = measure_extras_cpu(build, session)
            figures["extras_memory"] = measure_extras_memory(build, session)
    if "projector" in groups:
        figures["projector"] = {screen: measure_projector_cpu(build, screen)
                                for screen in PROJECTOR_SCREENS}
    if "browser" in groups:
        figures["browser"] = measure_browser()
    return figures


def main():
    args = sys.argv[1:]
    if args and args[0] in ("-h", "--help"):
        print(__doc__)
        return 0
    groups = GROUPS
    if len(args) >= 2 and args[0] == "--only":
        groups = tuple(args[1].split(","))
        if not set(groups) <= set(GROUPS):
            log(f"groups are {', '.join(GROUPS)}")
            return 2
        args = args[2:]
    build = os.path.abspath(args[0] if args else os.path.join(REPO_DIR, "build", "default"))
    if not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        log(f"{build} is not a configured build tree; run for instance: cmake --preset default")
        return 2
    command = " ".join(["python3 bench/measure.py", *([] if groups == GROUPS else
                                                      ["--only", ",".join(groups)]),
                        *map(shlex.quote, args[:1])])
    started, started_wall, load = datetime.datetime.now(), time.monotonic(), os.getloadavg()[0]

    log(f"building the bench targets in {build}")
    subprocess.run(["cmake", "--build", build, "--target", "bench_programs"], check=True,
                   stdout=subprocess.DEVNULL)
    figures = take_figures(build, groups)
    whole_run = groups == GROUPS
    if whole_run:
        plot(figures)
    write_figures(command, figures, started, load, time.monotonic() - started_wall, whole_run)
    print(updated_rows(TABLE_HEAD, figures))
    print(f"\nwritten: {os.path.relpath(RESULTS_MD)}"
          f"{', ' + os.path.relpath(PLOT_PNG) if whole_run else ''}, "
          f"the summary in {os.path.relpath(README_MD)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
