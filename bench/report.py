#!/usr/bin/env python3
"""The report of bench/measure.py's figures: the table's rows (MEASURES),
bench/results.md and the frame periods' plot, and the summary that the
developer notes show.

    python3 bench/report.py --summary [FILE]   (default: docs/developing.md)

puts the summary of bench/results.md (its whole run's date and load, and
the rows marked for the summary) into FILE between its two "performance
figures" marks; it fails when FILE or a mark is missing.  Measuring never
writes it: run it when the figures in results.md are the ones to show.
"""

import collections
import json
import os
import platform
import re
import subprocess
import sys

from measurements import (
    BENCH_DIR, BROWSER_OPENS, BROWSER_ROLLS, BROWSER_THROTTLING, EXTRAS_ROUNDS, FLOOR_BLOCK, PACED_INTERVALS_MS,
    PROJECTOR_ROUNDS, PROJECTOR_SCREENS, REPO_DIR, STARTUP_RUNS, peer_python)

RESULTS_MD = os.path.join(BENCH_DIR, "results.md")
PLOT_PNG = os.path.join(BENCH_DIR, "frame-periods.png")
DEVELOPING_MD = os.path.join(REPO_DIR, "docs", "developing.md")
SUMMARY_MARKS = ("<!-- performance figures: written by bench/measure.py -->",
                 "<!-- end of performance figures -->")


class ReportError(RuntimeError):
    pass


# ------------------------------------------------------------------ figures
def figure(path):
    """The figure at path among all figures: keys joined by dots
    ("program.idle.wakeups.per_s"), a number being an interval's key or an
    index ("pacing.20.cpu_percent", "floor_cpu.1")."""
    keys = [int(key) if key.isdigit() else key for key in path.split(".")]

    def read(figures):
        for key in keys:
            figures = figures[key]
        return figures
    return read


def value(of, figures):
    """The value of a figure's path or of a function of all figures."""
    return figure(of)(figures) if isinstance(of, str) else of(figures)


def ratio(a, b):
    return lambda figures: value(a, figures) / value(b, figures)


def difference(a, b):
    return lambda figures: value(a, figures) - value(b, figures)


def mib(of, unit="KiB"):
    """A figure in KiB (or bytes) in MiB."""
    per_mib = {"KiB": 2**10, "bytes": 2**20}[unit]
    return lambda figures: value(of, figures) / per_mib


def both(a, b):
    return lambda figures: (value(a, figures), value(b, figures))


def browser_cpu(who, roll="later"):
    """The browser group's CPU per frame of who (page, peer or floor; in
    Firefox firefox.page or firefox.floor), in its first roll or the median
    of its later ones."""
    return f"browser.{who}.{'cpu_per_frame_us' if roll == 'first' else 'later_cpu_per_frame_us'}"


def growth(who):
    """The extras group's VmRSS growth over a program's long roll (who:
    plain, or extras: traced and recorded)."""
    return difference(f"extras_memory.{who}.rolled.VmRSS", f"extras_memory.{who}.asked.VmRSS")


# ------------------------------------------------------------------ the rows
Target = collections.namedtuple("Target", "text holds")


def at_most(limit, unit=""):
    return Target(f"at most {limit:g}{unit}", lambda value: value <= limit)


def within(limit, of, unit):
    return Target(f"within {limit:g}{unit} of {of:g}{unit}" if of else f"within ±{limit:g}{unit}",
                  lambda value: abs(value - of) <= limit)


# A row: what is measured (and how), the program's figure and the peer's
# (a figure's path, a function of all figures, or None), how a figure shows,
# its target, and whether the summary shows it.
Measure = collections.namedtuple("Measure", "what program peer shown target summary",
                                 defaults=(None, False))


def at_least(limit, unit=""):
    return Target(f"at least {limit:g}{unit}", lambda value: value >= limit)


