"""The measurements of bench/measure.py: each measure_* function takes the
figures of one part of the program or of its peers (a bare Qt window, the
matplotlib peer, the page's canvas peers in the browser) and says how;
take_figures takes those of the groups asked for.

Python standard library only (the peer and the browser's costs run in
processes of their own).
"""

import collections
import json
import os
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
from harness import Rollwheel  # noqa: E402
from metering import ProcessMeter, memory_kib, vm_hwm_kib  # noqa: E402
from session import HarnessError, Session, poll  # noqa: E402
from xclient import stop_process  # noqa: E402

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
BROWSER_THROTTLING = 4           # the renderer's CPU slowed so, as a low-end Chromebook
FLOOR_BLOCK = 90                 # px: about a frame's changed area at the start-up values


def log(message):
    print(message, file=sys.stderr, flush=True)


def cpu_per_frame_us(meter_reading, frames):
    """Process CPU (all threads, schedstat) per frame, in microseconds."""
    return 1e6 * meter_reading["sched_cpu_s"] / frames


def cpu_per_paced_frame_us(meter_reading):
    """The same for a reading taken while frames followed every 20 ms."""
    return cpu_per_frame_us(meter_reading, meter_reading["wall_s"] / FRAME_SECONDS)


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
                             "label": b.get("label", ""),
                             **({"held_kib": b["held_kib"]} if "held_kib" in b else {})}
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
    (T), a recorded roll (Ctrl+R, trace off), a roll with the angles shown
    (A, trace off) and one traced with the curves in colours (T, C), each
    measured like the program's CPU per frame (measured_roll); medians."""
    log(f"trace and recording CPU: {EXTRAS_ROUNDS} rounds of five rolls (~{EXTRAS_ROUNDS * 60} s)")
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
            app.drawing_key("a")
            rolls["angles"].append(measured_roll(app))
            app.drawing_key("a")
            app.drawing_key("t", "c")
            rolls["coloured"].append(measured_roll(app))
            app.drawing_key("c", "t")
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


def measure_paused_wakeups(build, session):
    """Wake-ups of a paused roll: Start, K in the drawing window, then
    IDLE_SECONDS measured from half a second after the pause (the alarm
    armed for the frame's tick rings once before); then S ends the roll."""
    log(f"paused roll: wake-ups over {IDLE_SECONDS} s (~{IDLE_SECONDS + 5} s)")
    with Rollwheel(os.path.join(build, "panel", "rollwheel"), session=session) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        app.click_control("Start")
        time.sleep(0.5)
        app.drawing_key("k")
        time.sleep(0.5)
        meter = ProcessMeter(app.pid)
        time.sleep(IDLE_SECONDS)
        paused = meter.read()
        app.drawing_key("s")
        app.wait_for_roll_end()
    return paused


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


