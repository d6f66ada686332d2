#!/usr/bin/env python3
"""Makes docs/screenshot.png for the README: the program under Xvfb with
openbox (so the windows have frames), after a click on Setting, cut to the
region that holds the panel and the drawing window (shoot, which
scripts/windows_screenshots.py uses too).

Usage: python3 scripts/make_screenshot.py [PATH/TO/rollwheel] [OUTPUT.png]
(defaults: build/default/panel/rollwheel and docs/screenshot.png of the
repository)
"""

import os
import sys

import e2e_tooling  # noqa: F401  (tests/e2e on the import path)
from harness import Rollwheel, wrong_startup_pixels
from session import HarnessError

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
MARGIN = 8  # pixels of desktop around the windows


def shoot(app, output):
    """Writes to output the screen's region that holds the panel and the
    drawing window with their frames."""
    boxes = [app.session.frame_box(wid) for wid in (app.panel, app.drawing)]
    left = max(0, min(b[0] for b in boxes) - MARGIN)
    top = max(0, min(b[1] for b in boxes) - MARGIN)
    right = max(b[2] for b in boxes) + MARGIN
    bottom = max(b[3] for b in boxes) + MARGIN
    os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
    # -strip: no time stamps, so the same picture gives the same file.
    app.session.run(["import", "-silent", "-window", "root",
             "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
             "-strip", output])
    print(f"{output}: {right - left} x {bottom - top} pixels from ({left}, {top})")


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/panel/rollwheel")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs/screenshot.png")
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    with Rollwheel(program, window_manager=True) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        wrong = wrong_startup_pixels(app.capture())
        if wrong:
            raise HarnessError(f"Setting did not draw the start-up picture: {wrong}")
        shoot(app, output)


if __name__ == "__main__":
    main()
