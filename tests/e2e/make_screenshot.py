#!/usr/bin/env python3
"""Makes docs/screenshot.png for the README: the program under Xvfb with
openbox (so the windows have frames), after a click on Setting, cut to the
region that holds the panel and the drawing window.

Usage: python3 make_screenshot.py [PATH/TO/rollwheel] [OUTPUT.png]
(defaults: build/default/panel/rollwheel and docs/screenshot.png of the
repository)
"""

import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

from harness import STARTUP_COPY_PIXELS, Rollwheel
from session import HarnessError

MARGIN = 8  # pixels of desktop around the windows


def frame_box(app, wid):
    """(left, top, right, bottom), exclusive right and bottom, of a window
    with its frame."""
    info = app.x.geometry(wid)
    result = app.run(["xprop", "-id", str(wid), "_NET_FRAME_EXTENTS"], check=False)
    match = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", result.stdout)
    left, right, top, bottom = (int(g) for g in match.groups()) if match else (0, 0, 0, 0)
    return (info["x"] - left, info["y"] - top,
            info["x"] + info["width"] + right, info["y"] + info["height"] + bottom)


def main():
    program = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build/default/panel/rollwheel")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "docs/screenshot.png")
    if not os.access(program, os.X_OK):
        sys.exit(f"not an executable program: {program}")
    with Rollwheel(program, window_manager=True) as app:
        app.click_control("Setting")
        app.wait_until_idle()
        picture = app.capture()
        wrong = [(x, y) for (x, y), colour, _ in STARTUP_COPY_PIXELS if picture.pixel(x, y) != colour]
        if wrong:
            raise HarnessError(f"Setting did not draw the start-up picture: pixels {wrong} differ")
        boxes = [frame_box(app, wid) for wid in (app.panel, app.drawing)]
        left = max(0, min(b[0] for b in boxes) - MARGIN)
        top = max(0, min(b[1] for b in boxes) - MARGIN)
        right = max(b[2] for b in boxes) + MARGIN
        bottom = max(b[3] for b in boxes) + MARGIN
        os.makedirs(os.path.dirname(os.path.abspath(output)), exist_ok=True)
        # -strip: no time stamps, so the same picture gives the same file.
        app.run(["import", "-silent", "-window", "root",
                 "-crop", f"{right - left}x{bottom - top}+{left}+{top}", "+repage",
                 "-strip", output])
    print(f"{output}: {right - left} x {bottom - top} pixels from ({left}, {top})")


if __name__ == "__main__":
    main()