# ------------------------------------------------------------------ 6
def measure_browser():
    """The page in headless Chromium, the canvas peer and the browser's
    floor (a bare canvas changing one block a frame) in the same browser
    (bench/browser_costs.mjs says how): the opening times, and for
    BROWSER_ROLLS 300-frame rolls at 20 ms of each in one page, the first
    roll's frame periods, the CPU of all the browser's processes per frame
    in the first roll and in the later ones (median; the engine's optimising
    compile is done by then), and the renderer's peak memory and its private
    memory above a blank page's renderer; the page's frame periods with the
    renderer's CPU slowed BROWSER_THROTTLING times; and the page's and the
    floor's CPU per frame in headless Firefox, where it is installed."""
    page = os.environ.get("ROLLWHEEL_PAGE",
                          os.path.join(REPO_DIR, "build", "web", "web", "rollwheel.html"))
    if not os.path.exists(page):
        raise HarnessError(f"no page at {page}: build it with the web preset (or ROLLWHEEL_PAGE)")
    log("browser: the page, the canvas peer and the floor in headless Chromium and "
        "Firefox (~6 min)")
    design = {"size": DRAWING_SIZE[0], "half_width": float(STARTUP_TEXTS["EditX2"]),
              "fixed_radius": float(STARTUP_TEXTS["EditR0"]),
              "wheel_radius": float(STARTUP_TEXTS["EditR"]),
              "steps_per_unit_radius": STEPS_PER_UNIT_RADIUS, "frames": PEER_FRAMES,
              "interval_ms": FRAME_SECONDS * 1000, "red": RED, "green": GREEN,
              "dark_blue": DARK_BLUE, "changed_side": FLOOR_BLOCK}
    settings = {"page": page, "peer": os.path.join(BENCH_DIR, "canvas_peer.html"),
                "floor": os.path.join(BENCH_DIR, "canvas_floor.html"),
                "blank": os.path.join(BENCH_DIR, "blank.html"),
                "design": design, "rolls": BROWSER_ROLLS, "opens": BROWSER_OPENS,
                "throttling": BROWSER_THROTTLING}
    taken = json.loads(subprocess.run(
        ["node", os.path.join(BENCH_DIR, "browser_costs.mjs"), json.dumps(settings)],
        check=True, stdout=subprocess.PIPE, text=True).stdout)
    figures = {"open_ms": statistics.median(taken["open_ms"]), "version": taken["version"]}
    blank_kib = taken["blank"]["renderer_private_kib"]
    for who in ("page", "peer", "floor"):
        figures[who] = browser_rolls(taken[who])
        figures[who].update({
            "renderer_vm_hwm_kib": taken[who]["renderer_vm_hwm_kib"],
            "js_heap_bytes": taken[who]["js_heap_bytes"],
            "renderer_private_kib": taken[who]["renderer_private_kib"],
            "renderer_own_kib": taken[who]["renderer_private_kib"] - blank_kib})
    figures["throttled"] = browser_rolls(taken["throttled"])
    if "firefox" in taken:
        figures["firefox"] = {who: browser_rolls(taken["firefox"][who]) for who in ("page", "floor")}
        figures["firefox"]["version"] = taken["firefox"]["version"]
    return figures


def browser_rolls(taken):
    """One page's rolls: the first roll's frame periods and its CPU per
    frame, and the later rolls' median CPU per frame."""
    first, *later = taken["rolls"]
    per_frame = [1e6 * roll["cpu_s"] / len(roll["times_ms"]) for roll in taken["rolls"]]
    return {"frames": period_figures(first["times_ms"], FRAME_SECONDS * 1000),
            "cpu_per_frame_us": per_frame[0],
            "later_cpu_per_frame_us": statistics.median(per_frame[1:])}


# ------------------------------------------------------------------ 7
def measure_app():
    """Lighthouse 12.2.3 (mobile) on the installable app served compressed
    from the loopback interface (bench/app_lighthouse.mjs says how, with the
    npm packages of bench/lighthouse: npm ci), in Debian's headless
    Chromium: the four categories' scores, the first paint, the blocking
    time and the bytes sent."""
    app = os.path.join(os.path.dirname(os.environ.get(
        "ROLLWHEEL_PAGE", os.path.join(REPO_DIR, "build", "web", "web", "rollwheel.html"))), "app")
    if not os.path.exists(os.path.join(app, "index.html")):
        raise HarnessError(f"no app at {app}: build it with the web preset (or ROLLWHEEL_PAGE)")
    tools = os.path.join(BENCH_DIR, "lighthouse")
    if not os.path.exists(os.path.join(tools, "node_modules", "lighthouse")):
        subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=tools, check=True,
                       stdout=subprocess.DEVNULL)
    log("app: Lighthouse on the installable app (~30 s)")
    return json.loads(subprocess.run(
        ["node", os.path.join(BENCH_DIR, "app_lighthouse.mjs"), app],
        check=True, stdout=subprocess.PIPE, text=True).stdout)


# The groups of figures, each taken by its measure_* functions.
GROUPS = ("bench", "pacing", "program", "floor", "peer", "startup", "extras", "control",
          "projector", "browser", "app")


def take_figures(build, groups):
    """The figures of the groups named, under the names the report's rows
    read them by."""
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
    if "control" in groups:
        # The pause's key needs a window manager.
        with Session(window_manager=True) as session:
            figures["paused"] = measure_paused_wakeups(build, session)
    if "projector" in groups:
        figures["projector"] = {screen: measure_projector_cpu(build, screen)
                                for screen in PROJECTOR_SCREENS}
    if "browser" in groups:
        figures["browser"] = measure_browser()
    if "app" in groups:
        figures["app"] = measure_app()
    return figures

