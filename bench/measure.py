#!/usr/bin/env python3
"""Performance figures of rollwheel, all in one run.

    python3 bench/measure.py [--only GROUP,...] [BUILD_DIR]   (default: build/default)

BUILD_DIR must be a configured build tree of this repository (for instance
`cmake --preset default`).  The script lets CMake build the bench targets
(`bench_programs`: frame_pacing, floor_window, frame_bench and the program),
starts a session of the end-to-end harness (its own Xvfb, no window manager)
and takes every figure of the table (bench/report.py's MEASURES); each
measure_* function of bench/measurements.py says how it takes its figures,
reading the processes through bench/metering.py.  It writes bench/results.md
(the whole table) and bench/frame-periods.png (drawn with matplotlib by
bench/plot_periods.py), and prints the table.  The summary that the
developer notes show is a step of its own, taken on purpose once the
figures are worth showing: `python3 bench/report.py --summary`.

The browser group measures the page (build/web/web/rollwheel.html of the
web preset, or ROLLWHEEL_PAGE) in headless Chromium beside a canvas peer
and a floor (bench/browser_costs.mjs, bench/canvas_peer.html,
bench/canvas_floor.html), also slowed down and in Firefox, with the
browser tests' npm packages (tests/browser: npm ci).  These are figures to
read, not tests: nothing fails on a missed target.  The peer and the plot
need matplotlib with Tk (`scripts/install-deps.sh bench`).  --only takes
the figures of some groups (bench, pacing, program, floor, peer, startup,
extras: the drawing window's trace and recording, control: a paused roll,
projector: the projector view in full screen, browser: the page in
headless Chromium and Firefox, app: Lighthouse on the installable app,
bench/app_lighthouse.mjs) and puts their rows into the existing results.md;
browser and app alone need no BUILD_DIR.
"""

import datetime
import os
import shlex
import subprocess
import sys
import time

from measurements import GROUPS, REPO_DIR, log, take_figures
from report import PLOT_PNG, RESULTS_MD, TABLE_HEAD, plot, updated_rows, write_results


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
    # The page's groups measure the web preset's build alone.
    needs_build = not set(groups) <= {"browser", "app"}
    if needs_build and not os.path.exists(os.path.join(build, "CMakeCache.txt")):
        log(f"{build} is not a configured build tree; run for instance: cmake --preset default")
        return 2
    command = " ".join(["python3 bench/measure.py", *([] if groups == GROUPS else
                                                      ["--only", ",".join(groups)]),
                        *map(shlex.quote, args[:1])])
    started, started_wall, load = datetime.datetime.now(), time.monotonic(), os.getloadavg()[0]

    if needs_build:
        log(f"building the bench targets in {build}")
        subprocess.run(["cmake", "--build", build, "--target", "bench_programs"], check=True,
                       stdout=subprocess.DEVNULL)
    figures = take_figures(build, groups)
    whole_run = groups == GROUPS
    if whole_run:
        plot(figures)
    write_results(command, figures, started, load, time.monotonic() - started_wall, whole_run)
    print(updated_rows(TABLE_HEAD, figures))
    print(f"\nwritten: {os.path.relpath(RESULTS_MD)}"
          f"{', ' + os.path.relpath(PLOT_PNG) if whole_run else ''}; to show its summary in the "
          "developer notes: python3 bench/report.py --summary")
    return 0


if __name__ == "__main__":
    sys.exit(main())