def app_rows():
    """Lighthouse's figures of the installable app (the app group)."""
    where = "The app served compressed, Lighthouse 12.2.3 (mobile) in headless Chromium"
    targets = {"performance": 90, "accessibility": 100, "best-practices": 100, "seo": 100}
    rows = [Measure(f"{where}: {category} score", lambda figures, c=category: 100 * value(f"app.scores.{c}", figures),
                    None, "{:.0f}", at_least(target), category == "performance")
            for category, target in targets.items()]
    rows += [
        Measure(f"{where}: first contentful paint (simulated slow 4G)", "app.first_contentful_paint_ms",
                None, "{:.0f} ms"),
        Measure(f"{where}: largest contentful paint", "app.largest_contentful_paint_ms", None, "{:.0f} ms"),
        Measure(f"{where}: total blocking time", "app.total_blocking_time_ms", None, "{:.0f} ms"),
        Measure(f"{where}: bytes sent (compressed), Lighthouse's total byte weight",
                lambda figures: value("app.transfer_bytes", figures) / 1024, None, "{:.0f} KiB", None, True),
    ]
    return rows


def paced_rows(interval):
    frames = f"pacing.{interval}.frames"
    return [
        Measure(f"Frame period at {interval} ms per frame: median", f"{frames}.median_ms", None,
                "{:.2f} ms", within(1, interval, " ms"), interval == 20),
        Measure(f"Frame period at {interval} ms per frame: 99th percentile", f"{frames}.p99_ms",
                None, "{:.2f} ms", within(4, interval, " ms"), interval == 20),
        Measure(f"Frame period at {interval} ms per frame: largest", f"{frames}.max_ms", None,
                "{:.2f} ms"),
        Measure(f"Drift at {interval} ms per frame", f"{frames}.drift_percent", None, "{:+.2f} %",
                within(2, 0, " %")),
    ]


def projector_rows(screen):
    size = screen[:-3]
    return [
        Measure(f"CPU per frame in full screen on {size}, the trace on: the exact view (whole "
                f"blocks; schedstat, medians of {PROJECTOR_ROUNDS} interleaved spans of one roll "
                "at 20 ms per frame)", f"projector.{screen}.exact", None, "{:.0f} µs"),
        Measure(f"The same in the projector view (drawn from the figures, {size})",
                f"projector.{screen}.smooth", None, "{:.0f} µs"),
    ]


MEASURES = [
    Measure("Idle wake-ups per second, all threads (context switches over 5 s after Setting)",
            "program.idle.wakeups.per_s", "peer.idle.wakeups.per_s", "{:.1f}", at_most(2), True),
    Measure("CPU per frame at 20 ms per frame (schedstat, all threads)",
            "program.animation.cpu_per_frame_us", "peer.animation.cpu_per_frame_us", "{:.0f} µs",
            at_most(200, " µs"), True),
    Measure("CPU per frame against a bare window repainting the same area every 20 ms, its "
            "images sent over the X connection as the program does (floor_window --animate)",
            ratio("program.animation.cpu_per_frame_us", "floor_cpu.1"),
            ratio("peer.animation.cpu_per_frame_us", "floor_cpu.1"), "{:.2f} x", None, True),
    Measure("CPU per frame against that bare window with Qt's defaults (shared-memory images)",
            ratio("program.animation.cpu_per_frame_us", "floor_cpu.0"),
            ratio("peer.animation.cpu_per_frame_us", "floor_cpu.0"), "{:.2f} x"),
    Measure("CPU while animating at 20 ms per frame (schedstat)",
            "program.animation.sched_percent", "peer.animation.sched_percent",
            "{:.2f} % of a core", at_most(3, " % of a core"), True),
    Measure("CPU while idle (schedstat)", "program.idle.sched_percent", "peer.idle.sched_percent",
            "{:.3f} % of a core", at_most(0.5, " % of a core"), True),
    Measure("CPU while animating at 20 ms per frame, in-process (getrusage)",
            "pacing.20.cpu_percent", None, "{:.2f} % of a core"),
    Measure("CPU while idle after Setting, in-process (getrusage)", "pacing.idle_percent", None,
            "{:.3f} % of a core"),
    Measure("Peak resident memory after the animation (VmHWM)", mib("program.vm_hwm_kib"),
            mib("peer.vm_hwm_kib"), "{:.1f} MiB", None, True),
    Measure("Peak memory against a bare 500 x 500 window (floor_window; this or the next)",
            ratio("program.vm_hwm_kib", "startup.floor.vm_hwm_kib"),
            ratio("peer.vm_hwm_kib", "startup.floor.vm_hwm_kib"), "{:.2f} x",
            at_most(1.1, " x"), True),
    Measure("Peak memory against the bare window with one label (floor_window --label)",
            ratio("program.vm_hwm_kib", "startup.floor_label.vm_hwm_kib"),
            ratio("peer.vm_hwm_kib", "startup.floor_label.vm_hwm_kib"), "{:.2f} x",
            at_most(1.05, " x"), True),
    *[row for interval in PACED_INTERVALS_MS for row in paced_rows(interval)],
    Measure("Tick to the paint of the frame drawn after it, at 20 ms (median)",
            "pacing.20.tick_to_paint_median_us", None, "{:.0f} µs"),
    Measure("Paint and flush to the X server of a frame, at 20 ms (UpdateRequest, median)",
            "pacing.20.update_request_median_us", None, "{:.0f} µs"),
    Measure(f"Start-up to the first painted picture (median of {STARTUP_RUNS})",
            "startup.program.painted_ms", None, "{:.0f} ms"),
    Measure("Start-up against the bare window",
            ratio("startup.program.painted_ms", "startup.floor.painted_ms"), None, "{:.2f} x",
            at_most(1.2, " x"), True),
    Measure("CPU per frame with the trace on, against the plain roll (schedstat, medians of "
            f"{EXTRAS_ROUNDS} interleaved rolls at 20 ms per frame)",
            ratio("extras_cpu.traced", "extras_cpu.plain"), None, "{:.2f} x", at_most(1.1, " x"),
            True),
    Measure("CPU per frame while recording a GIF, against the plain roll (the same way)",
            ratio("extras_cpu.recorded", "extras_cpu.plain"), None, "{:.2f} x", at_most(2, " x"),
            True),
    Measure("CPU per frame with the angles shown, against the plain roll (the same way)",
            ratio("extras_cpu.angles", "extras_cpu.plain"), None, "{:.2f} x", at_most(1.2, " x"),
            True),
    Measure("CPU per frame traced with the curves in colours, against the plain roll (the same "
            "way)", ratio("extras_cpu.coloured", "extras_cpu.plain"), None, "{:.2f} x",
            at_most(1.1, " x"), True),
    Measure("CPU per frame of those plain rolls", "extras_cpu.plain", None, "{:.0f} µs"),
    Measure("Resident memory after a 3,000-frame roll traced and recorded, above the plain "
            "roll's (VmRSS, two programs)",
            mib(difference("extras_memory.extras.rolled.VmRSS",
                           "extras_memory.plain.rolled.VmRSS")),
            None, "{:+.1f} MiB", at_most(2, " MiB"), True),
    Measure("The same, anonymous memory only (RssAnon: the heap, no libraries)",
            mib(difference("extras_memory.extras.rolled.RssAnon",
                           "extras_memory.plain.rolled.RssAnon")),
            None, "{:+.1f} MiB", at_most(2, " MiB")),
    Measure("Of that: the recording's dialog and the trace switched on, before the roll "
            "(VmRSS, against Setting)",
            mib(difference("extras_memory.extras.asked.VmRSS",
                           "extras_memory.extras.setting.VmRSS")),
            None, "{:+.1f} MiB"),
    Measure("Of that: the traced and recorded roll's growth above the plain roll's growth "
            "(VmRSS)", mib(difference(growth("extras"), growth("plain"))), None, "{:+.1f} MiB",
            at_most(2, " MiB")),
    Measure("GIF of a 300-frame roll; of the 3,000-frame roll",
            both("extras_cpu.gif_kib", "extras_memory.extras.gif_kib"), None,
            "{0[0]:.0f} KiB; {0[1]:.0f} KiB"),
    Measure("Wake-ups per second of a paused roll, all threads (context switches over 5 s, "
            "half a second after K)", "paused.wakeups.per_s", None, "{:.1f}", at_most(0), True),
    Measure("Heap kept for stepping back at the last frame of a 100,000-frame roll (the "
            "frames' positions; frame_bench, mallinfo2)", "bench.BM_StepBackMemory/0.held_kib",
            None, "{:.0f} KiB"),
    Measure("The same with the trace on (its stroke of 100,000 points and what tracing keeps "
            "for the steps)", "bench.BM_StepBackMemory/1.held_kib", None, "{:.0f} KiB"),
    *[row for screen in PROJECTOR_SCREENS for row in projector_rows(screen)],
    Measure("One frame's draw, step and erase (CPU, frame_bench)",
            "bench.BM_FrameDrawStepErase.cpu_us", None, "{:.1f} µs"),
    Measure("Repaint of one frame's changed area (CPU, frame_bench)",
            "bench.BM_RepaintShownView/0.cpu_us", None, "{:.1f} µs"),
    Measure("Repaint of the whole picture (CPU, frame_bench)",
            "bench.BM_RepaintShownView/1.cpu_us", None, "{:.1f} µs"),
    Measure("Page in headless Chromium (peer: canvas 2D drawing the whole scene each frame, "
            "bench/canvas_peer.html): frame period at 20 ms per frame, median",
            "browser.page.frames.median_ms", "browser.peer.frames.median_ms", "{:.2f} ms",
            within(1, 20, " ms"), True),
    Measure("Page in headless Chromium: frame period at 20 ms per frame, 99th percentile",
            "browser.page.frames.p99_ms", "browser.peer.frames.p99_ms", "{:.2f} ms",
            within(4, 20, " ms")),
    Measure("Page in headless Chromium: CPU per frame at 20 ms per frame, the first roll after "
            "opening (all the browser's processes and threads, schedstat)",
            browser_cpu("page", "first"), browser_cpu("peer", "first"), "{:.0f} µs"),
    Measure("Page in headless Chromium: CPU per frame against the canvas peer's, the first roll",
            ratio(browser_cpu("page", "first"), browser_cpu("peer", "first")), None, "{:.2f} x",
            at_most(0.2, " x"), True),
    Measure(f"Page in headless Chromium: CPU per frame, the median of the {BROWSER_ROLLS - 1} "
            "later rolls in the same page (the engine's optimising compile done)",
            browser_cpu("page"), browser_cpu("peer"), "{:.0f} µs"),
    Measure("Page in headless Chromium: CPU per frame against the canvas peer's, the later rolls",
            ratio(browser_cpu("page"), browser_cpu("peer")), None, "{:.2f} x",
            at_most(0.2, " x"), True),
    Measure(f"Headless Chromium's floor: a bare desynchronized canvas putting one {FLOOR_BLOCK} x "
            f"{FLOOR_BLOCK} block every 20 ms and nothing else (bench/canvas_floor.html), CPU per "
            "frame, the later rolls", browser_cpu("floor"), None, "{:.0f} µs"),
    Measure("That floor against the canvas peer's CPU per frame (about the least a page "
            "changing its canvas each frame costs)",
            ratio(browser_cpu("floor"), browser_cpu("peer")), None, "{:.2f} x", None, True),
    Measure("Page in headless Chromium: CPU per frame above that floor, the later rolls (the "
            "page's own work)", difference(browser_cpu("page"), browser_cpu("floor")), None,
            "{:.0f} µs"),
    Measure("Page in headless Chromium: CPU per frame against that floor's, the first roll "
            "(the engine's compile of the module in it)",
            ratio(browser_cpu("page", "first"), browser_cpu("floor")), None, "{:.2f} x",
            at_most(1.6, " x"), True),
    Measure("Page in headless Chromium: CPU per frame against that floor's, the later rolls",
            ratio(browser_cpu("page"), browser_cpu("floor")), None, "{:.2f} x",
            at_most(1.3, " x"), True),
    Measure(f"Page in headless Chromium, its renderer's CPU slowed {BROWSER_THROTTLING} times (the "
            "DevTools protocol's throttling, a low-end Chromebook): frame period at 20 ms per "
            "frame, the first roll, median", "browser.throttled.frames.median_ms", None,
            "{:.2f} ms", within(1, 20, " ms")),
    Measure(f"Page in headless Chromium, its renderer's CPU slowed {BROWSER_THROTTLING} times: frame "
            "period at 20 ms per frame, the first roll, 99th percentile",
            "browser.throttled.frames.p99_ms", None, "{:.2f} ms", within(4, 20, " ms"), True),
    Measure("Page in headless Firefox (ESR): CPU per frame at 20 ms per frame, the first roll; "
            "the later rolls (all the browser's processes and threads, schedstat)",
            both(browser_cpu("firefox.page", "first"), browser_cpu("firefox.page")), None,
            "{0[0]:.0f} µs; {0[1]:.0f} µs"),
    Measure("Headless Firefox's floor (bench/canvas_floor.html), CPU per frame, the later rolls",
            browser_cpu("firefox.floor"), None, "{:.0f} µs"),
    Measure("Page in headless Firefox: CPU per frame against that floor's, the first roll",
            ratio(browser_cpu("firefox.page", "first"), browser_cpu("firefox.floor")), None,
            "{:.2f} x", at_most(1.6, " x")),
    Measure("Page in headless Firefox: CPU per frame against that floor's, the later rolls",
            ratio(browser_cpu("firefox.page"), browser_cpu("firefox.floor")), None, "{:.2f} x",
            at_most(1.3, " x")),
    Measure("Page in headless Firefox: frame period at 20 ms per frame, the first roll, 99th "
            "percentile", "browser.firefox.page.frames.p99_ms", None, "{:.2f} ms",
            within(4, 20, " ms")),
    Measure("Page in headless Chromium: opening rollwheel.html from file:// to the page ready "
            f"with its picture (median of {BROWSER_OPENS} fresh contexts)", "browser.open_ms",
            None, "{:.0f} ms", None, True),
    Measure("Page in headless Chromium: the renderer's peak resident memory after the roll "
            "(VmHWM)", mib("browser.page.renderer_vm_hwm_kib"),
            mib("browser.peer.renderer_vm_hwm_kib"), "{:.1f} MiB", None, True),
    Measure("Page in headless Chromium: the renderers' private memory after the rolls "
            "(smaps_rollup of all renderers: Private_Clean + Private_Dirty + Swap, none shared "
            "with other processes)", mib("browser.page.renderer_private_kib"),
            mib("browser.peer.renderer_private_kib"), "{:.1f} MiB"),
    Measure("Page in headless Chromium: the renderers' private memory against the canvas peer's",
            ratio("browser.page.renderer_private_kib", "browser.peer.renderer_private_kib"), None,
            "{:.2f} x", at_most(1.3, " x"), True),
    Measure("Page in headless Chromium: the same above a blank page's (bench/blank.html, taken as "
            "long after opening; the peer's is within a blank page's own spread of a few MiB)",
            mib("browser.page.renderer_own_kib"), mib("browser.peer.renderer_own_kib"),
            "{:+.1f} MiB"),
    Measure("Page in headless Chromium: JavaScript heap in use after the roll",
            mib("browser.page.js_heap_bytes", "bytes"), mib("browser.peer.js_heap_bytes", "bytes"),
            "{:.1f} MiB"),
    *app_rows(),
]


def row(m, figures):
    """A measure's line of the table; None when its figures were not taken."""
    try:
        program = value(m.program, figures)
        peer = m.shown.format(value(m.peer, figures)) if m.peer else ""
    except KeyError:
        return None
    target = ""
    if m.target:
        target = m.target.text + ("" if m.target.holds(program) else " (missed)")
    return f"| {m.what} | {m.shown.format(program)} | {peer} | {target} |"


TABLE_HEAD = ("| Measure | rollwheel | matplotlib peer | Target (rollwheel) |\n"
              "| --- | --- | --- | --- |")


def updated_rows(text, figures):
    """text with the lines of the measures whose figures were taken put in
    place of their old lines, or after the table's last line (an empty
    table: TABLE_HEAD)."""
    lines = text.split("\n")
    for m in MEASURES:
        line = row(m, figures)
        if line is None:
            continue
        at = [i for i, old in enumerate(lines) if old.startswith(f"| {m.what} |")]
        if at:
            lines[at[0]] = line
        else:
            last = max(i for i, old in enumerate(lines) if old.startswith("| "))
            lines.insert(last + 1, line)
    return "\n".join(lines)


# ------------------------------------------------------------------ results.md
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
bench/measurements.py. Figures, not tests: the cores are shared and noisy, so read
medians and percentiles.

{TABLE_HEAD}

![Frame periods at 20 ms and 100 ms per frame](frame-periods.png)
"""


# What the summary takes from whole_run_page's first lines.
WHOLE_RUN = re.compile(r" on (?P<day>\d{4}-\d\d-\d\d) \d\d:\d\d,\s+in \d+ s; (?P<cpus>\d+) CPUs, "
                       r".*?; load average (?P<load>[\d.]+) at the\s+start", re.DOTALL)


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


def write_results(command, figures, started, load, seconds, whole_run):
    """Puts the rows of the figures taken into bench/results.md: into a
    fresh one after a run of every group, into the one there after a run
    of some."""
    if whole_run:
        page = whole_run_page(command, figures, started, load, seconds)
    else:
        page = noted_page(command, started, load)
    write_whole(RESULTS_MD, updated_rows(page, figures))


def plot(figures):
    """The frame periods' histograms, drawn by bench/plot_periods.py with
    matplotlib."""
    periods = {interval: figures["pacing"][interval]["frames"]["periods_ms"]
               for interval in PACED_INTERVALS_MS}
    subprocess.run([peer_python(), os.path.join(BENCH_DIR, "plot_periods.py"), PLOT_PNG],
                   input=json.dumps(periods), text=True, check=True)


# ------------------------------------------------------------------ the summary
def summary(results, target):
    """The summary block of results.md's text (marks included), for the file
    target: its whole run's day, load and cores, the table head and the rows
    marked for the summary that results.md holds."""
    run = WHOLE_RUN.search(results)
    if run is None:
        raise ReportError(f"{os.path.relpath(RESULTS_MD)} does not say when its whole run was")
    lines = results.split("\n")
    rows = [line for m in MEASURES if m.summary
            for line in lines if line.startswith(f"| {m.what} |")]
    link = os.path.relpath(RESULTS_MD, os.path.dirname(os.path.abspath(target)))
    return (f"{SUMMARY_MARKS[0]}\nOne run on {run['day']}, load average {float(run['load']):.1f} "
            f"on {run['cpus']} cores (the full table: [bench/results.md]({link})):\n\n"
            f"{TABLE_HEAD}\n" + "".join(f"{line}\n" for line in rows))


def write_summary(target):
    """Puts the summary of bench/results.md between the marks of target."""
    try:
        with open(target) as f:
            text = f.read()
    except FileNotFoundError:
        raise ReportError(f"no file {target} to put the summary into")
    missing = [mark for mark in SUMMARY_MARKS if mark not in text]
    if missing:
        raise ReportError(f"{target} lacks the mark {missing[0]!r}: the summary goes between "
                          f"{SUMMARY_MARKS[0]!r} and {SUMMARY_MARKS[1]!r}")
    begin, end = (text.index(mark) for mark in SUMMARY_MARKS)
    if end < begin:
        raise ReportError(f"{target}: the summary's end mark comes before its first mark")
    with open(RESULTS_MD) as f:
        results = f.read()
    write_whole(target, text[:begin] + summary(results, target) + text[end:])


def main():
    args = sys.argv[1:]
    if not args or args[0] != "--summary" or len(args) > 2:
        print(__doc__, file=sys.stderr)
        return 2
    target = os.path.abspath(args[1] if len(args) > 1 else DEVELOPING_MD)
    try:
        write_summary(target)
    except ReportError as error:
        print(f"report.py: {error}", file=sys.stderr)
        return 1
    print(f"written: the summary of {os.path.relpath(RESULTS_MD)} in {os.path.relpath(target)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
